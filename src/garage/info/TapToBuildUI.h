#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

/// Shows a hint while the current robot has no core.
class TapToBuildUI final : public Behaviour {
 public:
  /// The hint must not be this component's own object.
  explicit TapToBuildUI(GameObject& textImageDisplay) : m_TextImageDisplay(textImageDisplay) {}

 private:
  void Awake() override;
  void OnEnable() override;
  template <class Event>
  void OnRobotChanged(const Event& /*event*/) {
    OnEnable();
  }

  Ref<GameObject> m_TextImageDisplay;
};

}  // namespace clank
