#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "protocol/api/Groups.h"

namespace clank {

/// Guilds on the server: those the player belongs to, made and ended, and their members invited, admitted and
/// removed. No screen uses it yet. A failure is only logged, and changes nothing here. Signed out, the server refuses
/// each call.
class PlayFabGuild {
 public:
  /// From a guild's id to its name: filled by listing and creating, and a guild taken out when it is deleted.
  static inline std::map<std::string, std::string> GroupNameById;
  /// Entity and guild ids: added when an invitation is accepted, taken out when the member is removed or the guild
  /// deleted.
  static inline std::set<std::pair<std::string, std::string>> EntityGroupPairs;

  static protocol::EntityKey EntityKeyMaker(const std::string& entityId, const std::string& entityType);

  static void ListGroups();
  static void CreateGroup(const std::string& groupName);
  static void DeleteGroup(const std::string& groupId);
  /// Then accepts the invitation at once for the entity, which the server allows only the entity itself.
  static void InviteToGroup(const std::string& groupId, const protocol::EntityKey& entityKey);
  /// Then accepts the application at once, which the server allows only the guild's administrator.
  static void ApplyToGroup(const std::string& groupId, const protocol::EntityKey& entityKey);
  static void KickMember(const std::string& groupId, const protocol::EntityKey& entityKey);
  static void AddMemberToGroup(const std::string& groupId, const protocol::EntityKey& entityKey);
};

}  // namespace clank
