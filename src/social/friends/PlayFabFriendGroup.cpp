#include "social/friends/PlayFabFriendGroup.h"

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "backend/gateway/Session.h"
#include "core/framework/CEventManager.h"
#include "core/services/PlayerTags.h"

namespace clank {
namespace {

void DisplayError(const protocol::Error& error) {
  CEventManager::QueueEvent(CFabEvent_DisplayError{error});
}

void ChangeTag(const char* function, const std::string& tagName) {
  SendRequest(protocol::ExecuteCloudScript{function, {{"playerTagName", tagName}}, true}, {}, DisplayError);
}

}  // namespace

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
