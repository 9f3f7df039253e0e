// Selling one part or many, and what the quick sell shares with the quick fuse.

#include "backend/cloud/PlayFabSaveData.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"
#include "garage/screen/FuseWithGemScreen.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/screen/SortUI.h"

namespace clank {
namespace {

// A part sells for a share of its next fuse, and more for each tune level.
constexpr float kSalvageShare = 0.5f;
// Added once for each tune level, so level 4 brings another 0.2 of the cost.
constexpr float kSharePerTuneLevel = 0.05f;
constexpr int kTuneLevelsPerEnergy = 5;

}  // namespace

// With a fuse cost of 1000 and tune level 4, the price is 1000 * 0.05 * 4 + 1000 * 0.5 = 700. For
// an energy tune the rarity stands in for the level: a rarity of value 2 counts as level 10 and
// gives 1000.
int InventoryMainUI::CalculateSalvageCoinAmount(const BasePartDataStruct& partData) {
  const auto cost = static_cast<float>(partData.GetCoinAmountRequiredToFuse(0));
  const int tuneLevel = partData.m_TuneType == ETuneType::Energy
                            ? static_cast<int>(partData.m_PartRarity) * kTuneLevelsPerEnergy
                            : partData.m_TuneLevel;
  return RoundToInt(cost * kSharePerTuneLevel * tuneLevel + cost * kSalvageShare);
}

// Without `addCoin` no coins are queued here, and the caller pays. The part is held by value
// because hiding the panel replaces m_CurrentDisplayedPartData, which may be where it came from.
void InventoryMainUI::SalvagePart(PartPtr destroyedPart, bool addCoin) {
  EndDrag();
  HidePartInfoSideUI();
  if (addCoin) {
    SoundManager::PlayAudio("SFX_UnequipPart");
    CEventManager::QueueEvent(CEventPlayer_AddCoin{CalculateSalvageCoinAmount(*destroyedPart)});
  }
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  // This takes away only the card. The inventory call after it takes the part itself, so that card
  // i shows part i again.
  RemoveFromWeaponInventory(destroyedPart);
  InventoryBase::SalvagePart(m_InventoryGameMode, destroyedPart, addCoin);
  m_UIDraggedPartData = MakePart();
}

void InventoryMainUI::BindQuickModes() {
  m_FuseWithGemScreen = Find("fuseWithGemScreen")->AddComponent<FuseWithGemScreen>(*this);
  BindSelection(m_QuickSell, "quickSellScreen", &InventoryMainUI::EvaluateQuickSellPartSelect);
  Find<Button>("quickSell")->OnClick(this, &InventoryMainUI::SetQuickSellEnable);
  Find<Button>("quickSellScreen/confirm")->OnClick(this, &InventoryMainUI::ConfirmQuickSell);
  Find<Button>("quickSellScreen/cancel")->OnClick(this, &InventoryMainUI::CloseQuickSellScreen);

  BindSelection(m_QuickFuse, "quickFuseScreen", &InventoryMainUI::EvaluateQuickFusePartSelect);
  m_QuickFusePartUI = PartUI::Attach(*Find("quickFuseTarget"), true);
  Find<Button>("quickFuse")->OnClick(this, &InventoryMainUI::SetQuickFuseEnable);
  Find<Button>("quickFuseScreen/confirm")->OnClick(this, &InventoryMainUI::ConfirmQuickFuse, false);
  Find<Button>("quickFuseScreen/cancel")->OnClick(this, &InventoryMainUI::CloseQuickFuseScreen);
}

// The handlers keep a reference to `selection`, so it must live as long as the buttons do. Both
// selections are members of the garage.
void InventoryMainUI::BindSelection(PartSelection& selection, const char* panel, SelectCard select) {
  selection.panel = Find(panel);
  const auto selectAll = [this, &selection, select](bool isSelecting) {
    SoundManager::PlayAudio("SFX_UIChime3");
    selection.ShowAllSelected(isSelecting);
    // Selecting passes over marked cards and deselecting passes over unmarked ones, so the toggle
    // in `select` can only move a card the wanted way. The cards stay silent, as one sound has
    // played for the whole row.
    for (const Ref<PartUI>& card : Cards(CurrentKind())) (this->*select)(*card, isSelecting, !isSelecting, true);
  };
  selection.panel->Find<Button>("selectAll")->OnClick(this, selectAll, true);
  selection.panel->Find<Button>("deselectAll")->OnClick(this, selectAll, false);
}

bool InventoryMainUI::OpenSelection(PartSelection& selection) {
  // m_CanDrag is false while either mode is open, so this also keeps the two from being open
  // together.
  if (!CPlayerData::m_HasFinishedTutorial || !m_CanDrag || m_IsDraggingPartUI || CurrentKind() == EPartSlot::None)
    return false;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_CanDrag = false;
  m_SortUIGrp->CloseScreen();
  selection.Open();
  HidePartInfoSideUI();
  return true;
}

void InventoryMainUI::CloseSelection(PartSelection& selection) {
  selection.Close();
  m_CanDrag = true;
}

void InventoryMainUI::SetQuickSellEnable() {
  OpenSelection(m_QuickSell);
}

void InventoryMainUI::EvaluateQuickSellPartSelect(PartUI& partUI, bool ignoreMarked, bool ignoreUnmarked,
                                                  bool ignoreSFX) {
  if (!m_QuickSell.Toggle(partUI, ignoreMarked, ignoreUnmarked, ignoreSFX)) return;
  // Toggle has already flipped the mark, so it tells the new state here. Picking parts worth 700
  // and 300 shows 1000, and putting the first back leaves 300.
  const int price = CalculateSalvageCoinAmount(*partUI.m_PartData);
  m_QuickSell.totalGold = SaturatingSum(m_QuickSell.totalGold, partUI.m_IsQuickSellMarked ? price : -price);
  m_QuickSell.ShowTotal("");
}

void InventoryMainUI::ConfirmQuickSell() {
  m_QuickSell.ShowAllSelected(false);
  // With nothing to earn, the mode stays open and only a sound plays.
  if (m_QuickSell.totalGold <= 0) return SoundManager::PlayAudio("SFX_Collect");
  SoundManager::PlayAudio("SFX_UnequipPart");
  // The parts are sold without coins, and the total is paid once below. Each call destroys the
  // card it was given, so the selection is closed afterwards and skips those cards.
  for (const Ref<PartUI>& card : m_QuickSell.cards) SalvagePart(card->m_PartData, false);
  CEventManager::QueueEvent(CEventPlayer_AddCoin{m_QuickSell.totalGold});
  CloseSelection(m_QuickSell);
  // The row is shorter now, so it returns to its start instead of keeping its old scroll position.
  UpdateScrollLimitX(true);
  UpdateTabs();
}

void InventoryMainUI::CloseQuickSellScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  CloseSelection(m_QuickSell);
}

}  // namespace clank
