/*
 * Refills the overview from the profile each time it opens, before the group is shown. Cards are
 * made for the slots on the first pass and reused afterwards.
 */
#include "garage/info/AllPartInfoUI_Screen.h"

#include "core/profile/CPlayerData.h"
#include "engine/base/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/sound/SoundManager.h"
#include "garage/cards/PartUI.h"
#include "garage/slots/EquipSlots.h"

namespace clank {
namespace {

constexpr int kFirstTutorialStep = 9;

}  // namespace

void AllPartInfoUI_Screen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_ScreenGroup->SetActive(false);
  Find<Button>("close")->OnClick(this, &AllPartInfoUI_Screen::CloseScreen);
}

void AllPartInfoUI_Screen::OpenScreen() {
  // At step 8 the call returns without a sound; from step 9 on the overview opens.
  if (CPlayerData::m_TutorialIndex < kFirstTutorialStep) return;
  EvaluatePartUI();
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
}

void AllPartInfoUI_Screen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

void AllPartInfoUI_Screen::EvaluatePartUI() {
  const EGameMode mode = CPlayerData::m_CurrentGameMode;
  Find<Label>("title")->SetText(CPlayerData::m_RobotName);
  Find<Label>("pilotName")->SetText(CPlayerData::m_PlayerName);
  // The totals are copied as text, so a later change shows only after this method runs again.
  for (const Ref<Label>& source : mode == EGameMode::UG ? m_FollowUGParentUI : m_FollowParentUI)
    Find<Label>(source->Node().Name())->SetText(source->Text());

  for (std::size_t i = 0; i < kEquipSlots.size(); ++i) {
    // True only while slot i has no card yet, so cards are added in slot order and the two indices
    // keep matching.
    if (i == m_PartUIList.size()) {
      GameObject& place = *Find(EnumName(kEquipSlots[i].name));
      m_PartUIList.emplace_back(PartUI::Attach(Layout::Load(place, "garage/cards/PartUI_Button"), false));
    }
    const PartPtr& part = CPlayerData::GetPlayerCurrentMachineRef(mode).*kEquipSlots[i].part;
    m_PartUIList[i]->SetEmptyPart(!IsRealPart(part));
    // An empty slot skips Init, since there is no part to read, and shows "emptyPart" instead. The
    // empty owner makes the card ignore presses.
    if (IsRealPart(part)) m_PartUIList[i]->Init(part, {});
  }
}

}  // namespace clank
