/*
 * Keeps the friend list, the received friend requests and the queue of fight invitations, and
 * shows them. Button handlers, backend events and calls through FriendScreenLink change these
 * lists, after which EvaluateScreenUIData redraws the current page or the next prompt is opened.
 * Local changes are shown at once, and the next fetched list replaces them. Requests and
 * invitations are prompted one at a time from the front of their lists. The invitation queue is
 * two vectors, senders and game modes, which must stay the same length and in the same order.
 */
#include "frontend/friends/FriendScreenUI.h"

#include <algorithm>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/friends/FriendUI.h"
#include "frontend/sound/SoundManager.h"
#include "social/chat/WarhulkChat.h"
#include "social/friends/PlayFabFriendGroup.h"
#include "social/relay/NetworkManager.h"

namespace clank {
namespace {

// Screen parts that are not assigned are skipped, here and in the two helpers below.
void Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

bool IsShown(const Ref<GameObject>& object) {
  return object && object->IsActive();
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

Ref<WarhulkChat> Chat() {
  return WarhulkChat::Instance();
}

}  // namespace

void FriendScreenUI::Awake() {
  FriendScreenLink::Register(this);
  ListenWhileEnabled(&FriendScreenUI::CFab_OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&FriendScreenUI::CFab_OnGetFriendListSuccess);
  ListenWhileEnabled(&FriendScreenUI::CFab_OnAddFriendSuccess);
  ListenWhileEnabled(&FriendScreenUI::CFab_OnDisplayError);
  ListenWhileEnabled(&FriendScreenUI::CPlayer_OnlinePlayerJoinedLobbySuccess);
}

void FriendScreenUI::Start() {
  if (const Ref<NetworkManager> relay = NetworkManager::Instance()) relay->m_ConnectionText = m_ConnectionText;
  // The flag is cleared as it is read, so one lost connection is reported once.
  if (std::exchange(GameInstance::m_IsDisconnectedFromFriendMatch, false)) Show(m_FriendFightDisconnectedScreen, true);
}

void FriendScreenUI::OnDestroy() {
  FriendScreenLink::Unregister(this);
}

// The list

void FriendScreenUI::OpenScreen() {
  m_CurrentPageIndex = 0;
  // m_LastOpenTime is set by a fetch, not by opening. After a fetch at 100 s, opening at 350 s
  // redraws the list at hand, and opening at 401 s fetches again. A signed-out player gets the
  // list at hand whatever its age.
  if (CGameManager::m_TotalGameSceneTime - m_LastOpenTime > kRefetchSeconds && Session::PlayerLoginIsValid()) {
    GetFriendListFromServer();
  } else {
    EvaluateScreenUIData();
  }
  SoundManager::PlayAudio("SFX_UIChime4");
  Show(m_ScreenGroup, true);
  GameInstance::m_MainMenuIsActive = false;
}

void FriendScreenUI::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_ScreenGroup, false);
  GameInstance::m_MainMenuIsActive = true;
}

void FriendScreenUI::GetFriendListFromServer() {
  // Signed out, nothing would answer, and the screen would stay locked.
  if (m_IsGettingFriendListFromServer || !Session::PlayerLoginIsValid()) return;
  m_LastOpenTime = CGameManager::m_TotalGameSceneTime;
  Show(m_LoadingScreen, true);
  // Set before the request goes out, so that its answer or error finds the fetch marked as
  // running. Until EndFetch the flag also holds back paging and a second fetch.
  m_IsGettingFriendListFromServer = true;
  // The timer carries the number of its own fetch, by which it later tells whether that fetch is
  // still the latest.
  StartStep(EndFetchAfterTimeout(++m_Fetch));
  PlayFabFriendGroup::GetFriendsList();
}

// Success, error and timeout all end here. It neither stops the timer nor cancels the request, so
// an answer that comes after the timeout still fills the list.
void FriendScreenUI::EndFetch() {
  m_IsGettingFriendListFromServer = false;
  Show(m_LoadingScreen, false);
}

