#pragma once

#include "core/parts/PartEnums.h"
#include "engine/scene/Component.h"

// The places where a dragged part can be dropped. Each sits on a touch area, and reports to its garage.
namespace clank {

class InventoryMainUI;

/// One equip slot. Its part can also be tapped, or dragged off the robot.
class SlotAreaUI final : public Component {
 public:
  SlotAreaUI(InventoryMainUI& garage, EPartSlot slot);

  void OnPressSlotArea();
  void OnReleaseSlotArea();
  void HoverToEquipSlotArea();
  void ExitEquipSlotArea();

 private:
  void Awake() override;
  void Update() override;

  Ref<InventoryMainUI> m_InventoryMainUI;
  EPartSlot m_PartSlot;
  Ref<GameObject> m_EquipIndicatorUI;
  bool m_IsPressed = false;
  bool m_IsDragging = false;
  Vec2 m_PressStartPos{0};
};

/// The side panel, which fuses what is dropped on it into the part that it shows.
class UpgradeAreaUI final : public Component {
 public:
  explicit UpgradeAreaUI(InventoryMainUI& garage);

  void HoverToEquipSlotArea();
  void ExitEquipSlotArea();

 private:
  void Awake() override;

  Ref<InventoryMainUI> m_InventoryMainUI;
};

/// Sells what is dropped on it.
class SalvageAreaUI final : public Component {
 public:
  explicit SalvageAreaUI(InventoryMainUI& garage);

  void HoverOverSalvageUI();
  void ExitSalvageUI();

 private:
  void Awake() override;

  Ref<InventoryMainUI> m_InventoryMainUI;
};

}  // namespace clank
