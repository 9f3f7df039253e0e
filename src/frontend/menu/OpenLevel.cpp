/*
 * Queues a scene change when the button on the same object is pressed, provided that a core is
 * equipped. The handler records the scene index before it queues the change, and its flag keeps
 * later presses from queueing a second one.
 */
#include "frontend/menu/OpenLevel.h"

#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"

namespace clank {

void OpenLevel::Awake() {
  Node().GetComponent<Button>()->OnClick(this, &OpenLevel::OpenLevelName);
}

void OpenLevel::OpenLevelName() {
  if (m_IsOpeningLevel) return;
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    NimbusAnalytic::DebugLog("Open no core screen");
    return;
  }
  // Set only past the core check, so a press without a core leaves the button usable for another
  // try.
  m_IsOpeningLevel = true;
  SoundManager::PlayAudio("SFX_UIChime");
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{m_LevelName});
}

}  // namespace clank