TimedStep FriendScreenUI::EndFetchAfterTimeout(int fetch) {
  co_await Wait(kFetchTimeoutSeconds);
  // If fetch 3 is answered after 2 s and fetch 4 starts at 10 s, the timer of fetch 3 wakes at 20
  // s, finds m_Fetch at 4 and leaves the newer fetch alone.
  if (fetch == m_Fetch && m_IsGettingFriendListFromServer) EndFetch();
}

void FriendScreenUI::CFab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  GetFriendListFromServer();
}

// A failed fetch says so only through the error, which any failed friend call sends.
void FriendScreenUI::CFab_OnDisplayError(const CFabEvent_DisplayError& /*event*/) {
  // An error from some other call during a fetch merely lifts the loading screen early; the list
  // is still taken in when it arrives.
  if (m_IsGettingFriendListFromServer) EndFetch();
}

// Builds the lists anew from the answer, which also discards entries that were added locally. The
// tag decides where an entry goes: sent requests and confirmed friends share the visible list,
// while received requests wait in their own. An entry with none of the three tags is left out. New
// records start offline, whatever was known before.
void FriendScreenUI::CFab_OnGetFriendListSuccess(const CFabEvent_GetFriendListSuccess& event) {
  EndFetch();
  m_FriendIDList.clear();
  m_FriendDataList.clear();
  m_InviteReceivedFriendDataList.clear();
  for (const protocol::FriendInfo& entry : event.m_Result.Friends) {
    FriendData record{.id = entry.FriendPlayFabId, .name = entry.TitleDisplayName};
    for (const std::string& tag : entry.Tags) {
      if (tag == "Requestee") {
        record.state = FriendData::kRequestSent;
        m_FriendDataList.push_back(record);
      } else if (tag == "Requester") {
        record.state = FriendData::kRequestReceived;
        m_InviteReceivedFriendDataList.push_back(record);
      } else if (tag == "Confirmed") {
        record.state = FriendData::kConfirmed;
        m_FriendDataList.push_back(record);
        m_FriendIDList.push_back(record.id);
      }
    }
  }
  if (const Ref<GameInstance> instance = GameInstance::Instance()) instance->m_FriendIDList = m_FriendIDList;
  // Only confirmed friends are passed to the chat, and an empty list is not passed at all.
  if (!m_FriendIDList.empty() && Chat()) Chat()->AddFriends(m_FriendIDList);
  EvaluateScreenUIData();
}

// Redraws the page from the lists at hand without fetching them. With 7 entries, m_MaxPageIndex is
// 7 / 5 = 1; page 1 then shows entries 5 and 6 in its first two rows and hides the other three.
void FriendScreenUI::EvaluateScreenUIData() {
  NetworkManager::GetFriendOnlineStatus();
  const int count = static_cast<int>(m_FriendDataList.size());
  m_MaxPageIndex = count / kRowsPerPage;
  // The list may have become shorter since the last redraw, so the page is pulled back to one that
  // exists.
  m_CurrentPageIndex = std::min(m_CurrentPageIndex, m_MaxPageIndex);
  if (m_PreviousButton) m_PreviousButton->SetInteractable(m_CurrentPageIndex > 0);
  if (m_NextButton) m_NextButton->SetInteractable(count >= kRowsPerPage && m_CurrentPageIndex != m_MaxPageIndex);
  SetText(m_PageText, std::to_string(m_CurrentPageIndex + 1) + " / " + std::to_string(m_MaxPageIndex + 1));
  // The note that a request was sent lasts until the next redraw.
  Show(m_FriendRequestSentText, false);
  Show(m_EmptyListText, count == 0);
  for (int row = 0; row < kRowsPerPage; ++row) {
    const Ref<FriendUI>& friendUI = m_FriendUIList[static_cast<std::size_t>(row)];
    if (!friendUI) continue;
    const int index = m_CurrentPageIndex * kRowsPerPage + row;
    friendUI->Node().SetActive(index < count);
    if (index >= count) continue;
    const FriendData& entry = m_FriendDataList[static_cast<std::size_t>(index)];
    // The row is given its index in the whole list, not on the page: row 2 of page 1 is entry 7.
    // The handlers that take an index look it up in m_FriendDataList in the same way.
    friendUI->SetDisplayName(index, entry.name);
    friendUI->SetFriendInviteState(entry.state);
    friendUI->SetFriendOnlineState(entry.isOnline);
  }
  // A request that is still unanswered is therefore prompted again at each redraw, page changes
  // included.
  EvaluateFriendInviteReceived();
}

