#pragma once

#include <memory>
#include <string>

#include "core/framework/CSingleton.h"
#include "engine/ui/Label.h"
#include "platform/realtime/Relay.h"

namespace clank {

struct CFabEvent_FinishPlayfabDataLoading;
struct CFabEvent_GetChampionshipLeagueUserRobotDataSuccess;
struct CFabEvent_GetUGLeagueUserRobotDataSuccess;

/// The game's side of the relay that carries fights between friends: one for the run, linked again to each new menu's
/// friend screen and status line. The inviter creates a room named by its own player id and hosts it; the invitee
/// joins it. When both have the other's robots, the lobby opens the arena.
class NetworkManager : public CSingleton<NetworkManager>, public RelayListener {
 public:
  void StartPhoton();
  void CreateRoom(const std::string& inviteTargetID);
  void JoinRoom(const std::string& targetID);
  /// Ends online play, in a room or not.
  static void LeaveRoom();
  /// Asks which confirmed friends are online; the friend screen hears of each.
  static void GetFriendOnlineStatus();

  /// The client, for the lobby and the arena; null before the first connection.
  static RelayClient* Relay();

  bool m_IsConnectedToMaster = false;
  Ref<Label> m_ConnectionText;
  /// The other player's id: the invited friend on the host, the inviter on the guest.
  std::string m_TargetJoinID;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  void OnConnectedToMaster() override;
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int code, const std::string& message) override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const std::string& userId) override;
  void OnPlayerLeftRoom(const std::string& userId) override;
  void OnFriendListUpdate(const std::vector<RelayFriendInfo>& friends) override;
  void OnDisconnected(const std::string& cause) override;

  void CFabEvent_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& evt);
  void CFabEvent_OnGetChampionshipLeagueUserRobotDataSuccess(
      const CFabEvent_GetChampionshipLeagueUserRobotDataSuccess& evt);
  void CFabEvent_OnGetUGLeagueUserRobotDataSuccess(const CFabEvent_GetUGLeagueUserRobotDataSuccess& evt);

  /// A fresh client, the earlier one closed.
  void Reconnect();
  void ShowStatus(const std::string& term) const;
  /// The other player is gone, or so is the relay: back to the menu with the notice.
  void OnPeerGone();

  std::unique_ptr<RelayClient> m_Client;
  /// From entering a room until leaving it, as this game knows it.
  bool m_IsInRoom = false;
  /// The status line follows the client's state until a room is entered.
  bool m_IsShowingState = false;
};

}  // namespace clank
