#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/storage/DataDirectory.h"

namespace clank {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "preferences.json";

Json ReadValues() {
  if (!DataDirectory::Exists(kFileName)) return Json::object();
  Json values = Json::parse(DataDirectory::Read(kFileName).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (values.is_object()) return values;
  DataDirectory::SetAside(kFileName);
  return Json::object();
}

Json& Values() {
  static Json values;
  static std::string readFrom;
  if (readFrom != DataDirectory::Path()) {
    values = ReadValues();
    readFrom = DataDirectory::Path();
  }
  return values;
}

const Json& ValueOf(std::string_view key) {
  static const Json kMissing;
  const auto found = Values().find(key);
  return found == Values().end() ? kMissing : *found;
}

void Save() {
  DataDirectory::Write(kFileName, Values().dump(2, ' ', false, Json::error_handler_t::replace));
}

void Set(std::string_view key, Json value) {
  if (ValueOf(key) == value) return;
  Values()[key] = std::move(value);
  Save();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  return Values().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (Values().erase(key) > 0) Save();
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = ValueOf(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = ValueOf(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}

double Preferences::GetDouble(std::string_view key, double fallback) {
  return ParseDouble(GetString(key)).value_or(fallback);
}

void Preferences::SetDouble(std::string_view key, double value) {
  SetString(key, fmt::format("{}", value));
}

}  // namespace clank
