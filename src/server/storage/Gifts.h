#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/storage/Shelf.h"

// The operator's gifts on a player's read-only shelf. Games that know the running total and the numbers clear only what
// they have paid and run; older ones clear everything.

namespace clank::server {

/// Leaves a command in place of any that is waiting, with a number of its own.
void SetCommand(const Shelf& readOnly, std::string_view command);

/// Takes what the game has paid off the gems waiting: those up to this running total, or all of them without one.
void ClearGems(const Shelf& readOnly, std::optional<std::int64_t> paidUpTo);

/// Clears the command, unless one with another number has been left since.
void ClearCommand(const Shelf& readOnly, std::optional<std::int64_t> number);

}  // namespace clank::server
