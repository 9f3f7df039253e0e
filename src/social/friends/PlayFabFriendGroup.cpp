/*
 * Sends the requests for friends, player tags, shared groups and tag teams to the backend, and
 * turns many of the answers into queued events. The methods return no result of the request:
 * whoever needs one listens for the event. Some calls name a server function through
 * ExecuteCloudScript, others use a request type of their own. Failures go to DisplayError, except
 * in the search by name and in RemoveSharedGroupMembers. The tag team calls also read the player's
 * team name, group and joined teams from CPlayerData, which must be up to date before the call.
 */
#include "social/friends/PlayFabFriendGroup.h"

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "backend/gateway/Session.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "core/services/PlayerTags.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Log.h"

namespace clank {
namespace {

void DisplayError(const protocol::Error& error) {
  CEventManager::QueueEvent(CFabEvent_DisplayError{error});
}

// A server function's own log lines come back with its result, and this is how they reach the
// game's debug output.
void TraceLogs(const protocol::ExecuteCloudScriptResult& result) {
  for (const protocol::LogLine& line : result.Logs) NimbusAnalytic::DebugPrint(line.Message);
}

// Each of a pair reports its second id as an added friend, whatever it did.
void FriendCall(const char* function, const std::string& requester, const std::string& other) {
  // The id is captured by value, so the callback does not depend on the caller's string still
  // being there when the answer comes. The other callbacks here that need an argument do the same.
  const auto onSuccess = [other](const protocol::ExecuteCloudScriptResult& result) {
    TraceLogs(result);
    CEventManager::QueueEvent(CFabEvent_AddFriendSuccess{other});
  };
  SendRequest(
      protocol::ExecuteCloudScript{function, {{"requesterPlayfabID", requester}, {"friendPlayfabID", other}}, true},
      onSuccess, DisplayError);
}

// Success has no handler, so no event tells of the changed tag. A caller who needs the new state
// has to ask with GetPlayerTags.
void ChangeTag(const char* function, const std::string& tagName) {
  SendRequest(protocol::ExecuteCloudScript{function, {{"playerTagName", tagName}}, true}, {}, DisplayError);
}

}  // namespace

void PlayFabFriendGroup::PF_GetAccountInfo(const std::string& displayName) {
  const auto onSuccess = [](const protocol::AccountInfo& account) {
    Log::Info("Got friend search account info:");
    if (account.PlayFabId.empty()) return;
    Log::Info("Name :{}", account.DisplayName);
    Log::Info("ID : {}", account.PlayFabId);
    CEventManager::QueueEvent(CFabEvent_FriendSearchIDResult{account.PlayFabId, account.DisplayName});
  };
  // Nobody by that name is a failure, which the search box hears as an empty result.
  const auto onError = [](const protocol::Error& error) {
    Log::Info("Got error retrieving user data: {}", error.ErrorMessage);
    // The event without an id and a name is what tells the listener that the search found nobody.
    // DisplayError is left out, so no error event is queued for a mistyped name.
    CEventManager::QueueEvent(CFabEvent_FriendSearchIDResult{});
  };
  SendRequest(protocol::GetAccountInfo{.TitleDisplayName = displayName}, onSuccess, onError);
}

void PlayFabFriendGroup::GetFriendsList() {
  const auto onSuccess = [](const protocol::GetFriendsListResult& result) {
    CEventManager::QueueEvent(CFabEvent_GetFriendListSuccess{result});
  };
  SendRequest(protocol::GetFriendsList{false, false}, onSuccess, DisplayError);
}

void PlayFabFriendGroup::AddFriendServerCall(const std::string& fmRequesterPlayfabID,
                                             const std::string& fmFriendPlayfabID) {
  FriendCall("AddFriendServerCall", fmRequesterPlayfabID, fmFriendPlayfabID);
}

void PlayFabFriendGroup::SetFriendTagServerCall(const std::string& fmRequesterPlayfabID,
                                                const std::string& fmFriendPlayfabID) {
  FriendCall("SetFriendTagsServerCall", fmRequesterPlayfabID, fmFriendPlayfabID);
}

void PlayFabFriendGroup::RemoveFriendServerCall(const std::string& fmRequesterPlayfabID,
                                                const std::string& fmFriendPlayfabID) {
  // Success raises CFabEvent_AddFriendSuccess, as for the two calls above.
  // CFabEvent_RemoveFriendSuccess comes only from RemoveFriend.
  FriendCall("RemoveFriendServerCall", fmRequesterPlayfabID, fmFriendPlayfabID);
}

void PlayFabFriendGroup::RemoveFriend(const std::string& playfabID) {
  const auto onSuccess = [playfabID](const protocol::EmptyResult& /*result*/) {
    CEventManager::QueueEvent(CFabEvent_RemoveFriendSuccess{playfabID});
  };
  SendRequest(protocol::RemoveFriend{playfabID}, onSuccess, DisplayError);
}

void PlayFabFriendGroup::SetFriendTags(const std::string& FriendPlayfabID, const std::string& Tag) {
  const auto onSuccess = [FriendPlayfabID, Tag](const protocol::EmptyResult& /*result*/) {
    NimbusAnalytic::DebugPrint("Set the tag " + Tag + " on " + FriendPlayfabID);
  };
  // The request takes a list of tags, filled here with a single one. Success leaves only a debug
  // line and raises no event.
  SendRequest(protocol::SetFriendTags{FriendPlayfabID, {Tag}}, onSuccess, DisplayError);
}

// The id has no influence: the request carries the tag's name alone. The same holds for
// RemovePlayerTagServerCall.
void PlayFabFriendGroup::AddPlayerTagServerCall(const std::string& /*playerPlayfabID*/, const std::string& tagName) {
  ChangeTag("AddPlayerTagServerCall", tagName);
}

void PlayFabFriendGroup::RemovePlayerTagServerCall(const std::string& /*playerPlayfabID*/, const std::string& tagName) {
  ChangeTag("RemovePlayerTagServerCall", tagName);
}

void PlayFabFriendGroup::GetPlayerTags(const std::string& playfabID) {
  const auto onSuccess = [playfabID](const protocol::GetPlayerTagsResult& result) {
    // The id that was asked for travels with the answer, so that a listener with several requests
    // under way can tell whose tags these are.
    CEventManager::QueueEvent(CFabEvent_GetPlayerTagsSuccess{playfabID, result});
  };
  SendRequest(protocol::GetPlayerTags{playfabID}, onSuccess, DisplayError);
}

void PlayFabFriendGroup::CreateSharedGroup(const std::string& groupID) {
  const auto onSuccess = [groupID](const protocol::CreateSharedGroupResult& result) {
    CEventManager::QueueEvent(CFabEvent_CreateSharedGroupSuccess{groupID, result});
  };
  SendRequest(protocol::CreateSharedGroup{groupID}, onSuccess, DisplayError);
}

// One call writes one key, so a group that needs two values takes two calls, and a reader may find
// the first without the second in between.
void PlayFabFriendGroup::UpdateSharedGroupData(const std::string& SharedGroupId, const std::string& DataKey,
                                               const std::string& DataValue) {
  const auto onSuccess = [DataKey, DataValue](const protocol::EmptyResult& /*result*/) {
    NimbusAnalytic::DebugPrint("Updated group data" + DataKey + DataValue);
  };
  SendRequest(
      protocol::UpdateSharedGroupData{
          .SharedGroupId = SharedGroupId, .Data = {{DataKey, DataValue}}, .Permission = "Public"},
      onSuccess, DisplayError);
}

// The argument is used as the group's id, despite its name, and comes back as such in the event.
// Members are requested along with the data, so one answer holds both.
void PlayFabFriendGroup::GetSharedGroupData(const std::string& playfabID) {
  const auto onSuccess = [playfabID](const protocol::GetSharedGroupDataResult& result) {
    CEventManager::QueueEvent(CFabEvent_GetSharedGroupDataSuccess{playfabID, result});
  };
  SendRequest(protocol::GetSharedGroupData{.SharedGroupId = playfabID, .GetMembers = true}, onSuccess, DisplayError);
}

void PlayFabFriendGroup::AddSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID) {
  // The server function is given a list of players, so the single id is wrapped in one.
  SendRequest(protocol::ExecuteCloudScript{"AddSharedGroupMembersServer",
                                           {{"groupIDAdd", groupID}, {"playfabIDsAdd", protocol::TextList{playfabID}}},
                                           true},
              TraceLogs, DisplayError);
}

