#include "social/friends/PlayFabFriendGroup.h"

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "backend/gateway/Session.h"
#include "core/framework/CEventManager.h"
#include "core/services/PlayerTags.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Log.h"

namespace clank {
namespace {

void DisplayError(const protocol::Error& error) {
  CEventManager::QueueEvent(CFabEvent_DisplayError{error});
}

void TraceLogs(const protocol::ExecuteCloudScriptResult& result) {
  for (const protocol::LogLine& line : result.Logs) NimbusAnalytic::DebugPrint(line.Message);
}

// Each of a pair reports its second id as an added friend, whatever it did.
void FriendCall(const char* function, const std::string& requester, const std::string& other) {
  const auto onSuccess = [other](const protocol::ExecuteCloudScriptResult& result) {
    TraceLogs(result);
    CEventManager::QueueEvent(CFabEvent_AddFriendSuccess{other});
  };
  SendRequest(
      protocol::ExecuteCloudScript{function, {{"requesterPlayfabID", requester}, {"friendPlayfabID", other}}, true},
      onSuccess, DisplayError);
}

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
  SendRequest(protocol::SetFriendTags{FriendPlayfabID, {Tag}}, onSuccess, DisplayError);
}

void PlayFabFriendGroup::AddPlayerTagServerCall(const std::string& /*playerPlayfabID*/, const std::string& tagName) {
  ChangeTag("AddPlayerTagServerCall", tagName);
}

void PlayFabFriendGroup::RemovePlayerTagServerCall(const std::string& /*playerPlayfabID*/, const std::string& tagName) {
  ChangeTag("RemovePlayerTagServerCall", tagName);
}

void PlayFabFriendGroup::GetPlayerTags(const std::string& playfabID) {
  const auto onSuccess = [playfabID](const protocol::GetPlayerTagsResult& result) {
    CEventManager::QueueEvent(CFabEvent_GetPlayerTagsSuccess{playfabID, result});
  };
  SendRequest(protocol::GetPlayerTags{playfabID}, onSuccess, DisplayError);
}

namespace {

struct CoreTags final : PlayerTags {
  void AddPlayerTag(const std::string& tagName) override {
    PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, tagName);
  }
  void RemovePlayerTag(const std::string& tagName) override {
    PlayFabFriendGroup::RemovePlayerTagServerCall(Session::m_PlayerPlayFabID, tagName);
  }
};

Service<PlayerTags>::Provider<CoreTags> providedTags;

}  // namespace
}  // namespace clank
