/*
 * Takes a new pilot name through a check, a request to the server and its answer. OnNameTyped
 * checks the text, shows the updating marker, keeps the name in m_UpdatedName and sends it.
 * CFab_UpdateDisplayNameStatus hides the marker and, on success, writes the kept name to the
 * profile. The marker doubles as the state: while it is active the edit button does nothing, and
 * without it an answer is ignored.
 */
#include "garage/names/PlayerRenameUI.h"

#include "backend/account/Account.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "protocol/rules/Text.h"

namespace clank {
namespace {

constexpr int kMinLength = 3;
/// What a new profile holds until the player chooses a name. The field shows it empty, with its hint.
constexpr std::string_view kUnchosenName = "PlayerName";

// Applied wherever the name reaches the label, so the placeholder itself is never displayed.
std::string Shown(const std::string& name) {
  return name == kUnchosenName ? std::string() : name;
}

}  // namespace

void PlayerRenameUI::Awake() {
  NameInput::Awake();
  m_NameText = Find<Label>("pilotName");
  m_ErrorText = Find<Label>("nameError");
  m_UpdatingText = Find("updating");
  ListenWhileEnabled(&PlayerRenameUI::CPlayer_GameDataFinishLoaded);
  ListenWhileEnabled(&PlayerRenameUI::CPlayer_UpdateText);
  ListenWhileEnabled(&PlayerRenameUI::CFab_UpdateDisplayNameStatus);
}

void PlayerRenameUI::OnEnable() {
  m_NameText->SetText(Shown(CPlayerData::PlayerName()));
  m_ErrorText->Node().SetActive(false);
  m_UpdatingText->SetActive(false);
}

void PlayerRenameUI::CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  m_NameText->SetText(Shown(CPlayerData::PlayerName()));
}

void PlayerRenameUI::CPlayer_UpdateText(const CEventPlayer_UpdateText& event) {
  if (event.m_TextType == ETextType::PlayerName) m_NameText->SetText(Shown(event.m_Text));
}

void PlayerRenameUI::OnEditNameButtonPress() {
  // No rename starts while an answer is pending, or while a newsletter subscriber has yet to claim
  // the gem reward.
  const bool awaitsNewsletterReward = CPlayerData::m_SubscribedEmail && !CPlayerData::m_ClaimedNewsletterGemReward;
  if (m_UpdatingText->IsActive() || awaitsNewsletterReward) return;
  m_ErrorText->Node().SetActive(false);
  NameInput::OnEditNameButtonPress();
}

void PlayerRenameUI::OnNameTyped(const std::string& name) {
  // Trimming serves this test alone; a name that passes is sent as typed.
  if (Trim(name).empty()) {
    ShowError("Name can't be empty");
  } else if (!protocol::IsPlainText(name, kMinLength, kMaxLength)) {
    ShowError("Name is too short");
  } else if (Session::PlayerLoginIsValid()) {  // Signed out, no answer would ever come.
    m_UpdatingText->SetActive(true);
    m_UpdatedName = name;
    Account::UpdateUserDisplayName(name);
  }
}

void PlayerRenameUI::CFab_UpdateDisplayNameStatus(const CFabEvent_UpdateDisplayNameStatus& event) {
  if (!m_UpdatingText->IsActive()) return;
  m_UpdatingText->SetActive(false);
  // The label is not set here; CPlayer_UpdateText does that when a PlayerName text event arrives.
  if (event.m_IsSuccess) CPlayerData::SetPlayerName(m_UpdatedName);
}

void PlayerRenameUI::ShowError(const char* term) const {
  m_ErrorText->SetTerm(term);
  m_ErrorText->Node().SetActive(true);
}

}  // namespace clank