// The argument keys are the same as for adding, although this removes. They are part of what is
// sent to the server function, so renaming them here alone would change the request.
void PlayFabFriendGroup::RemoveSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID) {
  SendRequest(protocol::ExecuteCloudScript{"RemoveSharedGroupMembersServer",
                                           {{"groupIDAdd", groupID}, {"playfabIDsAdd", protocol::TextList{playfabID}}},
                                           true},
              TraceLogs, DisplayError);
}

namespace {

// A team's answer: true, or nothing at all, lets the joiner in. Anything else keeps him out.
bool CanJoin(const protocol::ExecuteCloudScriptResult& result) {
  // A function that returns nothing leaves std::monostate in the result, which is counted as
  // consent along with true. A returned false or a text gives false.
  const bool canJoin = result.ReturnedTrue() || std::holds_alternative<std::monostate>(result.FunctionResult);
  NimbusAnalytic::DebugPrint(canJoin ? "Join team success" : "Already has team, send event to decline");
  return canJoin;
}

// Shared by the creator's and the joiner's call, which differ in the function's name and in what
// happens on success. The team's name is read from CPlayerData at the moment of sending, so it has
// to be set before either call.
void JoinCall(const char* function, const std::string& groupID, const std::string& joinerID,
              WebApi::ResultCallback<protocol::ExecuteCloudScript> onSuccess) {
  NimbusAnalytic::DebugPrint(joinerID);
  SendRequest(protocol::ExecuteCloudScript{function,
                                           {{"currentGroupID", groupID},
                                            {"currentJoinerID", joinerID},
                                            {"keyCheck", protocol::TextList{"HasJoinedTagTeam"}},
                                            {"teamName", CPlayerData::m_TagTeamName}},
                                           true},
              std::move(onSuccess), DisplayError);
}

}  // namespace

