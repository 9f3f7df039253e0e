#pragma once

#include <optional>

#include "server/api/Context.h"

// The rules of tag teams, which the game reaches both through server functions and through the shared-group
// operations.

namespace clank::server::tagteams {

/// Makes the caller's own tag team anew, unless it has formed.
void Create(Context& context, const std::string& group);
/// Only the caller himself, to a team that is open.
void AddMembers(Context& context, const std::string& group, const protocol::TextList& players);
/// The caller himself, or anyone by the team's creator.
void RemoveMembers(Context& context, const std::string& group, const protocol::TextList& players);
/// Whether the creator and the partner both are named.
bool IsFormed(Database& database, const std::string& group);
/// The creator of a team that waits for a partner, or nothing.
std::optional<PlayerId> CreatorOfOpen(Context& context, const std::string& group);

}  // namespace clank::server::tagteams
