#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

struct CEventPlayer_NoCoreEquipped;

/// Tells the player that a robot cannot fight without a core. Its button "confirm" closes it; the level may have that
/// open the garage too.
class NoCoreScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();

 private:
  void Awake() override;
  void CPlayer_OnNoCoreEquipped(const CEventPlayer_NoCoreEquipped& event);

  Ref<GameObject> m_ScreenGroup;
};

}  // namespace clank
