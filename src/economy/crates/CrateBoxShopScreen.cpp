/*
 * Shows what a crate costs in the rack's mode, checks the gem balance and passes the paid purchase
 * on to the rack. OpenScreen has to run before a purchase, since it stores the slot and the price
 * that BuyCrateButton works with. The balance is read straight from the profile, while the payment
 * goes out as a queued event.
 */
#include "economy/crates/CrateBoxShopScreen.h"

#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

constexpr int kBasePrice = 10;
constexpr int kUGPrice = 20;

}  // namespace

void CrateBoxShopScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_PriceText = Find<Label>("buy");
  m_ScreenGroup->SetActive(false);
  Find<Button>("buy")->OnClick(this, &CrateBoxShopScreen::BuyCrateButton);
  Find<Button>("close")->OnClick(this, &CrateBoxShopScreen::CloseScreen);
}

void CrateBoxShopScreen::OpenScreen(int crateIndex) {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_CurrentSelectedIndex = crateIndex;
  OpenPopup(m_ScreenGroup);
  // Any other mode keeps the price held so far, which starts at 10.
  if (m_GameMode == EGameMode::BASE) m_BasePrice = kBasePrice;
  if (m_GameMode == EGameMode::UG) m_BasePrice = kUGPrice;
  m_PriceText->SetText(std::to_string(m_BasePrice));
}

void CrateBoxShopScreen::BuyCrateButton() {
  // A balance equal to the price is enough. On a shortfall the screen stays open and nothing is
  // charged.
  if (CPlayerData::m_GemAmount < m_BasePrice) {
    CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
    return;
  }
  CEventManager::QueueEvent(CEventPlayer_AddGem{-m_BasePrice});
  // The rack counts on the payment being made, so this call belongs after the balance check.
  if (m_CrateBoxManager) m_CrateBoxManager->OnPressBuyCrateBoxButton(m_CurrentSelectedIndex);
  CloseScreen();
  NimbusAnalytic::LogSpendingEvent(m_GameMode == EGameMode::UG ? EAnalyticLogSpendingEvent::GemABuyUGCrate
                                                               : EAnalyticLogSpendingEvent::GemABuyBaseCrate);
}

void CrateBoxShopScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

}  // namespace clank
