// Levelling a part up by fusing one part or many into it.

#include "backend/cloud/PlayFabSaveData.h"
#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "frontend/sound/SoundManager.h"
#include "garage/screen/FuseWithGemScreen.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/EquipSlots.h"

namespace clank {
namespace {

/// Putting parts back out of order can take more off the price than they added. It then costs this, not nothing.
constexpr int kOverdrawnFusePrice = 20000;

}  // namespace

// Unless gems were paid, a player short of coins is sent to FuseWithGemScreen before anything is
// spent; that screen calls back with fuseWithGem set, and the coin part is skipped. The parts come
// by value because OnReleasePartUI passes m_UIDraggedPartData itself, which is reset below.
void InventoryMainUI::UpgradePart(PartPtr upgradePart, PartPtr destroyedPart, bool fuseWithGem) {
  EndDrag();
  m_UIDraggedPartData = MakePart();
  if (upgradePart == destroyedPart || !IsRealPart(upgradePart) || upgradePart->IsMaxLevel()) return;
  if (!fuseWithGem) {
    const int cost = upgradePart->GetCoinAmountRequiredToFuse(0);
    if (CPlayerData::m_CoinAmount < cost) return m_FuseWithGemScreen->OpenScreen(cost, upgradePart, destroyedPart);
    CEventManager::QueueEvent(CEventPlayer_AddCoin{-cost});
    NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GoldAFusePart);
  }

  if (IsEquipped(upgradePart)) MarkRobotDirty();
  RemoveFromWeaponInventory(destroyedPart);
  InventoryBase::UpgradePart(m_InventoryGameMode, upgradePart, destroyedPart);
  FinishFuse(upgradePart);

  // Only a fuse that finds the flag unset marks it dirty. Once set, it also keeps EnterPartGroup
  // from showing the fusion hint.
  if (!std::exchange(CPlayerData::m_HasFusedPart, true)) GameInstance::SetDataDirty(DataDirty::m_HasFusedPart);
}

// The shared end of both kinds of fuse. It runs after the target has been levelled, so that the
// card, the side panel and the slots show the new state.
void InventoryMainUI::FinishFuse(const PartPtr& upgradePart) {
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  RefreshCard(upgradePart);
  DisplayPartInfoSideUI(upgradePart, {});
  // The new level may draw more energy than the core has, which strips the robot.
  UpdateWeaponChipImageDisplay();
  ResetChipPreview();
}

void InventoryMainUI::SetQuickFuseEnable() {
  const PartPtr target = m_CurrentDisplayedPartData;
  if (!IsRealPart(target) || !OpenSelection(m_QuickFuse)) return;
  m_QuickFuseUpgradePart = target;
  m_QuickFuseTotalExp = 0;
  m_QuickFuseTotalLevelUpAmount = 0;
  m_QuickFusePartUI->Init(target, this);
  m_QuickFusePartUI->HideVisualizeUpgradePart();
}

void InventoryMainUI::EvaluateQuickFusePartSelect(PartUI& partUI, bool ignoreMarked, bool ignoreUnmarked,
                                                  bool ignoreSFX) {
  const PartPtr& target = m_QuickFuseUpgradePart;
  const bool isTarget = partUI.m_PartData == target;
  // Passing ignoreUnmarked for the target keeps it from being picked to be fused into itself. When
  // Toggle reports no change, the totals must stay as they are.
  if (!m_QuickFuse.Toggle(partUI, ignoreMarked, ignoreUnmarked || isTarget, ignoreSFX)) return;

  const BasePartDataStruct& part = *partUI.m_PartData;
  const int exp = target->GetPartAddAmount(part.m_PartGrade, part.m_Level, part.m_GameMode, part.m_Exp);
  const bool isPicked = partUI.m_IsQuickFuseMarked;
  const int levelsBefore = m_QuickFuseTotalLevelUpAmount;
  m_QuickFuseTotalExp = SaturatingSum(m_QuickFuseTotalExp, isPicked ? exp : -exp);
  m_QuickFusePartUI->HideVisualizeUpgradePart();
  m_QuickFuseTotalLevelUpAmount =
      m_QuickFuseTotalExp > 0 ? m_QuickFusePartUI->VisualizeUpgradePart(target, nullptr, m_QuickFuseTotalExp) : 0;

  // Each part is priced at the level that the target has without it.
  int& total = m_QuickFuse.totalGold;
  // Picking A at a gain of 0 levels and then B at a gain of 2 adds price(0) and price(2).
  // Unpicking B brings the gain back to 2 and takes off price(2), an exact match. Unpicking A
  // first uses the gain that B alone gives, so the sum can drift.
  total = SaturatingSum(total, isPicked ? target->GetCoinAmountRequiredToFuse(levelsBefore)
                                        : -target->GetCoinAmountRequiredToFuse(m_QuickFuseTotalLevelUpAmount));
  if (total < 0) total = kOverdrawnFusePrice;
  // Comes last, so an empty selection ends at 0 even when the sum had gone below it.
  if (m_QuickFuse.cards.empty()) total = 0;
  m_QuickFuse.ShowTotal("-");
}

void InventoryMainUI::ConfirmQuickFuse(bool isUseGem) {
  const PartPtr target = m_QuickFuseUpgradePart;
  const int cost = m_QuickFuse.totalGold;
  // A cost or experience of 0, as with nothing picked, or a target at its top level ends here with
  // only a sound, and the selection stays open.
  if (cost <= 0 || m_QuickFuseTotalExp <= 0 || target->IsMaxLevel()) return SoundManager::PlayAudio("SFX_Collect");
  if (!isUseGem) {
    if (CPlayerData::m_CoinAmount < cost) return m_FuseWithGemScreen->OpenScreenWithQuickFuse(cost);
    CEventManager::QueueEvent(CEventPlayer_AddCoin{-cost});
  }

  SoundManager::PlayAudio("SFX_UnequipPart");
  if (IsEquipped(target)) MarkRobotDirty();
  target->AddEXP(m_QuickFuseTotalExp, 0, 0, m_InventoryGameMode, 0);
  for (const Ref<PartUI>& card : m_QuickFuse.cards) {
    RemoveFromWeaponInventory(card->m_PartData);
    InventoryBase::RemovePart(m_InventoryGameMode, card->m_PartData);
  }
  InventoryBase::CalculateAllRobotStat(m_InventoryGameMode);
  // The loop above reads m_QuickFuse.cards, so the selection is closed only after it. target is a
  // local copy of the pointer and stays usable for FinishFuse.
  CloseSelection(m_QuickFuse);
  FinishFuse(target);
  UpdateScrollLimitX(true);
}

void InventoryMainUI::CloseQuickFuseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  CloseSelection(m_QuickFuse);
  DisplayPartInfoSideUI(std::exchange(m_QuickFuseUpgradePart, nullptr), {});
}

}  // namespace clank
