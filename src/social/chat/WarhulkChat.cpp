#include "social/chat/WarhulkChat.h"

namespace clank {

// The chat is not wired to the server yet: nothing is sent.

void WarhulkChat::Connect() {}
void WarhulkChat::InviteUserToOnlineBattle(const std::string& /*targetID*/) {}
void WarhulkChat::CancelUserOnlineBattle(const std::string& /*targetID*/) {}
void WarhulkChat::DeclineUserOnlineBattle(const std::string& /*targetID*/) {}
void WarhulkChat::AddFriend(const std::string& friendID) {
  if (!friendID.empty()) AddFriends({friendID});
}
void WarhulkChat::AddFriends(const std::vector<std::string>& /*friendList*/) {}
void WarhulkChat::RemoveFriend(const std::string& friendID) {
  if (!friendID.empty()) RemoveFriends({friendID});
}
void WarhulkChat::RemoveFriends(const std::vector<std::string>& /*friendList*/) {}
void WarhulkChat::Awake() {
  KeepFirstInstance();
}
void WarhulkChat::OnEnable() {}
void WarhulkChat::OnDisable() {}
void WarhulkChat::Update() {}
void WarhulkChat::OnDestroy() {}
void WarhulkChat::OnApplicationQuit() {
  CSingleton::OnApplicationQuit();
}
void WarhulkChat::OnConnected() {}
void WarhulkChat::OnDisconnected() {}
void WarhulkChat::OnPrivateMessage(const std::string& /*sender*/, const ChatMessage& /*message*/,
                                   const std::string& /*channelName*/) {}
void WarhulkChat::OnStatusUpdate(const std::string& /*user*/, int /*status*/, bool /*gotMessage*/,
                                 const std::string& /*message*/) {}
void WarhulkChat::DebugReturn(EChatLogLevel /*level*/, const std::string& /*message*/) {}
void WarhulkChat::CFabEvent_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*evt*/) {}

}  // namespace clank
