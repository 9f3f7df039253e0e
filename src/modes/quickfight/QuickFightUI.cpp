#include "modes/quickfight/QuickFightUI.h"

#include <utility>

#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"
#include "modes/opponents/OpponentChoice.h"

namespace clank {

void QuickFightUI::Awake() {
  m_NoCrateSlotScreen = Find("screenGroup");
  Find<Button>("confirm")->OnClick(this, &QuickFightUI::CloseIsCrateSlotFullScreen);
  m_NoCrateSlotScreen->SetActive(false);
}

void QuickFightUI::OnPressQuickFightButton() {
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  if (m_GameMode == EGameMode::UG ? CPlayerData::m_IsUGCrateSlotFull : CPlayerData::m_IsCrateSlotFull) {
    SoundManager::PlayAudio("SFX_UIChime4");
    GameInstance::m_MainMenuIsActive = false;
    m_NoCrateSlotScreen->SetActive(true);
    return;
  }
  // The level goes away with this screen, so one press is all it takes.
  if (std::exchange(m_IsOpeningLevel, true)) return;
  OpponentChoice::RandomizeQuickFightOpponent();
  SoundManager::PlayAudio("SFX_UIChime");
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{m_LevelName});
}

void QuickFightUI::CloseIsCrateSlotFullScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  GameInstance::m_MainMenuIsActive = true;
  m_NoCrateSlotScreen->SetActive(false);
}

}  // namespace clank
