#pragma once

#include "core/framework/Behaviour.h"
#include "platform/realtime/Relay.h"

namespace clank {

struct CFabEvent_OnlinePlayerJoinedLobbySuccess;

/// The menu's side of a friend battle: each game tells the other, through the room, that it has the other's robots.
/// When both have, both open the online arena. It listens while the menu is closed too.
class RPCLobby : public Behaviour, public RelayViewHandler {
 public:
  static constexpr const char* kView = "lobby";

  void RPCPlayerJoinedLobby(int playerIndex, bool joinRoomSuccess, int senderSeat);

  bool m_IsHostReadyLobby = false;
  bool m_IsClientReadyLobby = false;
  bool m_IsOpeningBattleLevel = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCall(const RelayCall& call) override;
  void CFabEvent_OnOnlinePlayerJoinedLobbySuccess(const CFabEvent_OnlinePlayerJoinedLobbySuccess& evt);
  void OpenBattleLevel();

  /// The client that this view is attached to; the manager makes a new one when it connects again.
  RelayClient* m_Relay = nullptr;
};

}  // namespace clank