void FriendScreenUI::OnPressNextPage() {
  // During a fetch the pages stay put, since the list under them is about to be replaced.
  if (m_IsGettingFriendListFromServer || m_CurrentPageIndex >= m_MaxPageIndex) return;
  SoundManager::PlayAudio("SFX_UIChime3");
  ++m_CurrentPageIndex;
  EvaluateScreenUIData();
}

void FriendScreenUI::OnPressPreviousPage() {
  if (m_IsGettingFriendListFromServer || m_CurrentPageIndex <= 0) return;
  SoundManager::PlayAudio("SFX_UIChime3");
  --m_CurrentPageIndex;
  EvaluateScreenUIData();
}

// Updates the record first, then the row if it is on the current page. Entry 7 is row 2 on page 1;
// seen from page 0 it is row 7, so only the record changes and the row is filled in when that page
// is drawn. A full redraw would ask for the online status again. Users who are not in the list are
// ignored.
void FriendScreenUI::OnStatusUpdate(const std::string& user, bool isOnline, bool /*gotMessage*/,
                                    const std::string& message) {
  Log::Warning("status: {} is {}. Msg:{}", user, isOnline, message);
  const auto found = std::ranges::find(m_FriendDataList, user, &FriendData::id);
  if (found == m_FriendDataList.end()) return;
  found->isOnline = isOnline;
  const int row = static_cast<int>(found - m_FriendDataList.begin()) - m_CurrentPageIndex * kRowsPerPage;
  if (row >= 0 && row < kRowsPerPage && m_FriendUIList[static_cast<std::size_t>(row)]) {
    m_FriendUIList[static_cast<std::size_t>(row)]->SetFriendOnlineState(isOnline);
  }
}

// An empty id stands for no pilot found, and OnPressAddFriendButton then sends nothing.
void FriendScreenUI::UpdateFriendSearchText(const std::string& name, const std::string& playfabID) {
  m_CurrentSearchFriendName = name;
  m_CurrentSearchFriendID = playfabID;
}

// Adding, confirming and removing go through here, so that each change is requested from both
// sides of the friendship.
void FriendScreenUI::SendBothWays(PairCall call, const std::string& other) {
  call(Session::m_PlayerPlayFabID, other);
  call(other, Session::m_PlayerPlayFabID);
}

void FriendScreenUI::OnPressAddFriendButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  // Nobody found yet, or only the player himself: there is nobody to ask.
  if (m_CurrentSearchFriendID.empty() || m_CurrentSearchFriendID == Session::m_PlayerPlayFabID) return;
  SendBothWays(&PlayFabFriendGroup::AddFriendServerCall, m_CurrentSearchFriendID);
  // The request appears in the list at once, without waiting for the server's answer.
  m_FriendDataList.push_back({m_CurrentSearchFriendID, m_CurrentSearchFriendName, FriendData::kRequestSent});
  EvaluateScreenUIData();
}

void FriendScreenUI::CFab_OnAddFriendSuccess(const CFabEvent_AddFriendSuccess& event) {
  // Without the first check, an event with no id would match an empty search.
  if (!event.m_PlayFabID.empty() && event.m_PlayFabID == m_CurrentSearchFriendID) {
    Show(m_FriendRequestSentText, true);
  }
}

// Leaves the request at the front of its list; AnswerFirstFriendInvite takes it out once the
// player has answered. Until then the accept and reject handlers rely on the front being the one
// on show.
bool FriendScreenUI::EvaluateFriendInviteReceived() {
  if (m_InviteReceivedFriendDataList.empty()) return false;
  const FriendData& first = m_InviteReceivedFriendDataList.front();
  m_PendingFriendInviteConfirmID = first.id;
  OpenFriendInviteScreen(first.name);
  return true;
}

