// Dragging a part, and dropping it on a slot, the side panel or the salvage zone.

#include <algorithm>

#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiElement.h"
#include "frontend/sound/SoundManager.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/DropAreas.h"
#include "garage/slots/EquipSlots.h"

namespace clank {
namespace {

constexpr float kReleaseDelay = 0.02f;

}  // namespace

void InventoryMainUI::BindDragging() {
  m_DraggedUI = PartUI::Attach(*Find("draggedCard"), false);
  m_SalvageUIGrp = Find("salvage");
  m_SalvageUIGrp->AddComponent<SalvageAreaUI>(*this);
}

// Starts a drag, from a card or from a slot by way of OnDragSlotArea. Setting m_CanSendRobotData
// here makes the next entry to the main group upload the robot.
void InventoryMainUI::OnDragWeaponUI(PartPtr partData) {
  if (!m_CanDrag || m_IsDraggingPartUI) return;
  m_IsDraggingPartUI = true;
  m_CanSendRobotData = true;
  m_UIDraggedPartData = partData;
  m_BlackBG->SetActive(true);
  m_DraggedUI->Init(partData, this);
  m_DraggedUI->SetActivateDraggedUI(true);
  UpdateEquipIndicatorVisibility(true);
  Find("quickSell")->SetActive(false);

  if (partData != m_CurrentDisplayedPartData) m_PartInfoSideUI->IsDraggingPartUI(partData->m_IsLocked);
  m_SalvageUIGrp->SetActive(CPlayerData::m_HasFinishedTutorial && !IsLastPart() && !partData->m_IsLocked);
  m_SalvageUIGrp->Find<Label>("price")->SetText("+" + FormatThousands(CalculateSalvageCoinAmount(*partData)));
  HoverToEquipSlotArea(m_EnteredSlotUI);  // A quick hand is there before the drag has begun.
}

// Counts cards and fitted parts of the open group's kind. One card and none fitted gives 1, so it
// is the last part and OnDragWeaponUI hides the salvage zone; one card and one fitted gives 2, so
// it is not.
bool InventoryMainUI::IsLastPart() const {
  if (CurrentKind() == EPartSlot::None) return false;
  const auto fitted = std::ranges::count_if(kEquipSlots, [this](const EquipSlot& slot) {
    return slot.kind == CurrentKind() && IsRealPart(Equipped(slot.name));
  });
  return CurrentCardCount() + fitted < 2;
}

void InventoryMainUI::UpdateEquipIndicatorVisibility(bool isVisible) {
  for (const EquipSlot& slot : kEquipSlots)
    m_Slots.at(slot.name).indicator->Find("dropHint")->SetActive(isVisible && slot.kind == CurrentKind());
}

void InventoryMainUI::HoverToEquipSlotArea(EPartSlot slot) {
  // Stored even when no drag is on, so that OnDragWeaponUI can replay the hover once one starts.
  m_EnteredSlotUI = slot;
  if (!m_IsDraggingPartUI || !m_Slots.contains(slot)) return;
  EvaluatePartsStatDifference(m_UIDraggedPartData, slot);
  ShowIfPresent(m_Slots.at(slot).hoverMark, true);
}

void InventoryMainUI::ExitEquipSlotArea() {
  SetStatDifferenceText({});
  // The mark is looked up through m_EnteredSlotUI, so it has to be hidden before that is reset.
  if (m_Slots.contains(m_EnteredSlotUI)) ShowIfPresent(m_Slots.at(m_EnteredSlotUI).hoverMark, false);
  m_EnteredSlotUI = EPartSlot::None;
}

// The only place that sets m_IsAtUpgradeAreaUI to true, so these tests decide what OnReleasePartUI
// may fuse: not a locked part, and not the displayed part into itself.
void InventoryMainUI::OnHoverOverPartSideUI() {
  if (!m_IsDraggingPartUI || m_UIDraggedPartData == m_CurrentDisplayedPartData || m_UIDraggedPartData->m_IsLocked)
    return;
  m_IsAtUpgradeAreaUI = true;
  m_PartInfoSideUI->VisualizeUpgradePart(m_CurrentDisplayedPartData, m_UIDraggedPartData, 0);
}

void InventoryMainUI::OnExitPartSideUI() {
  m_IsAtUpgradeAreaUI = false;
  m_PartInfoSideUI->HideVisualizeUpgradePart();
}

void InventoryMainUI::OnHoverOverSalvageUI() {
  m_IsAtSalvageAreaUI = m_IsDraggingPartUI;
  m_SalvageUIGrp->Find("highlight")->SetActive(m_IsAtSalvageAreaUI);
}

void InventoryMainUI::OnExitSalvageUI() {
  m_IsAtSalvageAreaUI = false;
  m_SalvageUIGrp->Find("highlight")->SetActive(false);
}

void InventoryMainUI::OnReleasePartUI() {
  if (!m_IsDraggingPartUI) return;
  // Neither area takes up a locked part.
  if (m_IsAtUpgradeAreaUI) {
    UpgradePart(m_CurrentDisplayedPartData, m_UIDraggedPartData, false);
  } else if (m_IsAtSalvageAreaUI) {
    SalvagePart(m_UIDraggedPartData, true);
  } else {
    // The slot is passed by value, so leaving it during the wait does not change where the part
    // lands.
    StartStep(DelayReleasePartUI(m_EnteredSlotUI));
  }
}

TimedStep InventoryMainUI::DelayReleasePartUI(EPartSlot slotUI) {
  co_await Wait(kReleaseDelay);
  // The drag may have been ended by something else during the wait; then there is nothing left to
  // place.
  if (!m_IsDraggingPartUI) co_return;
  EndDrag();
  // EndDrag leaves m_UIDraggedPartData alone, so the part is still there to be taken.
  EvaluateEquipParts(std::exchange(m_UIDraggedPartData, MakePart()), slotUI);
  UpdateWeaponChipImageDisplay();
}

// Undoes what OnDragWeaponUI showed and hid. Clearing the flag through exchange makes a second
// call do nothing, so UpgradePart can call this whether or not a drag is on.
void InventoryMainUI::EndDrag() {
  if (!std::exchange(m_IsDraggingPartUI, false)) return;
  // The pointer may stay on an area, so no exit need come to clear these.
  OnExitPartSideUI();
  OnExitSalvageUI();
  for (const auto& [slot, view] : m_Slots) ShowIfPresent(view.hoverMark, false);
  SetStatDifferenceText({});
  UpdateEquipIndicatorVisibility(false);
  m_PartInfoSideUI->IsDraggingReleasePartUI();
  m_DraggedUI->SetActivateDraggedUI(false);
  m_SalvageUIGrp->SetActive(false);
  m_BlackBG->SetActive(false);
  ShowQuickSellButton();
}

// While a quick mode is open, a release on a card goes to that mode's selection; otherwise it
// shows the part in the side panel.
void InventoryMainUI::OnReleaseWeaponUI(PartPtr partData, PartUI& caller) {
  if (m_QuickSell.IsOpen()) return EvaluateQuickSellPartSelect(caller, false, false, false);
  if (m_QuickFuse.IsOpen()) return EvaluateQuickFusePartSelect(caller, false, false, false);
  SoundManager::PlayAudio("SFX_UIChime3");
  DisplayPartInfoSideUI(std::move(partData), caller.Node());
}

}  // namespace clank
