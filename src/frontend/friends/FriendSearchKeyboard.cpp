/*
 * Turns a press on the search box into a keyboard request, the typed text into an account lookup,
 * and the lookup's result into either the found group or the error text. Both answers come back as
 * events, so m_WaitingInput records whether a keyboard answer belongs to this box.
 */
#include "frontend/friends/FriendSearchKeyboard.h"

#include <utility>

#include "backend/events/BackendEvents.h"
#include "core/events/InputEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/friends/FriendScreenUI.h"
#include "frontend/input/TouchKeyboardManager.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {

void FriendSearchKeyboard::Awake() {
  Find<Button>("searchBox")->OnClick(this, &FriendSearchKeyboard::OnEditFriendSearchButtonPress);
  ListenWhileEnabled(&FriendSearchKeyboard::CPlayer_WaitForKeyboardInput);
  ListenWhileEnabled(&FriendSearchKeyboard::CFab_OnFriendSearchIDResult);
}

void FriendSearchKeyboard::Start() {
  m_ErrorText->SetActive(false);
  m_SearchingText->SetActive(false);
  m_FoundGroup->SetActive(false);
}

void FriendSearchKeyboard::OnDisable() {
  // The keyboard manager is shared, so only a request that this box opened is cancelled.
  if (std::exchange(m_WaitingInput, false)) TouchKeyboardManager::CancelInput();
}

void FriendSearchKeyboard::OnEditFriendSearchButtonPress() {
  if (!TouchKeyboardManager::StartInput(kMaxLength, false, false, "Pilot name")) return;
  m_FriendRequestSentText->SetActive(false);
  m_ErrorText->SetActive(false);
  m_WaitingInput = true;
}

void FriendSearchKeyboard::CPlayer_WaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
  // The exchange clears the flag even when the text is empty, so a cancelled input ends the
  // request and starts no lookup.
  if (!std::exchange(m_WaitingInput, false) || event.m_Text.empty()) return;
  m_NameSearch = event.m_Text;
  m_SearchingText->SetActive(true);
  m_FoundGroup->SetActive(false);
  PlayFabFriendGroup::PF_GetAccountInfo(event.m_Text);
}

void FriendSearchKeyboard::CFab_OnFriendSearchIDResult(const CFabEvent_FriendSearchIDResult& event) {
  // Only a result with both fields empty counts as not found; an ID without a name still shows the
  // found group.
  if (event.m_DisplayName.empty() && event.m_PlayfabID.empty()) {
    m_FoundGroup->SetActive(false);
    m_SearchingText->SetActive(false);
    m_ErrorText->SetActive(true);
    return;
  }
  m_SearchingText->SetActive(false);
  m_FoundGroup->SetActive(true);
  m_NameText->SetText(event.m_DisplayName);
  m_FriendScreen->UpdateFriendSearchText(event.m_DisplayName, event.m_PlayfabID);
}

}  // namespace clank
