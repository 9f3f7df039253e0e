#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/CSingleton.h"
#include "platform/realtime/Chat.h"

namespace clank {

struct CFabEvent_FinishPlayfabDataLoading;

/// The game's chat client: it carries the invitations to fights between friends, registers the confirmed friends for
/// their status, and sets the player's own. One for the run.
class WarhulkChat : public CSingleton<WarhulkChat>, public ChatListener {
 public:
  void Connect();
  void InviteUserToOnlineBattle(const std::string& targetID);
  void CancelUserOnlineBattle(const std::string& targetID);
  void DeclineUserOnlineBattle(const std::string& targetID);
  void AddFriend(const std::string& friendID);
  void AddFriends(const std::vector<std::string>& friendList);
  void RemoveFriend(const std::string& friendID);
  void RemoveFriends(const std::vector<std::string>& friendList);

  bool m_IsConnected = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void OnConnected() override;
  void OnDisconnected() override;
  void OnPrivateMessage(const std::string& sender, const ChatMessage& message, const std::string& channelName) override;
  void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) override;
  void DebugReturn(EChatLogLevel level, const std::string& message) override;

  void CFabEvent_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& evt);

  std::unique_ptr<ChatClient> m_ChatClient;
  /// What the client connected with: a new login connects again.
  std::string m_Ticket;
};

}  // namespace clank