void FriendScreenUI::OpenFriendInviteScreen(const std::string& invitedFriendName) {
  SoundManager::PlayAudio("SFX_UIChime4");
  SetText(m_FriendInviteNameText, invitedFriendName);
  Show(m_FriendInviteScreen, true);
}

// The list must not be empty, which both callers check. The friend list is redrawn only after the
// last request, so friends accepted in a row appear together.
void FriendScreenUI::AnswerFirstFriendInvite() {
  m_InviteReceivedFriendDataList.erase(m_InviteReceivedFriendDataList.begin());
  if (!EvaluateFriendInviteReceived()) EvaluateScreenUIData();
}

void FriendScreenUI::OnPressAcceptFriendInviteButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Show(m_FriendInviteScreen, false);
  if (m_InviteReceivedFriendDataList.empty()) return;
  const FriendData requester = m_InviteReceivedFriendDataList.front();
  // Tags the friendship from both sides; the request then moves from the received list to the
  // visible one as confirmed.
  SendBothWays(&PlayFabFriendGroup::SetFriendTagServerCall, requester.id);
  m_FriendDataList.push_back({requester.id, requester.name, FriendData::kConfirmed});
  if (Chat()) Chat()->AddFriend(requester.id);
  AnswerFirstFriendInvite();
}

void FriendScreenUI::OnPressRejectFriendInviteButton() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_FriendInviteScreen, false);
  if (m_InviteReceivedFriendDataList.empty()) return;
  SendBothWays(&PlayFabFriendGroup::RemoveFriendServerCall, m_InviteReceivedFriendDataList.front().id);
  AnswerFirstFriendInvite();
}

// Closing the prompt counts as an answer: the request is rejected on the server and the next one
// comes up.
void FriendScreenUI::CloseFriendInviteScreen() {
  OnPressRejectFriendInviteButton();
}

void FriendScreenUI::OnPressRemoveFriendButton(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (index < 0 || index >= static_cast<int>(m_FriendDataList.size())) return;
  SetText(m_FriendDeleteNameText, m_FriendDataList[static_cast<std::size_t>(index)].name);
  // Nothing is removed yet; the index waits here for OnPressConfirmFriendRemove.
  m_CurrentFriendDeleteIndex = index;
  Show(m_DeleteFriendPromptScreen, true);
}

void FriendScreenUI::OnPressConfirmFriendRemove() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Show(m_DeleteFriendPromptScreen, false);
  // Resetting the index makes a second press do nothing. The range is checked again because a
  // fetch may have shortened the list while the prompt was open.
  const int index = std::exchange(m_CurrentFriendDeleteIndex, -1);
  if (index < 0 || index >= static_cast<int>(m_FriendDataList.size())) return;
  const std::string id = m_FriendDataList[static_cast<std::size_t>(index)].id;
  SendBothWays(&PlayFabFriendGroup::RemoveFriendServerCall, id);
  if (Chat()) Chat()->RemoveFriend(id);
  m_FriendDataList.erase(m_FriendDataList.begin() + index);
  EvaluateScreenUIData();
}

// The stored index can stay, as the next press on a remove button overwrites it.
void FriendScreenUI::OnPressCancelFriendRemove() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_DeleteFriendPromptScreen, false);
}

void FriendScreenUI::OnPressBlockFriendButton(int /*index*/) {
  SoundManager::PlayAudio("SFX_UIChime3");
}

// Fights between friends

void FriendScreenUI::OnPressInviteFightFriendButton(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (index < 0 || index >= static_cast<int>(m_FriendDataList.size())) return;
  const FriendData& friendData = m_FriendDataList[static_cast<std::size_t>(index)];
  // An offline friend could not answer, so no room is opened.
  if (!friendData.isOnline) return;
  SetText(m_FightWaitResponsePlayerNameText, friendData.name);
  // Kept after the press because a decline is compared with it and a cancellation is sent to it.
  m_CurrentFightInvitedPlayerID = friendData.id;
  if (const Ref<NetworkManager> relay = NetworkManager::Instance()) relay->CreateRoom(friendData.id);
  Show(m_FightWaitResponseScreen, true);
}

