#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

/// Links to pages outside the game. Each is a setting, and one that is empty has no button.
class DevScreen final : public Behaviour {
 public:
  static bool HasLinks();

  void OpenScreen();
  void CloseScreen();

 private:
  void Awake() override;

  Ref<GameObject> m_ScreenGroup;
};

}  // namespace clank
