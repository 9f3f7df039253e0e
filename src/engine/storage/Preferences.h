#pragma once

#include <string>
#include <string_view>

namespace clank {

/// Small values that outlast the run, kept in the data directory. Each change is on disk when the call returns, in two
/// files with a checksum each, so that a damaged one is made good from the other. A key that is missing, or holds the
/// other kind of value, reads as the fallback.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);

  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetString(std::string_view key, std::string_view value);

  /// A number kept as its decimal text, the same in every locale.
  static double GetDouble(std::string_view key, double fallback = 0);
  static void SetDouble(std::string_view key, double value);
};

}  // namespace clank
