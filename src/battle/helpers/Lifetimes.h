#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Components that decide how long objects are there.

namespace clank {

/// Hides its object a while after each time it is shown.
class DeactivateAfterTime final : public Component {
 public:
  /// In seconds.
  float m_Timer = 1;

 private:
  void OnEnable() override { StartStep(DelayDeactivate()); }
  TimedStep DelayDeactivate();
};

/// Destroys its object a second after it starts.
class DestroyAfterTime final : public Component {
  void Start() override { StartStep(DelayDestroy()); }
  TimedStep DelayDestroy();
};

/// Shows and hides other objects along with its own, such as children that a FollowDamping has taken out of it.
class DampingActivateListener final : public Component {
 public:
  std::vector<Ref<GameObject>> m_ChildList;

 private:
  void OnEnable() override { SetChildrenActive(true); }
  void OnDisable() override { SetChildrenActive(false); }
  void SetChildrenActive(bool active) const;
};

}  // namespace clank
