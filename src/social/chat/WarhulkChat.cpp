/*
 * Runs the game's chat connection and turns private messages into calls on the friend screen. The
 * event for finished data loading starts Connect, Update then gives the client its turn, and the
 * client reports back through the listener methods. Invitations, cancellations and refusals travel
 * as fixed texts, which OnPrivateMessage matches and passes to the registered FriendScreenLink.
 * Friend registrations are dropped while m_IsConnected is false, and OnConnected sends the
 * screen's whole list instead.
 */
#include "social/chat/WarhulkChat.h"

#include <algorithm>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Log.h"
#include "platform/realtime/Realtime.h"
#include "platform/settings/Settings.h"
#include "social/friends/FriendScreenLink.h"

namespace clank {
namespace {

constexpr const char* kAppVersion = "1.0";
// These texts are all that two games exchange about a fight. The receiver compares the complete
// message, so both sides must hold exactly the same words, and a changed text is no longer
// recognized by a game with the old one.
constexpr const char* kInvite = "0102OnlineBattle";
constexpr const char* kInviteUG = "0102OnlineBattleUG";
constexpr const char* kCancel = "0102OnlineBattleCancel";
constexpr const char* kCancelUG = "0102OnlineBattleUGCancel";
constexpr const char* kDeclined = "0102OnlineBattleDeclined";

bool IsUndergroundNow() {
  return CPlayerData::m_CurrentGameMode == EGameMode::UG;
}

/// Whether the sender is one of the confirmed friends at the last fetch.
bool IsKnown(const FriendScreenLink& screen, const std::string& sender) {
  return std::ranges::find(screen.FriendIDs(), sender) != screen.FriendIDs().end();
}

}  // namespace

void WarhulkChat::Connect() {
  if (!Session::PlayerLoginIsValid() || Session::m_SessionTicket.empty()) return;
  // A client that is still connecting counts as up, so a repeated call with the same ticket leaves
  // it alone. With a different ticket the old client is dropped and a new one made.
  const bool isUp = m_ChatClient && m_ChatClient->State() != EChatState::Disconnected;
  if (isUp && m_Ticket == Session::m_SessionTicket) return;
  // One connection at a time: the server would take a second one for the first anyway.
  if (m_ChatClient) m_ChatClient->Disconnect();
  // Cleared at once, without waiting for the old client's callback, so that friend calls are held
  // back until the new client reports its connection.
  m_IsConnected = false;
  m_Ticket = Session::m_SessionTicket;
  m_ChatClient = Realtime::MakeChat(*this);
  m_ChatClient->Connect(Settings::Get("chatAppId"), kAppVersion, m_Ticket);
  Log::Info("Connecting as: {}", Session::m_PlayerPlayFabID);
}

void WarhulkChat::InviteUserToOnlineBattle(const std::string& targetID) {
  // The receiver learns the mode from the text alone, so it is chosen here from the mode the
  // sender is in at this moment.
  if (m_ChatClient) m_ChatClient->SendPrivateMessage(targetID, std::string(IsUndergroundNow() ? kInviteUG : kInvite));
}

void WarhulkChat::CancelUserOnlineBattle(const std::string& targetID) {
  if (m_ChatClient) m_ChatClient->SendPrivateMessage(targetID, std::string(IsUndergroundNow() ? kCancelUG : kCancel));
}

void WarhulkChat::DeclineUserOnlineBattle(const std::string& targetID) {
  // One text serves both modes: the receiving screen is told only who declined.
  if (m_ChatClient) m_ChatClient->SendPrivateMessage(targetID, std::string(kDeclined));
}

void WarhulkChat::AddFriend(const std::string& friendID) {
  if (!friendID.empty()) AddFriends({friendID});
}

void WarhulkChat::AddFriends(const std::vector<std::string>& friendList) {
  // A list given too early is not kept for later. That loses nothing the screen knows of, as
  // OnConnected registers its friends afresh.
  if (m_ChatClient && m_IsConnected && !friendList.empty()) m_ChatClient->AddFriends(friendList);
}

void WarhulkChat::RemoveFriend(const std::string& friendID) {
  if (m_ChatClient && m_IsConnected && !friendID.empty()) RemoveFriends({friendID});
}

void WarhulkChat::RemoveFriends(const std::vector<std::string>& friendList) {
  if (m_ChatClient && m_IsConnected && !friendList.empty()) m_ChatClient->RemoveFriends(friendList);
}

void WarhulkChat::Awake() {
  // An instance that is not the one kept must not go on to listen for the event.
  if (!KeepFirstInstance()) return;
  ListenWhileEnabled(&WarhulkChat::CFabEvent_OnFinishPlayfabDataLoading);
}

void WarhulkChat::OnEnable() {
  if (Settings::Get("chatAppId").empty()) Log::Error("The chat's application id is not set");
}

void WarhulkChat::OnDisable() {}

void WarhulkChat::Update() {
  if (m_ChatClient) m_ChatClient->Service();
}

void WarhulkChat::OnDestroy() {
  if (m_ChatClient) m_ChatClient->Disconnect();
}

void WarhulkChat::OnApplicationQuit() {
  if (m_ChatClient) m_ChatClient->Disconnect();
  CSingleton::OnApplicationQuit();
}

void WarhulkChat::OnConnected() {
  // Set before the friends are added, because AddFriends drops its list while this is false.
  m_IsConnected = true;
  // Without a registered screen there is no list to send, and the connection carries on with the
  // player's own status only.
  if (const FriendScreenLink* screen = FriendScreenLink::Current()) AddFriends(screen->FriendIDs());
  m_ChatClient->SetOnlineStatus(ChatStatus::kOnline);
}

void WarhulkChat::OnDisconnected() {
  m_IsConnected = false;
  if (m_ChatClient) m_ChatClient->SetOnlineStatus(ChatStatus::kOffline);
}

void WarhulkChat::OnPrivateMessage(const std::string& sender, const ChatMessage& message,
                                   const std::string& channelName) {
  // A chat message can hold something other than text. The pointer is then null, and the message
  // is only logged below.
  const std::string* text = std::get_if<std::string>(&message);
  FriendScreenLink* screen = FriendScreenLink::Current();
  // A private message comes back to its sender too.
  if (!text || !screen || sender == Session::m_PlayerPlayFabID) {
    return Log::Info("Private message on {}", channelName);
  }
  if (*text == kInvite || *text == kInviteUG) {
    // An invitation from someone who is not a friend at the last fetch has no name to show, and no business here.
    if (!IsKnown(*screen, sender)) return Log::Warning("Invitation from {}, who is no friend, dropped", sender);
    return screen->OnReceivedOnlineBattleInvite(sender, *text == kInvite ? EGameMode::BASE : EGameMode::UG);
  }
  if (*text == kCancel) return screen->OnCancelOnlineBattleByHost(sender, EGameMode::BASE);
  if (*text == kCancelUG) return screen->OnCancelOnlineBattleByHost(sender, EGameMode::UG);
  if (*text == kDeclined) return screen->OnDeclinedOnlineBattleByClient(sender);
  // A text that matches none of the fixed ones ends here and does not reach the screen.
  Log::Info("Private message on {}", channelName);
}

void WarhulkChat::OnStatusUpdate(const std::string& user, int status, bool /*gotMessage*/, const std::string& message) {
  // A status goes no further than the log; the friend screen is not told of it from here.
  Log::Warning("status: {} is {}. Msg:{}", user, status, message);
}

void WarhulkChat::DebugReturn(EChatLogLevel level, const std::string& message) {
  // The chat's troubles are the network's, not the game's: they are worth a warning.
  if (level != EChatLogLevel::Info) return Log::Warning("Chat: {}", message);
  Log::Info("{}", message);
}

void WarhulkChat::CFabEvent_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*evt*/) {
  // This may run more than once in a session: Connect returns early while the client is up with
  // the current ticket.
  Connect();
}

}  // namespace clank