void PlayFabFriendGroup::TagTeamCreatorAcceptJoiner(const std::string& groupID, const std::string& joinerID) {
  JoinCall("TagTeamCreatorAcceptJoiner", groupID, joinerID,
           [joinerID](const protocol::ExecuteCloudScriptResult& result) {
             TraceLogs(result);
             // Queued for acceptance and refusal alike, with the outcome in its second value, so
             // the listener must look at that before it treats the joiner as a partner.
             CEventManager::QueueEvent(CFabEvent_CreatorAcceptJoinerResult{joinerID, CanJoin(result)});
           });
}

void PlayFabFriendGroup::TagTeamJoinerJoinTeam(const std::string& groupID, const std::string& joinerID) {
  JoinCall("TagTeamJoinerJoinTeam", groupID, joinerID, [](const protocol::ExecuteCloudScriptResult& result) {
    TraceLogs(result);
    // Called for its debug line only. The joiner's side queues no event about the outcome.
    CanJoin(result);
  });
}

void PlayFabFriendGroup::TagTeamLeaveTeam(const std::string& partnerID) {
  // The group is taken from CPlayerData and not from an argument, so m_TagGroupID must still name
  // the team when this is called. It is not cleared here.
  SendRequest(
      protocol::ExecuteCloudScript{
          "TagTeamLeaveTeam", {{"currentGroupID", CPlayerData::m_TagGroupID}, {"currentPartnerID", partnerID}}, true},
      TraceLogs, DisplayError);
}

// Withdraws the player from the teams he joined, apart from one. With A and B in the list and A as
// the exception, it sends one request to drop the pending tag and one to leave B, then empties the
// list, A included. Without a valid login or with an empty list it sends nothing, so the tag stays
// as well.
void PlayFabFriendGroup::RemoveAllJoinedTagTeamGroup(const std::string& exceptionGroup) {
  if (!Session::PlayerLoginIsValid() || CPlayerData::m_JoinedTeamIdList.empty()) return;
  RemovePlayerTagServerCall(Session::m_PlayerPlayFabID, "TagTeamJoinerPending");
  for (const std::string& group : CPlayerData::m_JoinedTeamIdList) {
    if (group != exceptionGroup) RemoveSharedGroupMembersServer(group, Session::m_PlayerPlayFabID);
  }
  // The list is emptied without waiting for the answers. A removal that fails is shown as an
  // error, but the group is no longer listed for another try.
  CPlayerData::m_JoinedTeamIdList.clear();
}

