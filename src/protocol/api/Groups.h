#pragma once

#include "protocol/api/EmptyResult.h"
#include "protocol/wire/Fields.h"

namespace clank::protocol {

// Shared groups: a few texts and a list of members that several players read. A tag team is one, named
// "TagTeamID_" and its creator's id; docs/server.md says who may change what.

struct CreateSharedGroupResult {
  std::string SharedGroupId;

  void List(Fields& field) { field("SharedGroupId", SharedGroupId); }
};

/// Only the tag team of the caller: one that has not formed starts over, with the caller its one member.
struct CreateSharedGroup {
  static constexpr const char* kOperation = "CreateSharedGroup";
  using Result = CreateSharedGroupResult;

  std::string SharedGroupId;

  void List(Fields& field) { field("SharedGroupId", SharedGroupId); }
};

struct SharedGroupDataRecord {
  std::string Value;
  /// The last writer.
  std::string LastUpdatedBy;
  std::string Permission = "Public";

  void List(Fields& field) {
    field("Value", Value);
    field("LastUpdatedBy", LastUpdatedBy);
    field("Permission", Permission);
  }
};

struct GetSharedGroupDataResult {
  std::map<std::string, SharedGroupDataRecord> Data;
  /// In the order in which they came.
  TextList Members;

  void List(Fields& field) {
    field("Data", Data);
    field("Members", Members);
  }
};

/// Anyone signed in may read any group.
struct GetSharedGroupData {
  static constexpr const char* kOperation = "GetSharedGroupData";
  using Result = GetSharedGroupDataResult;

  std::string SharedGroupId;
  /// Only these, when there are any.
  TextList Keys;
  std::optional<bool> GetMembers;

  void List(Fields& field) {
    field("SharedGroupId", SharedGroupId);
    field("Keys", Keys);
    field("GetMembers", GetMembers);
  }
};

/// Every value is public. An empty value removes the key.
struct UpdateSharedGroupData {
  static constexpr const char* kOperation = "UpdateSharedGroupData";
  using Result = EmptyResult;

  std::string SharedGroupId;
  TextMap Data;
  TextList KeysToRemove;
  std::optional<std::string> Permission;

  void List(Fields& field) {
    field("SharedGroupId", SharedGroupId);
    field("Data", Data);
    field("KeysToRemove", KeysToRemove);
    field("Permission", Permission);
  }
};

/// Only the caller himself, and only to an open tag team.
struct AddSharedGroupMembers {
  static constexpr const char* kOperation = "AddSharedGroupMembers";
  using Result = EmptyResult;

  std::string SharedGroupId;
  TextList PlayFabIds;

  void List(Fields& field) {
    field("SharedGroupId", SharedGroupId);
    field("PlayFabIds", PlayFabIds);
  }
};

/// The caller himself, or anyone by the group's creator. One who is not a member is no matter.
struct RemoveSharedGroupMembers {
  static constexpr const char* kOperation = "RemoveSharedGroupMembers";
  using Result = EmptyResult;

  std::string SharedGroupId;
  TextList PlayFabIds;

  void List(Fields& field) {
    field("SharedGroupId", SharedGroupId);
    field("PlayFabIds", PlayFabIds);
  }
};

// Guilds: groups of players with an administrator, who invites, admits and removes them. A player's entity is his
// id, of the type "title_player_account"; a guild's is its id, of the type "group".

inline constexpr const char* kPlayerEntity = "title_player_account";
inline constexpr const char* kGroupEntity = "group";

struct EntityKey {
  std::string Id;
  std::string Type;

  void List(Fields& field) {
    field("Id", Id);
    field("Type", Type);
  }

  bool operator==(const EntityKey&) const = default;
};

struct GroupRole {
  std::string RoleId;
  std::string RoleName;

  void List(Fields& field) {
    field("RoleId", RoleId);
    field("RoleName", RoleName);
  }
};

struct GroupWithRoles {
  EntityKey Group;
  std::string GroupName;
  /// The caller's own.
  std::vector<GroupRole> Roles;

  void List(Fields& field) {
    field("Group", Group);
    field("GroupName", GroupName);
    field("Roles", Roles);
  }
};

struct ListMembershipResult {
  std::vector<GroupWithRoles> Groups;

  void List(Fields& field) { field("Groups", Groups); }
};

/// The caller's guilds.
struct ListMembership {
  static constexpr const char* kOperation = "ListMembership";
  using Result = ListMembershipResult;

  /// Only the caller.
  std::optional<EntityKey> Entity;

  void List(Fields& field) { field("Entity", Entity); }
};

struct CreateGroupResult {
  EntityKey Group;
  std::string GroupName;
  std::string AdminRoleId;
  std::string MemberRoleId;

  void List(Fields& field) {
    field("Group", Group);
    field("GroupName", GroupName);
    field("AdminRoleId", AdminRoleId);
    field("MemberRoleId", MemberRoleId);
  }
};

/// The caller is its administrator. A name is taken once.
struct CreateGroup {
  static constexpr const char* kOperation = "CreateGroup";
  using Result = CreateGroupResult;

  std::string GroupName;

  void List(Fields& field) { field("GroupName", GroupName); }
};

/// By the administrator.
struct DeleteGroup {
  static constexpr const char* kOperation = "DeleteGroup";
  using Result = EmptyResult;

  EntityKey Group;

  void List(Fields& field) { field("Group", Group); }
};

/// The shape of the invitations and applications: a guild and a player.
struct GroupAndEntity {
  EntityKey Group;
  /// The caller, when unset.
  std::optional<EntityKey> Entity;

  void List(Fields& field) {
    field("Group", Group);
    field("Entity", Entity);
  }
};

/// By the administrator.
struct InviteToGroup : GroupAndEntity {
  static constexpr const char* kOperation = "InviteToGroup";
  using Result = EmptyResult;
};

/// By the player who was invited, and no one else.
struct AcceptGroupInvitation : GroupAndEntity {
  static constexpr const char* kOperation = "AcceptGroupInvitation";
  using Result = EmptyResult;
};

/// By the player who applies, and no one else.
struct ApplyToGroup : GroupAndEntity {
  static constexpr const char* kOperation = "ApplyToGroup";
  using Result = EmptyResult;
};

/// By the administrator.
struct AcceptGroupApplication : GroupAndEntity {
  static constexpr const char* kOperation = "AcceptGroupApplication";
  using Result = EmptyResult;
};

struct GroupAndMembers {
  EntityKey Group;
  std::vector<EntityKey> Members;

  void List(Fields& field) {
    field("Group", Group);
    field("Members", Members);
  }
};

/// By the administrator, of players who are not members yet.
struct AddMembers : GroupAndMembers {
  static constexpr const char* kOperation = "AddMembers";
  using Result = EmptyResult;
};

/// By the administrator, of anyone but himself. One who is not a member is no matter.
struct RemoveMembers : GroupAndMembers {
  static constexpr const char* kOperation = "RemoveMembers";
  using Result = EmptyResult;
};

}  // namespace clank::protocol