// Giving up the wait takes two steps: the friend is told that the invitation is withdrawn, and the
// room opened for the fight is left.
void FriendScreenUI::OnPressCloseFightWaitResponseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  if (Chat()) Chat()->CancelUserOnlineBattle(m_CurrentFightInvitedPlayerID);
  NetworkManager::LeaveRoom();
  Show(m_FightWaitResponseScreen, false);
}

// A decline names no room. Only the friend who is being waited for ends the wait: any other, or a late one, would make
// the player leave a room that has nothing to do with it.
void FriendScreenUI::OnDeclinedOnlineBattleByClient(const std::string& senderID) {
  // The id is not cleared when a wait ends, so the visible screen is what tells that one is still
  // going on.
  if (senderID != m_CurrentFightInvitedPlayerID || !IsShown(m_FightWaitResponseScreen)) return;
  SoundManager::PlayAudio("SFX_Collect");
  NetworkManager::LeaveRoom();
  Show(m_FightWaitResponseScreen, false);
}

void FriendScreenUI::CPlayer_OnlinePlayerJoinedLobbySuccess(const CFabEvent_OnlinePlayerJoinedLobbySuccess& event) {
  // Reaching the lobby without having left a room says nothing about the wait, so the screen then
  // stays.
  if (event.m_LeftRoom) Show(m_FightWaitResponseScreen, false);
}

void FriendScreenUI::OnReceivedOnlineBattleInvite(const std::string& senderID, EGameMode gameMode) {
  if (gameMode == EGameMode::UG && !CPlayerData::m_HasUnlockedUGMode) {
    Log::Info("An invitation to the underground from {} was dropped, as it is not open here yet", senderID);
    return;
  }
  // Both vectors grow together, since an invitation's mode is found by the position of its sender.
  // While another invitation is on show, the new one just queues.
  m_FightInviteReceivedPlayerIDList.push_back(senderID);
  m_FightInviteReceivedGameModeList.push_back(gameMode);
  if (!m_IsWaitingFightInviteResponse) EvaluateNextFightInvite();
}

// An invitation from somebody who is no friend in the list has no name to show, and nobody to answer to.
void FriendScreenUI::DropUnknownFightInvites() {
  // Being in m_FriendDataList is not enough, as it also holds requests the player has sent.
  const auto isFriend = [this](const std::string& id) {
    return std::ranges::any_of(m_FriendDataList, [&id](const FriendData& entry) {
      return entry.id == id && entry.state == FriendData::kConfirmed;
    });
  };
  // Stops at the first confirmed friend. Unknown senders behind that one stay queued until they
  // reach the front themselves.
  while (!m_FightInviteReceivedPlayerIDList.empty() && !isFriend(m_FightInviteReceivedPlayerIDList.front())) {
    m_FightInviteReceivedPlayerIDList.erase(m_FightInviteReceivedPlayerIDList.begin());
    m_FightInviteReceivedGameModeList.erase(m_FightInviteReceivedGameModeList.begin());
  }
}

// Shows the invitation at the front and gives whether there was one. It stays in the queue while
// its prompt is open, and is taken out when it is accepted, declined or withdrawn.
bool FriendScreenUI::EvaluateNextFightInvite() {
  Show(m_FriendFightLoadingScreen, false);
  DropUnknownFightInvites();
  if (m_FightInviteReceivedPlayerIDList.empty()) return false;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_CurrentFightInviteReceivedPlayerID = m_FightInviteReceivedPlayerIDList.front();
  // The search cannot miss, because DropUnknownFightInvites has just left a confirmed friend at
  // the front.
  m_CurrentFightInviteReceivedPlayerName =
      std::ranges::find(m_FriendDataList, m_CurrentFightInviteReceivedPlayerID, &FriendData::id)->name;
  SetText(m_ReceivedFightInvitePlayerNameText, m_CurrentFightInviteReceivedPlayerName);
  SetText(m_FriendFightLoadingPlayerNameText, m_CurrentFightInviteReceivedPlayerName);
  Show(m_ReceivedFightInviteScreen, true);
  // Holds back later invitations, which would otherwise replace the prompt on show.
  m_IsWaitingFightInviteResponse = true;
  return true;
}

