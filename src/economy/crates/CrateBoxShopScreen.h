#pragma once

#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"

namespace clank {

class CrateBox;
class Label;

/// Sells a plain crate into an empty slot of the rack, for gems.
class CrateBoxShopScreen final : public Behaviour {
 public:
  void OpenScreen(int crateIndex);
  void CloseScreen();

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  Ref<CrateBox> m_CrateBoxManager;

  int m_CurrentSelectedIndex = 0;
  int m_BasePrice = 10;

 private:
  void Awake() override;
  void BuyCrateButton();

  Ref<GameObject> m_ScreenGroup;
  Ref<Label> m_PriceText;
};

}  // namespace clank
