/*
 * Takes tag teams from creation through application to forming and leaving. A team is a shared
 * group whose id comes from its creator, and it has formed once both the creator and the partner
 * key are filled. Joining from either side ends in one place, which forms the team or drops the
 * applicant. A team's state is spread over the group, each player's joined flag, the tags and the
 * creator board, so forming and dissolving must change them together, with the players' locks
 * guarding the checks made before.
 */
#include <algorithm>

#include "server/functions/Function.h"
#include "server/functions/TagTeams.h"
#include "server/storage/Board.h"
#include "server/storage/Keys.h"
#include "server/storage/SharedGroups.h"
#include "server/storage/Tags.h"

namespace clank::server {

namespace tagteams {
namespace {

// Dissolving removes all four from both players, so it need not work out who had which role or how
// far they had got.
constexpr std::string_view kMembershipTags[] = {"TagTeamCreatorPending", "TagTeamCreator", "TagTeamJoinerPending",
                                                "TagTeamJoiner"};
constexpr std::string_view kMachineKeys[] = {"CreatorMachineIndex", "JoinerMachineIndex"};

PlayerId OwnerOf(Context& context, const std::string& group) {
  std::optional<PlayerId> owner = SharedGroups(context.database).OwnerOf(group);
  Require(owner.has_value(), EError::NotFound, "There is no such group");
  return std::move(*owner);
}

}  // namespace

bool IsFormed(Database& database, const std::string& group) {
  const SharedGroups groups(database);
  return !groups.Get(group, SharedGroups::kCreatorKey).empty() && !groups.Get(group, SharedGroups::kPartnerKey).empty();
}

std::optional<PlayerId> CreatorOfOpen(Context& context, const std::string& group) {
  const SharedGroups groups(context.database);
  std::optional<PlayerId> creator = groups.OwnerOf(group);
  // The owner has to be a member still: a group that its creator has left is not open, though it
  // exists.
  if (!creator || IsFormed(context.database, group) || !groups.IsMember(group, *creator)) return std::nullopt;
  // A creator with no entry on the board fails here too, since an empty optional differs from 1.
  if (Board(context.database, EStatistic::TagTeamCreator).ValueOf(*creator) != 1) return std::nullopt;
  return creator;
}

void Create(Context& context, const std::string& group) {
  Require(group == SharedGroups::TagTeamOf(context.player), EError::Forbidden,
          "A player creates only his own tag team");
  Require(!IsFormed(context.database, group), EError::Conflict, "The tag team has formed");
  SharedGroups(context.database).Create(group, context.player);
}

void AddMembers(Context& context, const std::string& group, const protocol::TextList& players) {
  // The list must be exactly the caller: an empty one is refused, and so is one that names him
  // twice.
  Require(players == protocol::TextList{context.player}, EError::Forbidden, "A player adds only himself");
  // The creator's lock keeps an application from slipping in while the team forms.
  context.accounts.Lock(OwnerOf(context, group));
  // Checked after the lock is taken, since an answer from before it could be out of date by the
  // time the member is added.
  Require(CreatorOfOpen(context, group).has_value(), EError::Conflict, "The tag team is not open");
  SharedGroups(context.database).AddMember(group, context.player);
}

void RemoveMembers(Context& context, const std::string& group, const protocol::TextList& players) {
  const bool isCreator = OwnerOf(context, group) == context.player;
  Require(!players.empty(), EError::InvalidRequest, "Name the members to remove");
  // Every name is checked before anyone is removed, so a list with one forbidden name removes
  // nobody.
  for (const PlayerId& player : players) {
    Require(isCreator || player == context.player, EError::Forbidden, "Only the creator removes another member");
  }
  for (const PlayerId& player : players) SharedGroups(context.database).RemoveMember(group, player);
}

}  // namespace tagteams

namespace {

// A player without the flag has not joined, as an empty optional differs from "1".
bool HasJoined(Database& database, const PlayerId& player) {
  return Shelf(database, player, EShelf::ReadOnly).Get(keys::kHasJoinedTagTeam) == "1";
}

// The partner joins the creator's open team. Both are locked.
void Form(FunctionCall& call, const std::string& group, const PlayerId& creator, const PlayerId& partner) {
  const SharedGroups groups(call.database);
  groups.Set(group, SharedGroups::kCreatorKey, creator, call.player);
  groups.Set(group, SharedGroups::kPartnerKey, partner, call.player);
  // Drops the other applicants, who would otherwise remain members of a team that is full.
  for (const PlayerId& member : groups.Members(group)) {
    if (member != creator && member != partner) groups.RemoveMember(group, member);
  }
  // A partner who picked the team from the list may not have applied first, so he may not be a
  // member yet.
  groups.AddMember(group, partner);
  // Join refuses a pair when either player has this flag, which keeps both out of a second team.
  for (const PlayerId& player : {creator, partner}) {
    Shelf(call.database, player, EShelf::ReadOnly).Set(keys::kHasJoinedTagTeam, "1");
  }
  const Tags partnerTags(call.database, partner);
  partnerTags.Remove("TagTeamJoinerPending");
  partnerTags.Add("TagTeamJoiner");
  // Neither is listed as open any more. The creator's own tags are his game's to change.
  const Board board(call.database, EStatistic::TagTeamCreator);
  board.Set(creator, -1);
  // The test is for an entry, not for its value: a partner who has none does not gain one.
  if (board.ValueOf(partner)) board.Set(partner, -1);
  call.Log("Join team success");
}

bool IsPartnerOf(Database& database, const std::string& group, const PlayerId& partner) {
  return tagteams::IsFormed(database, group) && SharedGroups(database).Get(group, SharedGroups::kPartnerKey) == partner;
}

// Whoever asks first wins the team; one who comes after is no longer a member of it.
void Join(FunctionCall& call, const std::string& group, const PlayerId& creator, const PlayerId& partner) {
  // This must come first. Once the team has formed it is no longer open and both flags are set, so
  // a repeated request from its own partner would be refused below and would cost him his
  // membership.
  if (IsPartnerOf(call.database, group, partner)) return call.Return(true);
  if (!tagteams::CreatorOfOpen(call, group) || HasJoined(call.database, creator) || HasJoined(call.database, partner)) {
    SharedGroups(call.database).RemoveMember(group, partner);
    call.Log("Already has team");
    return call.Return(false);
  }
  Form(call, group, creator, partner);
  call.Return(true);
}

// The caller joins an open team from the list. Its creator's id comes as the joiner's.
void JoinerJoinsTeam(FunctionCall& call) {
  const std::string& group = call.Text("currentGroupID");
  const PlayerId& creator = call.Text("currentJoinerID");
  // The creator's id comes from the request, so it has to match the group before it is used for
  // locks, flags and the board.
  Require(group == SharedGroups::TagTeamOf(creator), EError::InvalidRequest, "The team is named by its creator");
  Require(creator != call.player, EError::InvalidRequest, "A player does not join his own team");
  // Form needs both players locked, and the lock comes before Join looks at whether the team is
  // still open.
  Require(call.accounts.Lock(creator), EError::NotFound, "There is no such player");
  Require(SharedGroups(call.database).OwnerOf(group).has_value(), EError::NotFound, "There is no such group");
  Join(call, group, creator, call.player);
}

void CreatorAcceptsJoiner(FunctionCall& call) {
  const std::string& group = call.Text("currentGroupID");
  const PlayerId& joiner = call.Text("currentJoinerID");
  Require(group == SharedGroups::TagTeamOf(call.player), EError::Forbidden, "Only the creator accepts a joiner");
  Require(SharedGroups(call.database).OwnerOf(group).has_value(), EError::NotFound, "There is no such group");
  Require(joiner != call.player, EError::InvalidRequest, "A player does not join his own team");
  Require(call.accounts.Lock(joiner), EError::NotFound, "There is no such player");
  // The partner already named in the group passes without being looked up as a member, so a
  // repeated acceptance still reaches Join and gets true.
  Require(IsPartnerOf(call.database, group, joiner) || SharedGroups(call.database).IsMember(group, joiner),
          EError::Forbidden, "Only one who applied is accepted");
  Join(call, group, call.player, joiner);
}

// Both players are out of the team: neither is named in it, a member of it, or tagged as in any team.
void Dissolve(FunctionCall& call, const std::string& group) {
  const SharedGroups groups(call.database);
  // Both ids are copied before the keys are removed, because the flags, the tags and the board are
  // cleared by them afterwards.
  const PlayerId creator = groups.Get(group, SharedGroups::kCreatorKey);
  const PlayerId partner = groups.Get(group, SharedGroups::kPartnerKey);
  for (const PlayerId& player : {creator, partner}) {
    if (player != call.player) call.accounts.Lock(player);
  }
  for (const std::string_view key : {SharedGroups::kCreatorKey, SharedGroups::kPartnerKey}) groups.Remove(group, key);
  for (const std::string_view key : tagteams::kMachineKeys) groups.Remove(group, key);
  // The open test needs the creator as a member, so nobody can apply to the emptied group.
  for (const PlayerId& member : groups.Members(group)) groups.RemoveMember(group, member);
  for (const PlayerId& player : {creator, partner}) {
    Shelf(call.database, player, EShelf::ReadOnly).Remove(keys::kHasJoinedTagTeam);
    for (const std::string_view tag : tagteams::kMembershipTags) Tags(call.database, player).Remove(tag);
  }
  // The partner's entry, if he had one, went to -1 when the team formed.
  Board(call.database, EStatistic::TagTeamCreator).Set(creator, -1);
  call.Log("Left the tag team");
}

// Only the caller's own team, whatever partner the game names. A team that is gone already is no matter.
void LeaveTeam(FunctionCall& call) {
  const std::string& group = call.Text("currentGroupID");
  const std::vector<std::string> teams = SharedGroups(call.database).TeamsOf(call.player);
  // No id means the first of the caller's teams, and a caller without any has nothing to leave.
  if (group.empty()) {
    if (!teams.empty()) Dissolve(call, teams.front());
    return;
  }
  if (std::ranges::find(teams, group) != teams.end()) return Dissolve(call, group);
  // Reached when the team is not one of the caller's. It is refused only if it has formed;
  // otherwise the call ends with nothing changed.
  Require(!tagteams::IsFormed(call.database, group), EError::Forbidden, "A player leaves only his own team");
}

void SetJoinedTagTeam(FunctionCall& call) {
  const int joined = call.Number("joinedTeam", 0, 1);
  // Clearing the flag while in a team would let Join put the player in a second one. Setting it
  // only closes that way, so 1 needs no such check.
  Require(joined == 1 || SharedGroups(call.database).TeamsOf(call.player).empty(), EError::Conflict,
          "The player is in a tag team");
  Shelf(call.database, call.player, EShelf::ReadOnly).Set(keys::kHasJoinedTagTeam, std::to_string(joined));
}

// 1 lists the caller's team as open, and only while it is; -1 takes it off the list.
void UpdateCreatorStatistic(FunctionCall& call) {
  const int value = call.Number("isTeamCreator", -1, 1);
  // The range lets 0 through, so it is ruled out here.
  Require(value != 0, EError::InvalidRequest, "isTeamCreator must be 1 or -1");
  if (value == 1) {
    const std::string group = SharedGroups::TagTeamOf(call.player);
    const SharedGroups groups(call.database);
    // CreatorOfOpen cannot be asked instead: it wants the board to say 1 already, which is what
    // this call is about to write. The joined flag is tested as well, since Join would turn away
    // everyone who picked this team.
    Require(groups.OwnerOf(group).has_value() && !tagteams::IsFormed(call.database, group) &&
                groups.IsMember(group, call.player) && !HasJoined(call.database, call.player),
            EError::Conflict, "Only an open tag team is listed");
  }
  Board(call.database, EStatistic::TagTeamCreator).Set(call.player, value);
}

void CreateGroupServer(FunctionCall& call) {
  // This checks only the member's id; Create then checks that the group's id is the caller's own.
  Require(call.Text("memberAddID") == call.player, EError::Forbidden, "A player creates only his own tag team");
  tagteams::Create(call, call.Text("groupIDAdd"));
}

void AddGroupMembers(FunctionCall& call) {
  tagteams::AddMembers(call, call.Text("groupIDAdd"), call.Texts("playfabIDsAdd"));
}

void RemoveGroupMembers(FunctionCall& call) {
  tagteams::RemoveMembers(call, call.Text("groupIDAdd"), call.Texts("playfabIDsAdd"));
}

// The list is built from the caller here, so the rule that a player adds only himself is met
// whatever the game sends, and the team still has to be open.
void AddSelfToGroup(FunctionCall& call) {
  tagteams::AddMembers(call, call.Text("groupId"), {call.player});
}

}  // namespace

Functions TagTeamFunctions() {
  return {
      {"CreateSharedGroupServer", CreateGroupServer},         {"AddSharedGroupMembersServer", AddGroupMembers},
      {"RemoveSharedGroupMembersServer", RemoveGroupMembers}, {"AddMembersToGroup", AddSelfToGroup},
      {"SetUserReadOnlyJoinedTagTeam", SetJoinedTagTeam},     {"TagTeamJoinerJoinTeam", JoinerJoinsTeam},
      {"TagTeamCreatorAcceptJoiner", CreatorAcceptsJoiner},   {"TagTeamLeaveTeam", LeaveTeam},
      {"UpdateTeamCreatorStatistic", UpdateCreatorStatistic},
  };
}

}  // namespace clank::server
