/*
 * Keeps one table of settings, filled from the content's defaults on first use and overlaid by the
 * player's file in Load. The default table fixes which keys exist: reading or setting another one
 * throws.
 */
#include "platform/settings/Settings.h"

#include <map>

#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"

namespace clank {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kFileName = "settings.json";

Table Defaults() {
  Table table;
  for (const auto& [key, value] : Content::Load(kFileName).Members()) table[key] = value.As<std::string>();
  return table;
}

Table& Current() {
  static Table table = Defaults();
  return table;
}

std::string& Entry(std::string_view key) {
  const auto found = Current().find(key);
  if (found == Current().end()) throw std::invalid_argument("There is no setting named " + std::string(key));
  return found->second;
}

}  // namespace

void Settings::Load() {
  // Starts again from the defaults, which also undoes earlier calls to Set. References returned by
  // Get do not survive this.
  Current() = Defaults();
  if (!DataDirectory::Exists(kFileName)) return;

  const std::string path = DataDirectory::PathOf(kFileName);
  const std::optional<std::string> text = DataDirectory::Read(kFileName);
  if (!text) throw ContentError(path + ": the file cannot be read");
  for (const auto& [key, value] : ContentValue::Parse(*text, path).Members()) {
    // Checked before Set, so the failure is reported through the file's value and not as Entry's
    // invalid_argument.
    if (!Current().contains(key)) value.Fail("there is no such setting");
    Set(key, value.As<std::string>());
  }
}

const std::string& Settings::Get(std::string_view key) {
  return Entry(key);
}

void Settings::Set(std::string_view key, std::string value) {
  Entry(key) = std::move(value);
}

}  // namespace clank
