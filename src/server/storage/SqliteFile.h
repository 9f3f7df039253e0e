#pragma once

#include <string>

namespace clank::server {

// For an SQLite file that one program keeps for itself, such as the game's built-in server.

enum class ESqliteFile {
  Sound,
  /// SQLite finds it malformed, or is not a database at all.
  Damaged,
  /// It could not be looked at, for want of space or for another reason that is no fault of the file's.
  Unknown,
};

/// What SQLite's integrity check says of a file that is there.
ESqliteFile CheckSqliteFile(const std::string& path);

/// Copies a consistent state of `from` with SQLite's own backup, which may run while others write, into `to`. The copy
/// is whole before it takes the place of `to`, together with any log that `to` had. Gives the reason for a failure,
/// or nothing.
std::string CopySqliteFile(const std::string& from, const std::string& to);

}  // namespace clank::server
