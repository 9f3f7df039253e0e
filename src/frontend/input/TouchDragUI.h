#pragma once

#include "core/events/InputEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Shows three markers in the 3D view while the screen is touched during a fight.
class TouchDragUI final : public Behaviour {
 public:
  // Set by the level.
  Ref<GameObject> m_StartDragIconGrp;
  Ref<GameObject> m_CurrentDragIconImage;
  Ref<GameObject> m_LineRendererIcon;

 private:
  void Awake() override;
  void CPlayer_TouchScreen(const CEventPlayer_TouchScreen& event);
  void CPlayer_TouchReleased(const CEventPlayer_TouchReleased& /*event*/) { ShowMarkers(false); }
  void ShowMarkers(bool isShown) const;
};

}  // namespace clank
