#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/DataDirectory.h"

namespace clank {
namespace {

using Json = nlohmann::json;

// The device id and the account code live here, and a new account would follow from losing them. So the values are
// kept twice, each file with a checksum of its own, and one damaged file is made good from the other.
constexpr std::array<std::string_view, 2> kFileNames = {"preferences.json", "preferences.copy.json"};
constexpr std::string_view kChecksumKey = "(checksum)";

std::string Dump(const Json& values) {
  return values.dump(2, ' ', false, Json::error_handler_t::replace);
}

// FNV-1a. It is here to notice damage, not to stop anybody.
std::string ChecksumOf(const Json& values) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : Dump(values)) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  }
  return fmt::format("{:016x}", hash);
}

enum class ESoundness { Damaged, Unchecked, Checked };

// Files from before the checksum have none, and are taken as they are.
ESoundness Read(std::string_view fileName, Json& values) {
  values = Json::parse(DataDirectory::Read(fileName).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) return ESoundness::Damaged;
  const auto checksum = values.find(kChecksumKey);
  if (checksum == values.end()) return ESoundness::Unchecked;
  const Json written = *checksum;
  values.erase(checksum);
  return written == ChecksumOf(values) ? ESoundness::Checked : ESoundness::Damaged;
}

void Save(const Json& values) {
  Json checked = values;
  checked[kChecksumKey] = ChecksumOf(values);
  const std::string bytes = Dump(checked);
  for (const std::string_view fileName : kFileNames) (void)DataDirectory::Write(fileName, bytes);
}

Json ReadValues() {
  Json chosen = Json::object();
  ESoundness best = ESoundness::Damaged;
  bool isEitherAmiss = false;
  for (const std::string_view fileName : kFileNames) {
    if (!DataDirectory::Exists(fileName)) {
      isEitherAmiss = true;
      continue;
    }
    Json values;
    const ESoundness soundness = Read(fileName, values);
    if (soundness == ESoundness::Damaged) DataDirectory::SetAside(fileName);
    // The first file is written first, so of two sound ones it is the newer.
    if (soundness > best) {
      best = soundness;
      chosen = std::move(values);
    }
    isEitherAmiss |= soundness != ESoundness::Checked;
  }
  if (isEitherAmiss && best != ESoundness::Damaged) {
    Log::Info("The preferences were written again in both copies");
    Save(chosen);
  }
  return chosen;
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

void Set(std::string_view key, Json value) {
  if (ValueOf(key) == value) return;
  Values()[key] = std::move(value);
  Save(Values());
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  return Values().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (Values().erase(key) > 0) Save(Values());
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
