#pragma once

#include "core/app/LevelName.h"
#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"

namespace clank {

/// The menu's quick fight: a free fight against a player near the player's rating, unless the crate rack is full.
class QuickFightUI final : public Behaviour {
 public:
  void OnPressQuickFightButton();
  void CloseIsCrateSlotFullScreen();

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  ELevelName m_LevelName = ELevelName::Robot;
  /// The fight type that the button starts.
  int m_CurrentScreenIndex = 2;

 private:
  void Awake() override;

  Ref<GameObject> m_NoCrateSlotScreen;
  bool m_IsOpeningLevel = false;
};

}  // namespace clank
