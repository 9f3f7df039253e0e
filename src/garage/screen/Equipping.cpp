// Which part may go where, and taking parts off the robot.

#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/base/Enum.h"
#include "engine/render/ParticleEffect.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/DropAreas.h"
#include "garage/slots/EquipSlots.h"
#include "garage/slots/UIEquipPartListener.h"

namespace clank {
namespace {

// A slot with a picture tile and a text of its own. A slot that kTiles does not list shows a
// prompt while it is empty.
struct Tile {
  EPartSlot slot;
  ETextType text;
  const char* term;
};

constexpr Tile kTiles[] = {
    {EPartSlot::LWeapon, ETextType::LHandWeapon, Term("Left Hand")},
    {EPartSlot::RWeapon, ETextType::RHandWeapon, Term("Right Hand")},
    {EPartSlot::LShoulderWeapon, ETextType::LShoulderWeapon, Term("Left Shoulder")},
    {EPartSlot::RShoulderWeapon, ETextType::RShoulderWeapon, Term("Right Shoulder")},
    {EPartSlot::Chip, ETextType::Chip, Term("Chip 1")},
    {EPartSlot::Chip2, ETextType::Chip2, Term("Chip 2")},
    {EPartSlot::Chip3, ETextType::Chip3, Term("Chip 3")},
};

// CheckEquipRules opens these popups by name. One that it newly uses has to be added here too,
// since this list is what gets the confirm buttons bound.
constexpr const char* kRefusals[] = {"noCoreScreen", "noArmScreen", "noHeadScreen", "wrongPartScreen",
                                     "noEnergyScreen"};

bool IsShoulder(EPartSlot slot) {
  return slot == EPartSlot::LShoulderWeapon || slot == EPartSlot::RShoulderWeapon;
}

}  // namespace

// The first loop fills m_Slots from kEquipSlots; the second looks slots up with at(), which throws
// on a missing one, so the two cannot change places.
void InventoryMainUI::BindSlots() {
  for (const EquipSlot& slot : kEquipSlots) {
    const Ref<GameObject> area = Find("slot" + std::string(EnumName(slot.name)));
    area->AddComponent<SlotAreaUI>(*this, slot.name);
    // The hover mark is optional, hence TryFind here and ShowIfPresent wherever it is used.
    m_Slots[slot.name] = {area->Find("indicator"), area->TryFind("hoverMark")};
  }
  for (const Tile& tile : kTiles) {
    SlotView& view = m_Slots.at(tile.slot);
    view.tile = view.indicator->AddComponent<UIEquipPartListener>(tile.term);
  }
  for (const char* name : kRefusals) {
    const Ref<GameObject> popup = Find(name);
    popup->Find<Button>("confirm")->OnClick(this, [popup] { popup->SetActive(false); });
  }
  Find<Button>("dismantleCoreScreen/confirm")->OnClick(this, &InventoryMainUI::ConfirmDismantleCore);
  Find<Button>("dismantleCoreScreen/cancel")->OnClick(this, &InventoryMainUI::CloseDismantleCoreScreen);
}

// Tests what the robot lacks before it looks at the part: a drop outside the core slot on a robot
// with no core opens noCoreScreen and moves to the Core group. An empty part or one of the wrong
// kind is then turned down without a popup. So a refusal can change the open group as well as
// return false.
bool InventoryMainUI::CheckEquipRules(const PartPtr& partData, const EquipSlot& slot) {
  const auto refuse = [this](const char* popup, std::optional<EInventoryIndex> remedy = {}) {
    if (remedy) GoToInventoryGroup(*remedy);
    Find(popup)->SetActive(true);
    return false;
  };
  const auto lacks = [this](EPartSlot needed) { return !IsRealPart(Equipped(needed)); };
  const bool isWeapon = slot.kind == EPartSlot::Weapon;

  if (slot.kind != EPartSlot::Core && lacks(EPartSlot::Core)) return refuse("noCoreScreen", EInventoryIndex::Core);
  if (isWeapon && lacks(EPartSlot::Arm)) return refuse("noArmScreen", EInventoryIndex::Arm);
  if (slot.kind == EPartSlot::Chip && lacks(EPartSlot::Head)) return refuse("noHeadScreen", EInventoryIndex::Head);
  if (!IsRealPart(partData) || partData->m_PartType != slot.kind) return false;
  // Both sides must agree: a shoulder weapon on a hand slot gives true != false and is refused,
  // while on a shoulder slot true != true lets it through.
  if (isWeapon && !m_CanEquipAnyWeaponAtAnySlot &&
      (partData->GetWeaponSlot() == EPartSlot::ShoulderWeapon) != IsShoulder(slot.name))
    return refuse("wrongPartScreen");
  // A weaker core is let in, and throws off what it cannot power.
  if (slot.kind == EPartSlot::Core || slot.kind == EPartSlot::Head) return true;
  // refuse returns false and runs only when the energy test fails, so the popup and the result go
  // together.
  return HasEnoughEnergyToEquip(partData, slot.name) || refuse("noEnergyScreen");
}

void InventoryMainUI::EvaluateEquipParts(PartPtr partData, EPartSlot slotUI) {
  MarkRobotDirty();
  const EquipSlot* slot = FindEquipSlot(slotUI);
  if (!slot || !CheckEquipRules(partData, *slot)) return;

  // The part now in the slot goes back to the inventory first; once equip has run, Equipped would
  // return the new part and the old one could not be reached from here.
  if (IsRealPart(Equipped(slotUI))) InventoryBase::AddPart(m_InventoryGameMode, Equipped(slotUI));
  RemoveFromWeaponInventory(partData);
  InventoryBase::RemovePart(m_InventoryGameMode, partData);
  slot->equip(m_InventoryGameMode, partData, false);

  const SlotView& view = m_Slots.at(slotUI);
  if (view.tile) {
    DisplayPartInfoSideUI(partData, view.indicator);
  } else {
    StartStep(DelayDisplayPartInfoSideUI(partData, view.indicator));
  }
  if (slot->kind == EPartSlot::Chip) ResetChipPreview();
  for (const auto& [place, effect] : m_EquipVFX) {
    if (place == slotUI) effect->Play();
  }
}

void InventoryMainUI::OnDragSlotArea(EPartSlot slot) {
  const EquipSlot* place = FindEquipSlot(slot);
  if (!place || !IsRealPart(Equipped(slot)) || m_IsDraggingPartUI) return;
  // A core that still carries a head, arm or leg is not dragged: the player is asked first, and
  // ConfirmDismantleCore takes it off. A core with none of these is dragged like any other part.
  if (slot == EPartSlot::Core && (IsRealPart(Equipped(EPartSlot::Head)) || IsRealPart(Equipped(EPartSlot::Arm)) ||
                                  IsRealPart(Equipped(EPartSlot::Leg)))) {
    SoundManager::PlayAudio("SFX_UIChime4");
    Find("dismantleCoreScreen")->SetActive(true);
    return;
  }
  // The drag takes its own PartPtr before the slot is cleared, since Equipped returns a reference
  // to the machine's member. IsLastPart also still counts the part as fitted at this point.
  OnDragWeaponUI(Equipped(slot));
  place->equip(m_InventoryGameMode, nullptr, false);
  MarkRobotDirty();
  UpdateWeaponChipImageDisplay();
  if (place->kind == EPartSlot::Chip) ResetChipPreview();
}

void InventoryMainUI::ConfirmDismantleCore() {
  // No drag takes place on this path, so the flag that lets EnterMainGroup upload the robot is set
  // here.
  m_CanSendRobotData = true;
  Find("dismantleCoreScreen")->SetActive(false);
  InventoryBase::Equip_Core(m_InventoryGameMode, nullptr, false);
  MarkRobotDirty();
  UpdateWeaponChipImageDisplay();
  HidePartInfoSideUI();
}

void InventoryMainUI::CloseDismantleCoreScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  Find("dismantleCoreScreen")->SetActive(false);
}