void FriendScreenUI::OnPressAcceptFightInviteScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_IsWaitingFightInviteResponse = false;
  Show(m_ReceivedFightInviteScreen, false);
  Show(m_FriendFightLoadingScreen, true);
  const auto found = std::ranges::find(m_FightInviteReceivedPlayerIDList, m_CurrentFightInviteReceivedPlayerID);
  if (found == m_FightInviteReceivedPlayerIDList.end()) return;
  // Kept as a number because erasing from the sender list invalidates `found`, while the mode list
  // still has to lose the same position.
  const auto index = found - m_FightInviteReceivedPlayerIDList.begin();
  const EGameMode mode = m_FightInviteReceivedGameModeList[static_cast<std::size_t>(index)];
  // The menus change to the mode of the invitation before the room is joined, and only if they are
  // not in it already.
  if (const Ref<CGameMode> menus = CGameMode::Instance()) {
    if (mode == EGameMode::UG && CPlayerData::m_CurrentGameMode != EGameMode::UG) menus->SetUGGameMode();
    if (mode == EGameMode::BASE && CPlayerData::m_CurrentGameMode != EGameMode::BASE) menus->SetBaseGameMode();
  }
  m_FightInviteReceivedPlayerIDList.erase(found);
  m_FightInviteReceivedGameModeList.erase(m_FightInviteReceivedGameModeList.begin() + index);
  if (const Ref<NetworkManager> relay = NetworkManager::Instance())
    relay->JoinRoom(m_CurrentFightInviteReceivedPlayerID);
}

// Takes out the oldest invitation of this sender and leaves any later ones: senders A, B, A become
// B, A, and modes BASE, UG, BASE become UG, BASE. The mode goes first, while `found` still gives
// the position. An unknown sender changes nothing.
void FriendScreenUI::RemoveFirstFightInvite(const std::string& senderID) {
  const auto found = std::ranges::find(m_FightInviteReceivedPlayerIDList, senderID);
  if (found == m_FightInviteReceivedPlayerIDList.end()) return;
  m_FightInviteReceivedGameModeList.erase(m_FightInviteReceivedGameModeList.begin() +
                                          (found - m_FightInviteReceivedPlayerIDList.begin()));
  m_FightInviteReceivedPlayerIDList.erase(found);
}

// Declines the invitation on show, takes it out of the queue and moves on to the next. The flag is
// lowered first, and EvaluateNextFightInvite raises it again if another invitation is waiting.
void FriendScreenUI::OnPressCloseFightInviteScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_IsWaitingFightInviteResponse = false;
  Show(m_ReceivedFightInviteScreen, false);
  Show(m_FriendFightLoadingScreen, false);
  if (Chat()) Chat()->DeclineUserOnlineBattle(m_CurrentFightInviteReceivedPlayerID);
  RemoveFirstFightInvite(m_CurrentFightInviteReceivedPlayerID);
  EvaluateNextFightInvite();
}

// The host has withdrawn the invitation. If its prompt is open, it closes the way a decline does,
// which also brings up the next one. If it was still waiting in the queue, it disappears unseen.
// If it was already accepted, its entry is gone and the loading screen is what closes.
void FriendScreenUI::OnCancelOnlineBattleByHost(const std::string& senderID, EGameMode /*gameMode*/) {
  RemoveFirstFightInvite(senderID);
  Show(m_FriendFightLoadingScreen, false);
  if (m_CurrentFightInviteReceivedPlayerID == senderID && m_IsWaitingFightInviteResponse) {
    OnPressCloseFightInviteScreen();
  }
}

void FriendScreenUI::OnPressCloseFriendFightDisconnectScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_FriendFightDisconnectedScreen, false);
}

}  // namespace clank
