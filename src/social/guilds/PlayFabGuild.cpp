/*
 * Turns each guild operation into a request through WebApi::Send, with a success callback of its
 * own and one shared callback for failure. The two static containers change only in success
 * callbacks, so a refused request leaves them as they were. Inviting and applying are chains of
 * two requests: the second is sent from the success callback of the first, so a failed first step
 * ends the chain. The callbacks capture ids and keys by value, since they may outlive the call
 * that made them.
 */
#include "social/guilds/PlayFabGuild.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/web/WebApi.h"

namespace clank {
namespace {

using namespace protocol;

void OnSharedError(const Error& error) {
  Log::Warning("A request about guilds has failed: {}", error.Report());
}

// Requests name a guild by an entity key, while callers hold just its id; this adds the type.
EntityKey GroupKey(const std::string& groupId) {
  return PlayFabGuild::EntityKeyMaker(groupId, kGroupEntity);
}

}  // namespace

EntityKey PlayFabGuild::EntityKeyMaker(const std::string& entityId, const std::string& entityType) {
  return {entityId, entityType};
}

void PlayFabGuild::ListGroups() {
  const auto onSuccess = [](const ListMembershipResult& result) {
    for (const GroupWithRoles& group : result.Groups) {
      // Assigning by id means that listing again refreshes a name and makes no duplicate.
      GroupNameById[group.Group.Id] = group.GroupName;
      // A membership may come without roles, and front() on an empty list is undefined, so an
      // empty name is logged then.
      Log::Info("{} {}", group.GroupName, group.Roles.empty() ? std::string() : group.Roles.front().RoleName);
    }
  };
  WebApi::Send(protocol::ListMembership{}, onSuccess, OnSharedError);
}

void PlayFabGuild::CreateGroup(const std::string& groupName) {
  const auto onSuccess = [](const CreateGroupResult& result) {
    Log::Info("Group Created: {} - {}", result.GroupName, result.Group.Id);
    GroupNameById[result.Group.Id] = result.GroupName;
  };
  WebApi::Send(protocol::CreateGroup{groupName}, onSuccess, OnSharedError);
}

void PlayFabGuild::DeleteGroup(const std::string& groupId) {
  const auto onSuccess = [groupId](const EmptyResult& /*result*/) {
    Log::Info("Group Deleted: {}", groupId);
    // A guild may be paired with several entities, so every pair with its id goes: of (a, g1), (b,
    // g1) and (a, g2), deleting g1 leaves (a, g2).
    std::erase_if(EntityGroupPairs, [&](const auto& pair) { return pair.second == groupId; });
    GroupNameById.erase(groupId);
  };
  WebApi::Send(protocol::DeleteGroup{GroupKey(groupId)}, onSuccess, OnSharedError);
}

void PlayFabGuild::InviteToGroup(const std::string& groupId, const EntityKey& entityKey) {
  // Made before onInvited, which takes a copy of it along to the second request.
  const auto onAccepted = [groupId, entityKey](const EmptyResult& /*result*/) {
    Log::Info("Entity Added to Group: {} to {}", entityKey.Id, groupId);
    EntityGroupPairs.insert({entityKey.Id, groupId});
  };
  const auto onInvited = [groupId, entityKey, onAccepted](const EmptyResult& /*result*/) {
    Log::Info("OnInvite");
    WebApi::Send(protocol::AcceptGroupInvitation{{GroupKey(groupId), entityKey}}, onAccepted, OnSharedError);
  };
  WebApi::Send(protocol::InviteToGroup{{GroupKey(groupId), entityKey}}, onInvited, OnSharedError);
}

void PlayFabGuild::ApplyToGroup(const std::string& groupId, const EntityKey& entityKey) {
  Log::Info("ApplyToGroup {} {}", entityKey.Id, entityKey.Type);
  const auto onAccepted = [groupId, entityKey](const EmptyResult& /*result*/) {
    Log::Info("OnAcceptApplication");
    Log::Info("Entity Added to Group: {} to {}", entityKey.Id, groupId);
  };
  // The acceptance waits for this answer, as before it there is no application to accept.
  const auto onApplied = [groupId, entityKey, onAccepted](const EmptyResult& /*result*/) {
    Log::Info("OnApply {}", entityKey.Id);
    WebApi::Send(protocol::AcceptGroupApplication{{GroupKey(groupId), entityKey}}, onAccepted, OnSharedError);
  };
  WebApi::Send(protocol::ApplyToGroup{{GroupKey(groupId), entityKey}}, onApplied, OnSharedError);
}

void PlayFabGuild::KickMember(const std::string& groupId, const EntityKey& entityKey) {
  const auto onSuccess = [groupId, entityKey](const EmptyResult& /*result*/) {
    Log::Info("Entity kicked from Group: {} to {}", entityKey.Id, groupId);
    // Erasing by value does nothing when the pair was never recorded, as for a member who came
    // through AddMemberToGroup.
    EntityGroupPairs.erase({entityKey.Id, groupId});
  };
  WebApi::Send(protocol::RemoveMembers{{GroupKey(groupId), {entityKey}}}, onSuccess, OnSharedError);
}

void PlayFabGuild::AddMemberToGroup(const std::string& groupId, const EntityKey& entityKey) {
  Log::Info("AddMemberToGroup {} {}", entityKey.Id, entityKey.Type);
  const auto onSuccess = [](const EmptyResult& /*result*/) { Log::Info("OnAddMemberToGroup"); };
  WebApi::Send(protocol::AddMembers{{GroupKey(groupId), {entityKey}}}, onSuccess, OnSharedError);
}

}  // namespace clank