namespace {

// A missing key reads as an empty text, so the callers below need no separate case for it.
std::string TextOf(const protocol::GetSharedGroupDataResult& group, const std::string& key) {
  const auto found = group.Data.find(key);
  return found == group.Data.end() ? std::string() : found->second.Value;
}

}  // namespace

// A team is formed only when both places are filled. A group with CreatorID set and no PartnerID
// gives false even for its creator, and an empty player id gives false for any group.
bool PlayFabFriendGroup::IsOwnFormedTeam(const protocol::GetSharedGroupDataResult& group, const std::string& playerID) {
  const std::string creator = TextOf(group, "CreatorID");
  const std::string partner = TextOf(group, "PartnerID");
  return !creator.empty() && !partner.empty() && !playerID.empty() && (creator == playerID || partner == playerID);
}

// Only a single digit from 0 to 2 is accepted: "2" gives '2' - '0' = 2, while "3", "12" and a
// missing key give 0. A result of 0 therefore does not show that the key was set.
int PlayFabFriendGroup::MachineIndexOf(const protocol::GetSharedGroupDataResult& group, const std::string& key) {
  const std::string text = TextOf(group, key);
  return text.size() == 1 && text[0] >= '0' && text[0] <= '2' ? text[0] - '0' : 0;
}

void PlayFabFriendGroup::ExecuteCloudScript(const std::string& CloudFunctionName) {
  const auto onSuccess = [](const protocol::ExecuteCloudScriptResult& result) {
    TraceLogs(result);
    // Only a bool is spelled out; a result of another kind is traced as an empty text.
    NimbusAnalytic::DebugPrint(
        std::holds_alternative<bool>(result.FunctionResult) ? (result.ReturnedTrue() ? "true" : "false") : "");
  };
  SendRequest(protocol::ExecuteCloudScript{CloudFunctionName, {{"inputValue", "YOUR NAME"}}, true}, onSuccess,
              DisplayError);
}

// Uses a request type of its own, where AddSharedGroupMembersServer has a server function do the
// work. Success is only logged.
void PlayFabFriendGroup::AddSharedGroupMembers(const std::string& groupID, const std::string& playfabID) {
  const auto onSuccess = [playfabID](const protocol::EmptyResult& /*result*/) {
    NimbusAnalytic::DebugLog("Added" + playfabID);
  };
  SendRequest(protocol::AddSharedGroupMembers{groupID, {playfabID}}, onSuccess, DisplayError);
}

// The new group and its first added member go in one request, and no
// CFabEvent_CreateSharedGroupSuccess follows, unlike with CreateSharedGroup.
void PlayFabFriendGroup::CreateSharedGroupServer(const std::string& groupID, const std::string& joinerID) {
  SendRequest(
      protocol::ExecuteCloudScript{
          "CreateSharedGroupServer", {{"groupIDAdd", groupID}, {"memberAddID", joinerID}}, true},
      TraceLogs, DisplayError);
}

void PlayFabFriendGroup::RemoveSharedGroupMembers(const std::string& playfabID) {
  const auto onSuccess = [](const protocol::EmptyResult& /*result*/) { NimbusAnalytic::DebugPrint("remove"); };
  // Its failure is only traced.
  const auto onError = [](const protocol::Error& error) { NimbusAnalytic::DebugPrint(error.ErrorMessage); };
  // The one id stands for both the group and the member to take out of it.
  SendRequest(protocol::RemoveSharedGroupMembers{playfabID, {playfabID}}, onSuccess, onError);
}

namespace {

// Puts the tag calls behind the PlayerTags interface, so that code which knows only the interface
// can change tags without including this class. Both methods fill in the id of the player who is
// logged in.
struct CoreTags final : PlayerTags {
  void AddPlayerTag(const std::string& tagName) override {
    PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, tagName);
  }
  void RemovePlayerTag(const std::string& tagName) override {
    PlayFabFriendGroup::RemovePlayerTagServerCall(Session::m_PlayerPlayFabID, tagName);
  }
};

// Nothing here refers to this object by name. It is a global for the sake of its construction, so
// it must not be removed as unused.
Service<PlayerTags>::Provider<CoreTags> providedTags;

}  // namespace
}  // namespace clank
