/*
 * Takes one relay client through a friend battle: the connection once the player's data has
 * loaded, then a room, the exchange of line-ups, and the way back when a player goes. Each side
 * publishes its line-up before it asks for the room; the guest fetches the host's on entering, and
 * the host fetches the guest's when that player enters. The fetch ends in a robot-data event,
 * which is passed on to the lobby as ready or as left. Two static flags in GameInstance say
 * whether online play is on and who hosts it, and the ways out clear both.
 */
#include "social/relay/NetworkManager.h"

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "platform/realtime/Realtime.h"
#include "social/chat/WarhulkChat.h"
#include "social/friends/FriendScreenLink.h"
#include "social/relay/OnlinePlay.h"

namespace clank {
namespace {

/// What the friends' screen says of the connection, in the player's words.
const char* StatusTerm(ERelayState state) {
  switch (state) {
    case ERelayState::Disconnected:
      return Term("Offline");
    case ERelayState::Connecting:
      return Term("Connecting");
    case ERelayState::ConnectedToMaster:
      return Term("Online");
    case ERelayState::Joining:
      return Term("Joining a room");
    case ERelayState::Joined:
      return Term("In a room");
    case ERelayState::Leaving:
      return Term("Leaving the room");
    case ERelayState::Disconnecting:
      return Term("Going offline");
  }
  // Reached only by a value outside the enumeration, since each state above returns. The switch
  // has no default, so a compiler can warn when a new state lacks its term.
  return Term("Offline");
}

constexpr const char* kGameVersion = "0.1";

void ClearOnlineFlags() {
  GameInstance::m_IsOnlinePlay = false;
  GameInstance::m_IsServerHost = false;
}

// The game instance's list comes first; the friend screen's serves while that one is empty or
// there is no instance. With no screen either the result is empty, and GetFriendOnlineStatus then
// sends nothing.
std::vector<std::string> ConfirmedFriends() {
  if (const Ref<GameInstance> game = GameInstance::Instance(); game && !game->m_FriendIDList.empty()) {
    return game->m_FriendIDList;
  }
  const FriendScreenLink* screen = FriendScreenLink::Current();
  return screen ? screen->FriendIDs() : std::vector<std::string>{};
}

}  // namespace

void NetworkManager::StartPhoton() {
  // A client that is connected, or on its way, is kept across levels.
  if ((m_Client && m_Client->State() != ERelayState::Disconnected) || !Session::PlayerLoginIsValid()) return;
  Reconnect();
}

void NetworkManager::Reconnect() {
  // Closed before the assignment below destroys it. A pointer got earlier from Relay() is dead
  // after that, which is why RPCLobby compares its own with Relay() on each update.
  if (m_Client) m_Client->Disconnect();
  m_Client = Realtime::MakeRelay(*this);
  m_IsInRoom = false;
  m_Client->Connect(kGameVersion, Session::m_SessionTicket);
  m_IsShowingState = true;
}

void NetworkManager::CreateRoom(const std::string& inviteTargetID) {
  // Set before the shortcut below, because OnCreatedRoom reads it to know whom to invite.
  m_TargetJoinID = inviteTargetID;
  if (m_Client && m_Client->InRoom()) return OnCreatedRoom();
  if (!m_Client) return;
  // The other player fights the whole line-up, so all three robots go up before the room opens.
  Service<OnlinePlay>::Get().PublishLineUp(CPlayerData::m_CurrentGameMode);
  // The room's name is the host's player id, so the guest needs nothing but the inviter's id to
  // find it.
  m_Client->CreateRoom(Session::m_PlayerPlayFabID, {.maxPlayers = 2, .invited = inviteTargetID});
}

void NetworkManager::JoinRoom(const std::string& targetID) {
  ShowStatus(Term("Joining room"));
  // Set before the room has answered, so that a connection lost on the way in already counts as a
  // lost fight in OnDisconnected. OnJoinRoomFailed takes it back.
  GameInstance::m_IsOnlinePlay = true;
  GameInstance::m_IsServerHost = false;
  if (m_Client && m_Client->InRoom()) return OnJoinedRoom();
  ShowStatus(Term("JoinRoom"));
  m_TargetJoinID = targetID;
  // Without a client no answer would ever come, so the failure is reported by hand: it clears the
  // flags set above and lets the friend screen go on. The code 0 only reaches the log.
  if (!m_Client) return OnJoinRoomFailed(0, "not connected");
  Service<OnlinePlay>::Get().PublishLineUp(CPlayerData::m_CurrentGameMode);
  m_Client->JoinRoom(targetID);
}

void NetworkManager::LeaveRoom() {
  ClearOnlineFlags();
  if (const Ref<NetworkManager> manager = Instance()) {
    manager->m_IsInRoom = false;
    if (manager->m_Client) manager->m_Client->LeaveRoom();
  }
  // Queued even without a manager or a client, so that the lobby forgets who was ready in any
  // case.
  CEventManager::QueueEvent(CFabEvent_OnlinePlayerJoinedLobbySuccess{.m_JoinRoomSuccess = false, .m_LeftRoom = true});
}

void NetworkManager::GetFriendOnlineStatus() {
  const Ref<NetworkManager> manager = Instance();
  // A question asked too early is not lost: OnConnectedToMaster asks again.
  if (!manager || !manager->m_IsConnectedToMaster || !manager->m_Client) return;
  const std::vector<std::string> friends = ConfirmedFriends();
  if (!friends.empty()) manager->m_Client->FindFriends(friends);
}

// The manager keeps ownership, and Reconnect replaces the client, so callers should ask again each
// time and not store the pointer.
RelayClient* NetworkManager::Relay() {
  const Ref<NetworkManager> manager = Instance();
  return manager ? manager->m_Client.get() : nullptr;
}

void NetworkManager::Awake() {
  // A later menu brings its own status line to the manager of the run.
  const Ref<Label> label = m_ConnectionText;
  if (!KeepFirstInstance()) {
    if (const Ref<NetworkManager> manager = Instance(); manager && label) manager->m_ConnectionText = label;
    // The later copy leaves before it listens, or two managers would answer the same events.
    return;
  }
  ListenWhileEnabled(&NetworkManager::CFabEvent_OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&NetworkManager::CFabEvent_OnGetChampionshipLeagueUserRobotDataSuccess);
  ListenWhileEnabled(&NetworkManager::CFabEvent_OnGetUGLeagueUserRobotDataSuccess);
}

void NetworkManager::OnEnable() {}
void NetworkManager::OnDisable() {}

void NetworkManager::Update() {
  if (!m_Client) return;
  m_Client->Service();
  if (m_IsShowingState && m_Client) ShowStatus(StatusTerm(m_Client->State()));
}

void NetworkManager::OnApplicationQuit() {
  CSingleton::OnApplicationQuit();
  if (m_Client && m_Client->IsConnected()) m_Client->Disconnect();
}

void NetworkManager::ShowStatus(const std::string& term) const {
  if (m_ConnectionText) m_ConnectionText->SetTerm(term);
}

void NetworkManager::OnConnectedToMaster() {
  m_IsConnectedToMaster = true;
  GetFriendOnlineStatus();
}

// Called by the relay, and directly by CreateRoom when the client is in a room already. The
// invitation goes out only here, when there is a room for the friend to join.
void NetworkManager::OnCreatedRoom() {
  ShowStatus(Term("Room created"));
  GameInstance::m_IsOnlinePlay = true;
  GameInstance::m_IsServerHost = true;
  if (const Ref<WarhulkChat> chat = WarhulkChat::Instance()) chat->InviteUserToOnlineBattle(m_TargetJoinID);
}

void NetworkManager::OnJoinedRoom() {
  m_IsInRoom = true;
  // Otherwise the next Update would write the client's state over the messages below.
  m_IsShowingState = false;
  // The guest publishes its line-up as it accepts, so the host fetches it once the guest is in; fetched on entering
  // its own room, as soon as it is made, it would find nothing from a player who has never published, and leave.
  if (m_Client && m_Client->IsHost()) return ShowStatus(Term("Room entered, waiting for the opponent"));
  ShowStatus(Term("Room entered, fetching the robot data"));
  Service<OnlinePlay>::Get().DownloadOpponent(m_TargetJoinID, CPlayerData::m_CurrentGameMode);
}

void NetworkManager::OnJoinRoomFailed(int code, const std::string& message) {
  Log::Warning("Joining the room failed ({}): {}", code, message);
  ClearOnlineFlags();
  if (FriendScreenLink* screen = FriendScreenLink::Current()) screen->EvaluateNextFightInvite();
}

void NetworkManager::OnLeftRoom() {
  m_IsInRoom = false;
  ClearOnlineFlags();
}

void NetworkManager::OnPlayerEnteredRoom(const std::string& userId) {
  if (m_ConnectionText) m_ConnectionText->SetText(Localization::Format("Player entered the room: %1", {userId}));
  // Only the host fetches here; the guest has done so in OnJoinedRoom.
  if (!m_Client || !m_Client->IsHost()) return;
  ShowStatus(Term("Player entered the room, fetching the robot data"));
  Service<OnlinePlay>::Get().DownloadOpponent(m_TargetJoinID, CPlayerData::m_CurrentGameMode);
}

void NetworkManager::OnPlayerLeftRoom(const std::string& /*userId*/) {
  OnPeerGone();
}

void NetworkManager::OnPeerGone() {
  Log::Info("The other player has left the room");
  // Cleared before the check for quitting, so it happens either way. With both this and the online
  // flag down, a disconnection reported afterwards does not come here a second time.
  m_IsInRoom = false;
  ClearOnlineFlags();
  // A game that is quitting has closed the connection itself, and has no menu to go back to.
  if (IsQuitting()) return;
  GameInstance::m_IsDisconnectedFromFriendMatch = true;
  Service<OnlinePlay>::Get().BackToMainMenu();
}

void NetworkManager::OnFriendListUpdate(const std::vector<RelayFriendInfo>& friends) {
  FriendScreenLink* screen = FriendScreenLink::Current();
  if (!screen) return;
  for (const RelayFriendInfo& info : friends) screen->OnStatusUpdate(info.userId, info.isOnline, false, {});
}

void NetworkManager::OnDisconnected(const std::string& cause) {
  Log::Warning("The relay connection was lost: {}", cause);
  // In a room, or on the way into one, the other player is as good as gone: the arena would wait for ever.
  if (m_IsInRoom || GameInstance::m_IsOnlinePlay) OnPeerGone();
}

void NetworkManager::CFabEvent_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*evt*/) {
  StartPhoton();
}

