#pragma once

#include <string>
#include <string_view>

namespace clank {

/// Every address and identifier that the game uses. content/settings.json lists them with their defaults, and a
/// settings.json in the data directory overrides any of them.
class Settings {
 public:
  /// Reads both files. Throws a ContentError when one is malformed or the player's has a key that is not listed.
  /// Until this is called, the defaults hold.
  static void Load();

  /// Both throw for a key that is not listed.
  static const std::string& Get(std::string_view key);
  /// Overrides a setting for this run.
  static void Set(std::string_view key, std::string value);
};

}  // namespace clank
