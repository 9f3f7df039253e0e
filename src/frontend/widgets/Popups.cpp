/*
 * Each function plays its sound before it switches the group, and dereferences the group without a
 * check.
 */
#include "frontend/widgets/Popups.h"

#include "frontend/sound/SoundManager.h"

namespace clank {

void OpenPopup(Ref<GameObject> group) {
  SoundManager::PlayAudio("SFX_UIChime4");
  group->SetActive(true);
}

void ClosePopup(Ref<GameObject> group) {
  SoundManager::PlayAudio("SFX_Collect");
  group->SetActive(false);
}

}  // namespace clank
