// The panel that shows the selected part, and the frame that marks its card or slot.

#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/sound/SoundManager.h"
#include "garage/info/PartInfoScreen.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/DropAreas.h"
#include "garage/slots/EquipSlots.h"

namespace clank {
namespace {

/// Long enough to watch the part go onto the robot.
constexpr float kDisplayDelay = 0.5f;
// Below this tutorial step the info button does nothing.
constexpr int kFirstTutorialStepWithInfo = 10;
/// A group opens on the first of these that holds a part of its kind.
constexpr EPartSlot kDisplayOrder[] = {EPartSlot::Head,
                                       EPartSlot::Core,
                                       EPartSlot::Arm,
                                       EPartSlot::Leg,
                                       EPartSlot::RWeapon,
                                       EPartSlot::LWeapon,
                                       EPartSlot::RShoulderWeapon,
                                       EPartSlot::LShoulderWeapon,
                                       EPartSlot::Chip,
                                       EPartSlot::Chip2,
                                       EPartSlot::Chip3};

}  // namespace

void InventoryMainUI::BindSidePanel() {
  m_PartInfoSideUI = PartUI::Attach(*Find("sidePanel"), true);
  m_PartInfoSideUI->Node().AddComponent<UpgradeAreaUI>(*this);
  m_SelectPartUIHighlight = Layout::Load(*m_ScreenGroup, "garage/cards/SelectionFrame");
  ParkSelectionFrame();
  Find<Button>("lock")->OnClick(this, &InventoryMainUI::SetLockPart, true);
  Find<Button>("unlock")->OnClick(this, &InventoryMainUI::SetLockPart, false);
  Find<Button>("partInfo")->OnClick(this, &InventoryMainUI::OpenPartInfoScreen);
}

// Without a caller the frame stays where it is and only the panel changes. With one, the frame
// becomes its child, so it moves along with a card as the row scrolls.
void InventoryMainUI::DisplayPartInfoSideUI(PartPtr partData, Ref<GameObject> caller) {
  if (m_CurrentInventoryGroupIndex == EInventoryIndex::Main || !IsRealPart(partData)) return;
  if (caller) {
    ParkSelectionFrame();
    // A card has a fixed size, while a slot's frame takes the size of the slot's own element.
    const Vec2 size = caller->GetComponent<PartUI>() ? PartUI::kCardSize : caller->GetComponent<UiElement>()->Size();
    const Ref<UiElement> frame = m_SelectPartUIHighlight->GetComponent<UiElement>();
    frame->Set("width", size.x);
    frame->Set("height", size.y);
    m_SelectPartUIHighlight->SetParent(*caller, EKeep::LocalPose);
    m_SelectPartUIHighlight->SetActive(true);
  }
  // The argument has been moved from, so the lines below read the field.
  m_CurrentDisplayedPartData = std::move(partData);
  m_PartInfoSideUI->Node().SetActive(true);
  m_PartInfoSideUI->Init(m_CurrentDisplayedPartData, this);
  EvaluateShowLockButton();
}

// Both arguments are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the wait.
TimedStep InventoryMainUI::DelayDisplayPartInfoSideUI(PartPtr partData, Ref<GameObject> caller) {
  ParkSelectionFrame();
  co_await Wait(kDisplayDelay);
  // The player may have moved on. The panel is a fuse target, so it must never offer a part that is gone or of another
  // kind, nor change under a drag.
  if (IsEquipped(partData) && partData->m_PartType == CurrentKind() && m_CanDrag && !m_IsDraggingPartUI)
    DisplayPartInfoSideUI(partData, caller);
}

void InventoryMainUI::HidePartInfoSideUI() {
  ParkSelectionFrame();
  m_PartInfoSideUI->Node().SetActive(false);
  // An empty part takes the place of the old one, not a null pointer, because the lock buttons
  // read its fields without a check.
  m_CurrentDisplayedPartData = MakePart();
}

// The frame is destroyed along with whatever it hangs on, so it waits under the screen group
// between uses. Call this before destroying a card that may hold it.
void InventoryMainUI::ParkSelectionFrame() {
  m_SelectPartUIHighlight->SetActive(false);
  if (m_SelectPartUIHighlight->Parent() != m_ScreenGroup)
    m_SelectPartUIHighlight->SetParent(*m_ScreenGroup, EKeep::LocalPose);
}

// The first filled slot of the open kind wins: with Chip empty and Chip2 filled, the Chip group
// opens on Chip2. If no slot matches, the panel is left as it was.
void InventoryMainUI::ShowCurrentEquippedPartSideUIInfo() {
  for (const EPartSlot slot : kDisplayOrder) {
    if (FindEquipSlot(slot)->kind == CurrentKind() && IsRealPart(Equipped(slot)))
      return DisplayPartInfoSideUI(Equipped(slot), m_Slots.at(slot).indicator);
  }
}

void InventoryMainUI::EvaluateShowLockButton() {
  m_PartInfoSideUI->Find("unlock")->SetActive(m_CurrentDisplayedPartData->m_IsLocked);
  m_PartInfoSideUI->Find("lock")->SetActive(!m_CurrentDisplayedPartData->m_IsLocked);
}

// The flag is set on the displayed part itself, so its card must be drawn again to show it. A part
// that has no card in its row is passed over by RefreshCard.
void InventoryMainUI::SetLockPart(bool isLock) {
  SoundManager::PlayAudio("SFX_UIChime3");
  m_CurrentDisplayedPartData->m_IsLocked = isLock;
  RefreshCard(m_CurrentDisplayedPartData);
  EvaluateShowLockButton();
}

void InventoryMainUI::OpenPartInfoScreen() {
  if (CPlayerData::m_TutorialIndex >= kFirstTutorialStepWithInfo)
    m_PartInfoScreen->OpenScreen(m_CurrentDisplayedPartData);
}

}  // namespace clank
