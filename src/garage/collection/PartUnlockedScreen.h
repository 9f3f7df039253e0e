#pragma once

#include <deque>

#include "core/events/PartEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Records newly reached models in the profile the moment they are announced, then shows them one at a time.
class PartUnlockedScreen final : public Behaviour {
 private:
  void Awake() override;
  void CPlayer_ShowUnlockedPartScreen(const CEventPlayer_ShowUnlockedPartScreen& event);
  void ShowNextPart();
  void CloseScreen();

  Ref<GameObject> m_ScreenGroup;
  /// Still to be shown.
  std::deque<PartPtr> m_PartsUnlocked;
};

}  // namespace clank