void InventoryMainUI::OnReleaseSlotArea(EPartSlot slot) {
  if (!m_CanDrag) return;
  if (m_Slots.contains(slot)) DisplayPartInfoSideUI(Equipped(slot), m_Slots.at(slot).indicator);
  SoundManager::PlayAudio("SFX_UIChime3");
}

void InventoryMainUI::UpdateWeaponChipImageDisplay() {
  for (const EquipSlot& slot : kEquipSlots) {
    const SlotView& view = m_Slots.at(slot.name);
    if (view.tile) {
      view.tile->EvaluatePartImage(Equipped(slot.name), slot.kind);
    } else {
      view.indicator->Find("prompt")->SetActive(!IsRealPart(Equipped(slot.name)));
    }
  }
  // The tabs depend on what is fitted, so a refresh of the slots refreshes them too.
  UpdateTabs();
}

// Queues one text event for each entry of kTiles; an empty slot gets the translated hint in place
// of a part name.
void InventoryMainUI::UpdateCurrentEquipWeaponAndChipSlotText() {
  for (const Tile& tile : kTiles) {
    const PartPtr& part = Equipped(tile.slot);
    CEventManager::QueueEvent(
        CEventPlayer_UpdateText{tile.text, IsRealPart(part) ? part->GetName() : Localization::Translate("Drag here")});
  }
}

}  // namespace clank
