#pragma once

#include "core/parts/BasePartDataStruct.h"
#include "engine/scene/Component.h"

namespace clank {

class InventoryMainUI;

/// Offers to pay in gems for a fuse that the player's coins do not cover.
class FuseWithGemScreen final : public Component {
 public:
  explicit FuseWithGemScreen(InventoryMainUI& garage);

  void OpenScreen(int coinRequired, PartPtr upgradePart, PartPtr destroyedPart);
  void OpenScreenWithQuickFuse(int coinRequired);
  void CloseScreen();
  /// With too few gems it stays open.
  void OnPressFuseButton();

 private:
  void Awake() override;
  void Open(int coinRequired, bool isQuickFuse);

  Ref<InventoryMainUI> m_InventoryMainUI;
  int m_GemRequired = 1;
  bool m_IsQuickFuse = false;
  PartPtr m_UpgradePart;
  PartPtr m_DestroyedPart;
};

}  // namespace clank
