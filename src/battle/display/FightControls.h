#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

/// Passes the fight display's buttons, and the keys that stand for them, on to the match.
class FightControls final : public Behaviour {
 public:
  /// Set by the online arena, whose go-between sends the presses through the room instead.
  bool m_IsThroughRoom = false;

 private:
  void Awake() override;
  void Update() override;

  Ref<GameObject> m_TapCatcher;
};

}  // namespace clank
