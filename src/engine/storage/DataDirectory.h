#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clank {

/// The directory that holds this player's files. Files in it go by plain names.
class DataDirectory {
 public:
  /// $XDG_DATA_HOME/<application>, or ~/.local/share/<application>.
  static std::string Default(std::string_view application);

  /// Creates the directory if need be and locks it until the process ends or opens another. Throws, with a message for
  /// the player, when it cannot be used or another process has it.
  static void Open(const std::string& path);
  /// Throws when no directory is open.
  static const std::string& Path();
  static std::string PathOf(std::string_view name);

  static bool Exists(std::string_view name);
  /// Nothing when the file is missing or cannot be read.
  static std::optional<std::string> Read(std::string_view name);
  /// All or nothing: after a failure, which is logged, the old file is untouched.
  static bool Write(std::string_view name, std::string_view bytes);
  /// How many writes to the directory have failed for want of space in this run. Any thread may ask.
  static int FailuresForWantOfSpace();
  /// For what is written otherwise than with Write, such as a database. Any thread may call it.
  static void ReportWantOfSpace();
  static void Remove(std::string_view name);
  /// Renames a damaged file to "<name>.unreadable" (numbered if there is one already) and logs it.
  static void SetAside(std::string_view name);
};

}  // namespace clank
