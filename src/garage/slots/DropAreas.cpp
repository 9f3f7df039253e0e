/*
 * Passes touches on the drop areas to InventoryMainUI, which decides what they mean for the part
 * being dragged. The areas hold no part themselves. A slot area also tells a tap from a pull: the
 * press notes where it began, Update watches the distance, and the release reports one or the
 * other.
 */
#include "garage/slots/DropAreas.h"

#include "engine/scene/Input.h"
#include "engine/ui/TouchArea.h"
#include "garage/cards/DragDirection.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

constexpr Vec3 kHoverScale{1.2f};
constexpr Vec3 kRestScale{1};
constexpr float kPullDistance = 100;

// Expects a TouchArea on the component's own object. The handlers are members of the component's
// type, so each area passes its own pair.
template <class Area>
void ListenToHover(Area* area, void (Area::*enter)(), void (Area::*exit)()) {
  const Ref<TouchArea> touches = area->Node().template GetComponent<TouchArea>();
  touches->OnEnter(area, enter);
  touches->OnExit(area, exit);
}

}  // namespace

SlotAreaUI::SlotAreaUI(InventoryMainUI& garage, EPartSlot slot) : m_InventoryMainUI(garage), m_PartSlot(slot) {}

void SlotAreaUI::Awake() {
  m_EquipIndicatorUI = Find("indicator");
  ListenToHover(this, &SlotAreaUI::HoverToEquipSlotArea, &SlotAreaUI::ExitEquipSlotArea);
  const Ref<TouchArea> touches = Node().GetComponent<TouchArea>();
  touches->OnPress(this, &SlotAreaUI::OnPressSlotArea);
  touches->OnRelease(this, &SlotAreaUI::OnReleaseSlotArea);
}

void SlotAreaUI::Update() {
  // Once a drag has begun, this line ends the update early, so the garage hears of it once per
  // press. A press made while dragging is barred can still become a drag when m_CanDrag turns
  // true.
  if (!m_IsPressed || m_IsDragging || !m_InventoryMainUI->m_CanDrag) return;
  m_IsDragging = HasPointerMoved(m_PressStartPos, kPullDistance);
  if (m_IsDragging) m_InventoryMainUI->OnDragSlotArea(m_PartSlot);
}

void SlotAreaUI::OnPressSlotArea() {
  m_IsPressed = true;
  m_PressStartPos = Input::PointerPosition();
}

void SlotAreaUI::OnReleaseSlotArea() {
  m_IsPressed = false;
  // Clears the flag while reading it, so that the next press starts as a tap again. A pull too
  // short for kPullDistance also ends as a tap.
  if (std::exchange(m_IsDragging, false)) {
    m_InventoryMainUI->OnReleasePartUI();
  } else {
    m_InventoryMainUI->OnReleaseSlotArea(m_PartSlot);
  }
}

// The indicator grows, not the slot itself, and ExitEquipSlotArea puts it back.
void SlotAreaUI::HoverToEquipSlotArea() {
  m_InventoryMainUI->HoverToEquipSlotArea(m_PartSlot);
  m_EquipIndicatorUI->SetLocalScale(kHoverScale);
}

void SlotAreaUI::ExitEquipSlotArea() {
  m_InventoryMainUI->ExitEquipSlotArea();
  m_EquipIndicatorUI->SetLocalScale(kRestScale);
}

UpgradeAreaUI::UpgradeAreaUI(InventoryMainUI& garage) : m_InventoryMainUI(garage) {}

void UpgradeAreaUI::Awake() {
  ListenToHover(this, &UpgradeAreaUI::HoverToEquipSlotArea, &UpgradeAreaUI::ExitEquipSlotArea);
}

// Only reports. Unlike the other areas, this one doesn't grow under the pointer.
void UpgradeAreaUI::HoverToEquipSlotArea() {
  m_InventoryMainUI->OnHoverOverPartSideUI();
}

void UpgradeAreaUI::ExitEquipSlotArea() {
  m_InventoryMainUI->OnExitPartSideUI();
}

SalvageAreaUI::SalvageAreaUI(InventoryMainUI& garage) : m_InventoryMainUI(garage) {}

void SalvageAreaUI::Awake() {
  ListenToHover(this, &SalvageAreaUI::HoverOverSalvageUI, &SalvageAreaUI::ExitSalvageUI);
}

void SalvageAreaUI::HoverOverSalvageUI() {
  m_InventoryMainUI->OnHoverOverSalvageUI();
  Node().SetLocalScale(kHoverScale);
}

void SalvageAreaUI::ExitSalvageUI() {
  m_InventoryMainUI->OnExitSalvageUI();
  Node().SetLocalScale(kRestScale);
}

}  // namespace clank