void NetworkManager::CFabEvent_OnGetChampionshipLeagueUserRobotDataSuccess(
    const CFabEvent_GetChampionshipLeagueUserRobotDataSuccess& evt) {
  // The event also serves fights that are not online. Without this check, loading a league
  // opponent could announce this player as ready.
  if (evt.m_FighterDataType != EUGFighterDataType::ONLINEMATCH) return;
  if (!evt.m_IsSuccess) {
    ShowStatus(Term("Cannot find user robot data, leaving room"));
    // LeaveRoom queues the lobby's event with m_LeftRoom set, so the lobby resets and does not
    // count this player as ready.
    return LeaveRoom();
  }
  ShowStatus(Term("Robot data loaded successfully. Waiting opponent to get ready"));
  CEventManager::QueueEvent(CFabEvent_OnlinePlayerJoinedLobbySuccess{.m_JoinRoomSuccess = true, .m_LeftRoom = false});
}

void NetworkManager::CFabEvent_OnGetUGLeagueUserRobotDataSuccess(const CFabEvent_GetUGLeagueUserRobotDataSuccess& evt) {
  // Both modes report the same two facts, so the other handler does the work. The braces fill its
  // event in order: success first, then the kind of fight.
  CFabEvent_OnGetChampionshipLeagueUserRobotDataSuccess({evt.m_IsSuccess, evt.m_FighterDataType});
}

}  // namespace clank
