/*
 * Prices a fuse in gems when coins fall short, and runs it once the gems are paid. InventoryMainUI
 * opens the screen with the coin cost, either with the two parts of a single fuse, which are kept
 * here, or for a quick fuse, whose selection stays in the garage. Paying calls back into the
 * InventoryMainUI method that opened the screen, this time with the flag that skips the coin
 * check.
 */
#include "garage/screen/FuseWithGemScreen.h"

#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

constexpr float kCoinsPerGem = 3000;
constexpr int kHighestGemPrice = 10000;

}  // namespace

FuseWithGemScreen::FuseWithGemScreen(InventoryMainUI& garage) : m_InventoryMainUI(garage) {}

void FuseWithGemScreen::Awake() {
  Find<Button>("close")->OnClick(this, &FuseWithGemScreen::CloseScreen);
  Find<Button>("payGems")->OnClick(this, &FuseWithGemScreen::OnPressFuseButton);
}

void FuseWithGemScreen::OpenScreen(int coinRequired, PartPtr upgradePart, PartPtr destroyedPart) {
  m_UpgradePart = std::move(upgradePart);
  m_DestroyedPart = std::move(destroyedPart);
  Open(coinRequired, false);
}

void FuseWithGemScreen::OpenScreenWithQuickFuse(int coinRequired) {
  Open(coinRequired, true);
}

void FuseWithGemScreen::Open(int coinRequired, bool isQuickFuse) {
  m_IsQuickFuse = isQuickFuse;
  // Rounded to whole gems but at least one: 1,000 coins give 0.33, raised to 1 gem, and 20,000
  // give 6.67, so 7.
  m_GemRequired = std::clamp(RoundToInt(coinRequired / kCoinsPerGem), 1, kHighestGemPrice);
  Node().SetActive(true);
  Find<Label>("coinRequired")->SetText(FormatThousands(coinRequired));
  Find<Label>("gemRequired")->SetText(FormatThousands(m_GemRequired));
}

void FuseWithGemScreen::CloseScreen() {
  m_InventoryMainUI->OnCloseFuseWithGemScreen();
  Node().SetActive(false);
}

void FuseWithGemScreen::OnPressFuseButton() {
  if (CPlayerData::m_GemAmount < m_GemRequired) return CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
  CEventManager::QueueEvent(CEventPlayer_AddGem{-m_GemRequired});
  if (m_IsQuickFuse) {
    m_InventoryMainUI->ConfirmQuickFuse(true);
  } else {
    m_InventoryMainUI->UpgradePart(m_UpgradePart, m_DestroyedPart, true);
  }
  Node().SetActive(false);
  NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GemAFusePart);
}

}  // namespace clank
