/*
 * Runs guilds on three tables: guilds, guild_members with a flag for the administrator, and
 * guild_requests, which holds invitations and applications alike. A player gets in by accepting an
 * invitation, by having an application accepted, or by being added directly, and all three ways
 * end in Admit. Functions that change an existing guild first resolve it with GuildOf, and those
 * meant for its administrator then call RequireAdmin. All checks come before the first write.
 */
#include "protocol/api/Groups.h"
#include "protocol/rules/Secrets.h"
#include "protocol/rules/Text.h"
#include "server/api/Operation.h"

namespace clank::server {
namespace {

using namespace protocol;

constexpr int kMinNameCharacters = 3;
constexpr int kMaxNameCharacters = 25;
constexpr std::size_t kGuildIdBytes = 8;
// The roles are not stored: is_admin is 1 for this one and 0 for kMember.
const GroupRole kAdmin{"admins", "Administrators"};
const GroupRole kMember{"members", "Members"};

// A guild's id names one that is there.
const std::string& GuildOf(Context& context, const EntityKey& group) {
  // The result refers to the id inside the request, and so is valid only as long as the request
  // is.
  Require(group.Type == kGroupEntity, EError::InvalidRequest, "A guild is an entity of the type group");
  Require(context.database.Find<int>("SELECT 1 FROM guilds WHERE id = ?", group.Id).has_value(), EError::NotFound,
          "There is no such guild");
  return group.Id;
}

// A player who is there, whom the caller locks before changing what he belongs to.
const PlayerId& PlayerOf(Context& context, const EntityKey& entity) {
  Require(entity.Type == kPlayerEntity, EError::InvalidRequest,
          "A member is an entity of the type title_player_account");
  // The lock also serves as the test that the player exists.
  Require(context.accounts.Lock(entity.Id), EError::NotFound, "There is no such player");
  return entity.Id;
}

// Has three results: nothing for a player outside the guild, false for a plain member, true for
// the administrator. So !RoleOf(...) asks whether he is no member at all, and says nothing about
// his rank.
std::optional<bool> RoleOf(Context& context, const std::string& guild, const PlayerId& player) {
  const auto isAdmin =
      context.database.Find<int>("SELECT is_admin FROM guild_members WHERE guild = ? AND player = ?", guild, player);
  if (!isAdmin) return std::nullopt;
  return *isAdmin != 0;
}

void RequireAdmin(Context& context, const std::string& guild) {
  // Someone outside the guild is refused just like a plain member.
  Require(RoleOf(context, guild, context.player).value_or(false), EError::Forbidden,
          "Only the guild's administrator does that");
}

// Invite stores its rows with is_invitation 1 and Apply with 0, so one kind never passes for the
// other.
bool HasRequest(Context& context, const std::string& guild, const PlayerId& player, bool isInvitation) {
  return context.database
      .Find<int>("SELECT 1 FROM guild_requests WHERE guild = ? AND player = ? AND is_invitation = ?", guild, player,
                 isInvitation ? 1 : 0)
      .has_value();
}

// Clears the player's invitation and application for this guild together, whichever of them let
// him in. Someone who is a member already keeps his row, and with it his role.
void Admit(Context& context, const std::string& guild, const PlayerId& player) {
  context.database.Run("DELETE FROM guild_requests WHERE guild = ? AND player = ?", guild, player);
  context.database.Run("INSERT INTO guild_members VALUES (?, ?, 0) ON CONFLICT DO NOTHING", guild, player);
}

ListMembershipResult ListGuilds(Context& context, const ListMembership& request) {
  // The entity may be left out; if it is given, it must be the caller in both id and type.
  Require(!request.Entity || *request.Entity == EntityKey{context.player, kPlayerEntity}, EError::Forbidden,
          "A player lists only his own guilds");
  ListMembershipResult result;
  for (auto& [id, name, isAdmin] : context.database.Rows<std::string, std::string, int>(
           "SELECT id, name, is_admin FROM guilds JOIN guild_members ON guild = id WHERE player = ? ORDER BY name",
           context.player)) {
    result.Groups.push_back({{std::move(id), kGroupEntity}, std::move(name), {isAdmin ? kAdmin : kMember}});
  }
  return result;
}

CreateGroupResult NewGuild(Context& context, const CreateGroup& request) {
  // The length is checked first, so that front() and back() are never called on an empty name.
  Require(IsPlainText(request.GroupName, kMinNameCharacters, kMaxNameCharacters) && request.GroupName.front() != ' ' &&
              request.GroupName.back() != ' ',
          EError::InvalidRequest, "A guild's name has 3 to 25 characters, and no blank at either end");
  Require(!context.database.Find<int>("SELECT 1 FROM guilds WHERE name = ?", request.GroupName).has_value(),
          EError::Conflict, "That name is taken");
  const std::string id = NewSecret(kGuildIdBytes);
  context.database.Run("INSERT INTO guilds VALUES (?, ?)", id, request.GroupName);
  // The founder becomes the guild's administrator; Admit, in contrast, enters everyone with a 0.
  context.database.Run("INSERT INTO guild_members VALUES (?, ?, 1)", id, context.player);
  return {{id, kGroupEntity}, request.GroupName, kAdmin.RoleId, kMember.RoleId};
}

EmptyResult EndGuild(Context& context, const DeleteGroup& request) {
  // The guild is looked up before the caller's role, so a guild that does not exist is reported as
  // not found and not as forbidden.
  const std::string& guild = GuildOf(context, request.Group);
  RequireAdmin(context, guild);
  context.database.Run("DELETE FROM guilds WHERE id = ?", guild);
  return {};
}

// The entity of an invitation or an application, which the caller may leave out for himself.
const EntityKey& EntityOf(Context& context, const GroupAndEntity& request, EntityKey& caller) {
  // The result refers either to the request or to caller, which belongs to the calling function.
  // That is why callers declare it themselves: a local variable here would be gone on return.
  caller = {context.player, kPlayerEntity};
  return request.Entity ? *request.Entity : caller;
}

EmptyResult Invite(Context& context, const InviteToGroup& request) {
  const std::string& guild = GuildOf(context, request.Group);
  RequireAdmin(context, guild);
  EntityKey caller;
  const PlayerId& player = PlayerOf(context, EntityOf(context, request, caller));
  // If the entity is left out, the administrator himself is meant, and he is refused here as a
  // member.
  Require(!RoleOf(context, guild, player), EError::Conflict, "The player is a member already");
  // A second invitation changes nothing and still succeeds.
  context.database.Run("INSERT INTO guild_requests VALUES (?, ?, 1) ON CONFLICT DO NOTHING", guild, player);
  return {};
}

EmptyResult AcceptInvitation(Context& context, const AcceptGroupInvitation& request) {
  const std::string& guild = GuildOf(context, request.Group);
  EntityKey caller;
  const EntityKey& entity = EntityOf(context, request, caller);
  // EntityOf has filled in caller, so a request without an entity passes: it is compared with
  // itself.
  Require(entity == caller, EError::Forbidden, "Only the player who was invited accepts");
  Require(HasRequest(context, guild, context.player, true), EError::NotFound, "There is no such invitation");
  Admit(context, guild, context.player);
  return {};
}

EmptyResult Apply(Context& context, const ApplyToGroup& request) {
  const std::string& guild = GuildOf(context, request.Group);
  EntityKey caller;
  const EntityKey& entity = EntityOf(context, request, caller);
  Require(entity == caller, EError::Forbidden, "A player applies only for himself");
  Require(!RoleOf(context, guild, context.player), EError::Conflict, "The player is a member already");
  context.database.Run("INSERT INTO guild_requests VALUES (?, ?, 0) ON CONFLICT DO NOTHING", guild, context.player);
  return {};
}

EmptyResult AcceptApplication(Context& context, const AcceptGroupApplication& request) {
  const std::string& guild = GuildOf(context, request.Group);
  RequireAdmin(context, guild);
  EntityKey caller;
  const PlayerId& player = PlayerOf(context, EntityOf(context, request, caller));
  // An invitation is not enough here: the player must have applied himself.
  Require(HasRequest(context, guild, player, false), EError::NotFound, "There is no such application");
  Admit(context, guild, player);
  return {};
}

EmptyResult AddToGuild(Context& context, const AddMembers& request) {
  const std::string& guild = GuildOf(context, request.Group);
  RequireAdmin(context, guild);
  Require(!request.Members.empty(), EError::InvalidRequest, "Name the members to add");
  // Everyone is checked and locked before the first is admitted. A player named twice passes both
  // checks, as he is not a member yet, and his second Admit changes nothing.
  for (const EntityKey& member : request.Members) {
    Require(!RoleOf(context, guild, PlayerOf(context, member)), EError::Conflict, "The player is a member already");
  }
  for (const EntityKey& member : request.Members) Admit(context, guild, member.Id);
  return {};
}

EmptyResult Kick(Context& context, const RemoveMembers& request) {
  const std::string& guild = GuildOf(context, request.Group);
  RequireAdmin(context, guild);
  Require(!request.Members.empty(), EError::InvalidRequest, "Name the members to remove");
  for (const EntityKey& member : request.Members) {
    Require(member.Type == kPlayerEntity, EError::InvalidRequest,
            "A member is an entity of the type title_player_account");
    // Only the administrator gets this far, so this test keeps a guild from losing him through
    // Kick.
    Require(member.Id != context.player, EError::InvalidRequest, "The administrator does not remove himself");
  }
  for (const EntityKey& member : request.Members) {
    // For a player who is not in the guild this deletes nothing, and the request still succeeds.
    context.database.Run("DELETE FROM guild_members WHERE guild = ? AND player = ?", guild, member.Id);
  }
  return {};
}

}  // namespace

Operations GuildOperations() {
  return {
      Answering(EAccess::Read, ListGuilds),
      Answering(EAccess::Write, NewGuild),
      Answering(EAccess::Write, EndGuild),
      Answering(EAccess::Write, Invite),
      Answering(EAccess::Write, AcceptInvitation),
      Answering(EAccess::Write, Apply),
      Answering(EAccess::Write, AcceptApplication),
      Answering(EAccess::Write, AddToGuild),
      Answering(EAccess::Write, Kick),
  };
}

}  // namespace clank::server
