#include "social/relay/NetworkManager.h"

#include "core/app/GameInstance.h"

namespace clank {

// Rooms are not wired to the relay yet: without a connection there is never a room, and so never a friend online.

void NetworkManager::StartPhoton() {}
void NetworkManager::CreateRoom(const std::string& inviteTargetID) {
  m_TargetJoinID = inviteTargetID;
}
void NetworkManager::JoinRoom(const std::string& targetID) {
  m_TargetJoinID = targetID;
}

void NetworkManager::LeaveRoom() {
  GameInstance::m_IsOnlinePlay = false;
  GameInstance::m_IsServerHost = false;
}

void NetworkManager::GetFriendOnlineStatus() {}

RelayClient* NetworkManager::Relay() {
  const Ref<NetworkManager> manager = Instance();
  return manager ? manager->m_Client.get() : nullptr;
}

void NetworkManager::Awake() {
  KeepFirstInstance();
}
void NetworkManager::OnEnable() {}
void NetworkManager::OnDisable() {}
void NetworkManager::Update() {}
void NetworkManager::OnApplicationQuit() {
  CSingleton::OnApplicationQuit();
}
void NetworkManager::OnConnectedToMaster() {}
void NetworkManager::OnCreatedRoom() {}
void NetworkManager::OnJoinedRoom() {}
void NetworkManager::OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
void NetworkManager::OnLeftRoom() {}
void NetworkManager::OnPlayerEnteredRoom(const std::string& /*userId*/) {}
void NetworkManager::OnPlayerLeftRoom(const std::string& /*userId*/) {}
void NetworkManager::OnFriendListUpdate(const std::vector<RelayFriendInfo>& /*friends*/) {}
void NetworkManager::OnDisconnected(const std::string& /*cause*/) {}
void NetworkManager::CFabEvent_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*evt*/) {}
void NetworkManager::CFabEvent_OnGetChampionshipLeagueUserRobotDataSuccess(
    const CFabEvent_GetChampionshipLeagueUserRobotDataSuccess& /*evt*/) {}
void NetworkManager::CFabEvent_OnGetUGLeagueUserRobotDataSuccess(
    const CFabEvent_GetUGLeagueUserRobotDataSuccess& /*evt*/) {}

}  // namespace clank
