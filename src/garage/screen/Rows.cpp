// The six rows of cards, and sorting them.

#include <algorithm>

#include "core/events/PartEvents.h"
#include "core/inventory/InventoryBase.h"
#include "garage/screen/FuseWithGemScreen.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

const PartPtr& PartOf(const Ref<PartUI>& card) {
  return card->m_PartData;
}

}  // namespace

PartList& InventoryMainUI::Parts(EPartSlot partType) const {
  return *InventoryBase::GetInventoryList(m_InventoryGameMode).ListFor(partType);
}

int InventoryMainUI::CurrentCardCount() const {
  // The lookup throws for a kind without a row, so None is answered first.
  return CurrentKind() == EPartSlot::None ? 0 : static_cast<int>(Cards(CurrentKind()).size());
}

void InventoryMainUI::InitWeaponItemUI() {
  // Whatever the player was doing, it was with the old parts.
  EndDrag();
  m_FuseWithGemScreen->CloseScreen();
  // Closing the modes unmarks the picked cards, so it comes before the loop that destroys them.
  CloseSelection(m_QuickSell);
  CloseSelection(m_QuickFuse);
  HidePartInfoSideUI();

  for (auto& [kind, row] : m_Rows) {
    // The row must be empty before the new cards are made, because CreatePartUI places a card by
    // the row's size: at 0, then 280, then 560.
    for (const Ref<PartUI>& card : std::exchange(row.cards, {})) card->Node().Destroy();
    for (const PartPtr& part : Parts(kind)) CreatePartUI(part);
  }
  m_HasRows = true;
  UpdateScrollLimitX(true);
}

void InventoryMainUI::FollowReplacedInventory() {
  // A row is in step when it shows the same parts as its list in the same order. A mere change in
  // a part's values does not cause a rebuild.
  const bool isInStep = std::ranges::all_of(m_Rows, [this](const auto& entry) {
    return std::ranges::equal(entry.second.cards, Parts(entry.first), {}, PartOf);
  });
  if (isInStep) return;
  InitWeaponItemUI();
  UpdateWeaponChipImageDisplay();
}

PartUI& InventoryMainUI::CreatePartUI(const PartPtr& partData) {
  Row& row = m_Rows.at(partData->m_PartType);
  GameObject& object = row.slider->CreateChild("PartUI");
  object.SetLocalPosition({kPosXOffset * row.cards.size(), 0, 0});
  auto& card = object.AddComponent<PartUI>();
  card.Init(partData, this);
  row.cards.emplace_back(card);
  return card;
}

void InventoryMainUI::AddToPartInventoryUI(const PartPtr& partData) {
  // A part that arrives before the rows exist needs no card yet, since InitWeaponItemUI makes one
  // for everything in the lists.
  if (!m_HasRows || !m_Rows.contains(partData->m_PartType)) return;
  PartUI& card = CreatePartUI(partData);
  UpdateScrollLimitX(false);
  if (partData != m_UIDraggedPartData) return;
  // The part is being pulled off the robot. It now fills the panel, and cannot be fused into itself.
  DisplayPartInfoSideUI(partData, card.Node());
  m_PartInfoSideUI->IsDraggingReleasePartUI();
}

void InventoryMainUI::RemoveFromWeaponInventory(const PartPtr& partData) {
  std::vector<Ref<PartUI>>& cards = m_Rows.at(partData->m_PartType).cards;
  auto card = std::ranges::find(cards, partData, PartOf);
  if (card == cards.end()) return;
  // The frame may hang on this card and would be destroyed with it, so it is parked first.
  if (m_SelectPartUIHighlight->IsWithin((*card)->Node())) ParkSelectionFrame();
  (*card)->Node().Destroy();
  // Later cards move up one place. When the card at index 2 goes, the one at index 3 moves from
  // 840 to 560.
  for (card = cards.erase(card); card != cards.end(); ++card)
    (*card)->Node().SetLocalPosition({kPosXOffset * (card - cards.begin()), 0, 0});
  UpdateScrollLimitX(false);
}

void InventoryMainUI::RefreshCard(const PartPtr& partData) {
  const std::vector<Ref<PartUI>>& cards = Cards(partData->m_PartType);
  if (const auto card = std::ranges::find(cards, partData, PartOf); card != cards.end()) (*card)->Init(partData, this);
}

// The cards keep their places and are given the parts in their new order. That needs as many cards
// as parts, which FollowReplacedInventory ensures first. The panel is hidden because the framed
// card may soon show another part.
void InventoryMainUI::SortPart(EPartSlot partType, ESortMethod sortMethod) {
  if (!m_Rows.contains(partType)) return;
  FollowReplacedInventory();
  HidePartInfoSideUI();
  PartList& parts = Parts(partType);
  // SortParts is given no method, so each part carries it.
  for (const PartPtr& part : parts) part->m_SortMethod = sortMethod;
  SortParts(parts);
  for (std::size_t i = 0; i < parts.size(); ++i) Cards(partType)[i]->Init(parts[i], this);
}

void InventoryMainUI::SortAllPart(ESortMethod sortMethod) {
  for (const InventoryShelf& shelf : kInventoryShelves) SortPart(shelf.kind, sortMethod);
}

}  // namespace clank
