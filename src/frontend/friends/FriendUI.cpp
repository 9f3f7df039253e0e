/*
 * Fills one row of the friend list and passes its button presses to the screen together with
 * m_Index. Link has to run first, because the setters use the references it finds.
 */
#include "frontend/friends/FriendUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/friends/FriendData.h"
#include "frontend/friends/FriendScreenUI.h"

namespace clank {

void FriendUI::Link(FriendScreenUI& screen) {
  m_FriendScreenUI = screen;
  m_NumberText = Find<Label>("number");
  m_NameText = Find<Label>("name");
  m_InviteState = Find("invitePending");
  m_OnlineState = Find("online");
  m_OfflineState = Find("offline");
  m_AttackButton = Find<Button>("fight");
  m_AttackButton->OnClick(this, &FriendUI::OnPressInviteFightFriendButton);
  Find<Button>("remove")->OnClick(this, &FriendUI::OnPressRemoveFriendButton);
}

void FriendUI::SetDisplayName(int index, const std::string& name) {
  // Shown counting from one: index 0 reads "1", while m_Index keeps the zero-based value that the
  // presses report.
  m_NumberText->SetText(std::to_string(index + 1));
  m_NameText->SetText(name);
  m_Index = index;
}

void FriendUI::SetFriendInviteState(int stateIndex) {
  if (stateIndex == FriendData::kRequestSent) {
    m_InviteState->SetActive(true);
  } else if (stateIndex == FriendData::kConfirmed) {
    m_InviteState->SetActive(false);
    // SetFriendOnlineState writes the same button, so the later of the two calls decides. It has
    // to come second for an online friend's row to offer a fight.
    m_AttackButton->SetInteractable(false);
  }
}

void FriendUI::SetFriendOnlineState(bool isOnline) {
  m_OnlineState->SetActive(isOnline);
  m_OfflineState->SetActive(!isOnline);
  m_AttackButton->SetInteractable(isOnline);
}

void FriendUI::OnPressBlockFriendButton() {
  m_FriendScreenUI->OnPressBlockFriendButton(m_Index);
}

void FriendUI::OnPressRemoveFriendButton() {
  m_FriendScreenUI->OnPressRemoveFriendButton(m_Index);
}

void FriendUI::OnPressInviteFightFriendButton() {
  m_FriendScreenUI->OnPressInviteFightFriendButton(m_Index);
}

}  // namespace clank
