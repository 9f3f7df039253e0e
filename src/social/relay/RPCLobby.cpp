#include "social/relay/RPCLobby.h"

#include "backend/events/BackendEvents.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "frontend/sound/SoundManager.h"
#include "social/relay/NetworkManager.h"

namespace clank {
namespace {

constexpr const char* kJoinedLobby = "RPCPlayerJoinedLobby";

}  // namespace

void RPCLobby::Awake() {
  ListenWhileEnabled(&RPCLobby::CFabEvent_OnOnlinePlayerJoinedLobbySuccess);
}

void RPCLobby::Update() {
  RelayClient* relay = NetworkManager::Relay();
  if (relay == m_Relay) return;
  m_Relay = relay;
  if (m_Relay) m_Relay->Attach(kView, *this);
}

void RPCLobby::OnDestroy() {
  // Only the client of the moment is still there to detach from.
  if (m_Relay && m_Relay == NetworkManager::Relay()) m_Relay->Detach(kView);
}

void RPCLobby::CFabEvent_OnOnlinePlayerJoinedLobbySuccess(const CFabEvent_OnlinePlayerJoinedLobbySuccess& evt) {
  if (evt.m_LeftRoom) {
    m_IsOpeningBattleLevel = m_IsHostReadyLobby = m_IsClientReadyLobby = false;
    return;
  }
  RelayClient* relay = NetworkManager::Relay();
  if (!relay) return;
  const int playerIndex = relay->IsHost() ? 0 : 1;
  relay->SendCall({.view = kView, .name = kJoinedLobby, .args = {playerIndex, evt.m_JoinRoomSuccess ? 1 : 0}},
                  ERelayDelivery::AllBuffered);
}

void RPCLobby::OnCall(const RelayCall& call) {
  if (call.name != kJoinedLobby || call.args.size() != 2) return;
  RPCPlayerJoinedLobby(call.args[0], call.args[1] != 0, call.senderSeat);
}

void RPCLobby::RPCPlayerJoinedLobby(int playerIndex, bool joinRoomSuccess, int senderSeat) {
  // A game speaks only for its own seat.
  if (playerIndex != senderSeat) return;
  if (playerIndex == 1) m_IsClientReadyLobby = joinRoomSuccess;
  if (playerIndex == 0) m_IsHostReadyLobby = joinRoomSuccess;
  if (m_IsHostReadyLobby && m_IsClientReadyLobby && !m_IsOpeningBattleLevel) OpenBattleLevel();
}

void RPCLobby::OpenBattleLevel() {
  m_IsOpeningBattleLevel = true;
  SoundManager::PlayAudio("SFX_UIChime");
  // The online fight runs with neither auto-fight nor manual control; the player's own settings wait for the menu.
  if (!GameInstance::m_HasSavedControlSettings) {
    GameInstance::m_PreviousIsEnableAutoFight = CPlayerData::m_IsEnableAutoFight;
    GameInstance::m_PreviousIsManualControlMode = CPlayerData::m_IsManualControlMode;
    GameInstance::m_HasSavedControlSettings = true;
  }
  CPlayerData::m_IsEnableAutoFight = CPlayerData::m_IsManualControlMode = false;
  GameInstance::m_CurrentSceneIndex = FightType::kUGThreeASide;
  // The other player's robots are the online ones, never a title holder's.
  GameInstance::m_IsTitleMatchFight = false;
  // The arena's calls may come before it has loaded: the relay holds them until it is there.
  if (RelayClient* relay = NetworkManager::Relay()) relay->Expect("arena");
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::RobotNetwork});
}

}  // namespace clank
