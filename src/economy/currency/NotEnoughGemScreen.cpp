/*
 * Runs the panels for too few gems, gems received and too few coins, opened by events from
 * elsewhere. Watching the ad is a round trip: the button asks for it, the finished event with the
 * same index comes back, and a timed step shows the reward, holds the counters, queues the gems
 * and closes the offer. The gem panels share the main menu flag, cleared on opening and set on
 * closing.
 */
#include "economy/currency/NotEnoughGemScreen.h"

#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

constexpr float kAdRewardDelay = 0.5f;

}  // namespace

void NotEnoughGemScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_GetGemScreenGroup = Find("getGemScreen");
  m_NewsletterReward = Find("newsletterReward");
  m_GemAmountText = Find<Label>("gemAmount");
  m_ShopButton = Find("gemShop");
  Find<Button>("screenGroup/cancel")->OnClick(this, &NotEnoughGemScreen::CloseScreen);
  Find<Button>("watchAd")->OnClick(this, &NotEnoughGemScreen::WatchAd);
  Find<Button>("takeGems")->OnClick(this, &NotEnoughGemScreen::CloseGetGemScreen);
  m_ScreenGroup->SetActive(false);
  ListenWhileEnabled(&NotEnoughGemScreen::CPlayer_OnOpenNotEnoughGemScreen);
  ListenWhileEnabled(&NotEnoughGemScreen::CPlayer_OnOpenGetGemScreen);
  ListenWhileEnabled(&NotEnoughGemScreen::CPlayer_OnFinishedNimbusWatchAd);
}

void NotEnoughGemScreen::OpenScreen() {
  GameInstance::m_MainMenuIsActive = false;
  // The shop's gem packs are not reachable from here.
  m_ShopButton->SetActive(false);
  m_ScreenGroup->SetActive(true);
}

// Only displays the amount; the gems themselves are added by whoever opens the panel, as
// PayAdReward does with its own event.
void NotEnoughGemScreen::OpenGetGemScreen(int amount, bool isNewsletterReward) {
  m_IsNewsletterReward = isNewsletterReward;
  GameInstance::m_MainMenuIsActive = false;
  m_GemAmountText->SetText(FormatThousands(amount));
  m_GetGemScreenGroup->SetActive(false);  // Again, so that it pops in again.
  m_GetGemScreenGroup->SetActive(true);
  m_NewsletterReward->SetActive(isNewsletterReward);
}

void NotEnoughGemScreen::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  SoundManager::PlayAudio("SFX_UIChime3");
  m_ScreenGroup->SetActive(false);
  // The flag is that of the last gem panel opened. PayAdReward opens one with false before it
  // closes this screen, so an ad reward asks for no rating.
  if (m_IsNewsletterReward && !CPlayerData::m_HasRatedGame) CEventManager::QueueEvent(CEventUI_OpenRateScreen{1});
}

void NotEnoughGemScreen::CloseGetGemScreen() {
  GameInstance::m_MainMenuIsActive = true;
  // Releases the counters, which then count up to the gain in view of the player.
  GameInstance::m_StopCoinGemTextLerp = false;
  SoundManager::PlayAudio("SFX_Collect");
  m_GetGemScreenGroup->SetActive(false);
}

void NotEnoughGemScreen::WatchAd() {
  SoundManager::PlayAudio("SFX_UIChime3");
  AppodelAdManager::ShowAd(kAdIndex);
}

void NotEnoughGemScreen::CPlayer_OnOpenNotEnoughGemScreen(const CEventPlayer_OpenNotEnoughGemScreen& /*event*/) {
  OpenScreen();
}

void NotEnoughGemScreen::CPlayer_OnOpenGetGemScreen(const CEventPlayer_OpenGetGemScreen& event) {
  OpenGetGemScreen(event.m_GemValue, event.m_IsNewsletterReward);
}

void NotEnoughGemScreen::CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event) {
  // OfferManager answers the same event for another index, so without this check its ad would pay
  // gems here too.
  if (event.m_AdIndex == kAdIndex) StartStep(PayAdReward());
}

TimedStep NotEnoughGemScreen::PayAdReward() {
  co_await Wait(kAdRewardDelay);
  OpenGetGemScreen(kAdReward, false);
  // Set before the gems are queued, so the counters already hold still when the gain is handled.
  GameInstance::m_StopCoinGemTextLerp = true;
  CEventManager::QueueEvent(CEventPlayer_AddGem{kAdReward});
  // OfferManager counts the ad on this event and may follow it with a gem offer.
  CEventManager::QueueEvent(CEventPlayer_FinishedWatchAd{kAdIndex});
  CloseScreen();
}

// Has no reward and no ad: one event opens it and one button closes it.
void NotEnoughMoneyScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("confirm")->OnClick(this, &NotEnoughMoneyScreen::CloseScreen);
  ListenWhileEnabled(&NotEnoughMoneyScreen::CPlayer_OnNotEnoughCoin);
}

void NotEnoughMoneyScreen::OpenScreen() {
  OpenPopup(m_ScreenGroup);
}

void NotEnoughMoneyScreen::CloseScreen() {
  ClosePopup(m_ScreenGroup);
}

void NotEnoughMoneyScreen::CPlayer_OnNotEnoughCoin(const CEventPlayer_NotEnoughCoin& /*event*/) {
  OpenScreen();
}

}  // namespace clank
