#pragma once

#include <string>

namespace clank::server {

// For an SQLite file that one program keeps for itself, such as the game's built-in server.

/// It opens, and SQLite's integrity check finds nothing wrong.
bool IsSoundSqliteFile(const std::string& path);

/// Copies a consistent state of `from` with SQLite's own backup, which may run while others write, into `to`. The copy
/// is whole before it takes the place of `to`, together with any log that `to` had. Gives the reason for a failure,
/// or nothing.
std::string CopySqliteFile(const std::string& from, const std::string& to);

}  // namespace clank::server
