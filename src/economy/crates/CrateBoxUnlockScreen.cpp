/*
 * Looks up the offer for the tapped crate, then shows one of three states: ready to start, already
 * unlocking, or blocked by another crate's unlock. The rack owns the crates and the timer; this
 * screen reads its progress to set a price and reports back a start, a gem payment or a finished
 * ad. OpenScreen sets the slot and the base price that the button handlers rely on. The profile
 * keeps separate timer fields for each mode, so the mode decides which are read.
 */
#include "economy/crates/CrateBoxUnlockScreen.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameInstance.h"
#include "core/assets/CrateImage_ScriptableObject.h"
#include "core/events/CrateEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

constexpr int kLastTutorialStep = 8;
/// Every so many rewarded ads come from the other network.
constexpr int kAdsPerNimbusAd = 5;
constexpr float kAdCloseDelay = 0.5f;
constexpr const char* kGemIcon = "ui/icons/gem.svg";

// One row of what the screen shows and charges for a crate kind; `gems` is the full price, before
// any share of the wait is taken off.
struct CrateOffer {
  ECrateType type;
  int gems;
  const char* picture;
  /// Hours to unlock, for the first players and for those who came later.
  const char* time;
  const char* newerTime;
  const char* description;
  const char* title;
};

// Rows are found by `type`, so their order is free. The hours are display text only: the running
// countdown belongs to the rack, and changing a wait means changing both places.
constexpr CrateOffer kOffers[] = {
    {ECrateType::Normal, 40, CrateImage_ScriptableObject::m_NormalCrate, "2", "3", Term("Get 5 Robot Parts"),
     Term("Normal Crate")},
    {ECrateType::Super, 120, CrateImage_ScriptableObject::m_SuperCrate, "6", "8", Term("Get 8 Robot Parts"),
     Term("Super Crate")},
    {ECrateType::Legendary, 240, CrateImage_ScriptableObject::m_LegendaryCrate, "12", "12",
     Term("Get 4 Power Tuned Robot Parts"), Term("Legendary Crate")},
    {ECrateType::UGNormal, 60, CrateImage_ScriptableObject::m_UGNormalCrate, "3", "5",
     Term("Get 5 Underground Robot Parts"), Term("Underground Crate")},
    {ECrateType::UGSuper, 180, CrateImage_ScriptableObject::m_UGSuperCrate, "9", "12",
     Term("Get 8 Underground Robot Parts"), Term("Super Underground Crate")},
    {ECrateType::UGLegendary, 360, CrateImage_ScriptableObject::m_UGLegendaryCrate, "24", "24",
     Term("Get 7 Underground Robot Parts"), Term("Underground Legendary Crate")},
};

void UseFeature(EScreenFeature feature) {
  CEventManager::QueueEvent(CEventPlayer_UseUnlockCrateScreenFeature{feature});
}

}  // namespace

void CrateBoxUnlockScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_SkipTimerGroup = Find("skipTimer");
  m_UnlockButton = Find("unlock");
  m_AnotherBoxUnlocking_Grp = Find("anotherUnlocking");
  m_GemNeededText1 = Find<Label>("skipTimer/payGem");
  m_GemNeededText2 = Find<Label>("anotherUnlocking/payGem");
  m_GemNeededIcon1 = Find<Image>("skipTimer/payGem");
  m_GemNeededIcon2 = Find<Image>("anotherUnlocking/payGem");
  m_CrateImage = Find<Image>("crateImage");
  m_TimeNeeded = Find<Label>("timeNeeded");
  m_DescriptionText = Find<Label>("description");
  m_TitleText = Find<Label>("title");
  m_ScreenGroup->SetActive(false);

  Find<Button>("unlock")->OnClick(this, &CrateBoxUnlockScreen::UnlockBox);
  Find<Button>("skipTimer/payGem")->OnClick(this, &CrateBoxUnlockScreen::PayGem);
  Find<Button>("anotherUnlocking/payGem")->OnClick(this, &CrateBoxUnlockScreen::PayGem);
  Find<Button>("skipTimer/watchAd")->OnClick(this, &CrateBoxUnlockScreen::WatchAd);
  Find<Button>("close")->OnClick(this, &CrateBoxUnlockScreen::CloseScreen);
  ListenWhileEnabled(&CrateBoxUnlockScreen::CPlayer_OnFinishedNimbusWatchAd);
}

void CrateBoxUnlockScreen::OpenScreen(int crateIndex) {
  GameInstance::m_MainMenuIsActive = false;
  m_CurrentSelectedIndex = crateIndex;
  // Has to come before the price is worked out below, because it sets the base price for this
  // crate.
  ShowCrate();
  SoundManager::PlayAudio("SFX_UIChime4");
  UseFeature(EScreenFeature::OpenScreen);
  OpenPopup(m_ScreenGroup);
  // Only one branch below shows this group, so it is hidden first; otherwise it would linger from
  // an earlier opening.
  m_AnotherBoxUnlocking_Grp->SetActive(false);

  bool isUnlocking = false;
  int unlockingSlot = 0;
  if (m_GameMode == EGameMode::BASE) {
    isUnlocking = CPlayerData::m_HasActivatedCrateTimer;
    unlockingSlot = CPlayerData::m_ActivatedCrateIndex;
  } else if (m_GameMode == EGameMode::UG) {
    isUnlocking = CPlayerData::m_HasActivatedUGCrateTimer;
    unlockingSlot = CPlayerData::m_ActivatedUGCrateIndex;
  } else {
    return;
  }
  if (isUnlocking && unlockingSlot == crateIndex) {
    CalculateGemNeededToUnlock(false);
    m_UnlockButton->SetActive(false);
    m_SkipTimerGroup->SetActive(true);
  } else if (isUnlocking) {
    // The rack's progress describes the other crate, not this one, so no share of the wait can be
    // taken off here.
    CalculateGemNeededToUnlock(true);
    m_UnlockButton->SetActive(false);
    m_SkipTimerGroup->SetActive(false);
    m_AnotherBoxUnlocking_Grp->SetActive(true);
  } else {
    m_UnlockButton->SetActive(true);
    m_SkipTimerGroup->SetActive(false);
  }
}

// A kind without an offer keeps what the screen showed last.
void CrateBoxUnlockScreen::ShowCrate() {
  if (!m_CrateBoxManager) return;
  const std::vector<ECrateType>& slots = m_CrateBoxManager->m_CrateList;
  const auto slot = static_cast<std::size_t>(m_CurrentSelectedIndex);
  // A negative index turns into a huge unsigned value, so this one test covers both ends of the
  // range.
  if (slot >= slots.size()) return;
  const auto* const offer = std::ranges::find(kOffers, slots[slot], &CrateOffer::type);
  if (offer == std::end(kOffers)) return;
  m_GemNeededBase = offer->gems;
  m_CrateImage->SetPicture(offer->picture);
  m_TimeNeeded->SetText(
      Localization::Format("Unlock: %1h", {GameInstance::m_IsNewTypeUserTest ? offer->newerTime : offer->time}));
  m_DescriptionText->SetTerm(offer->description);
  m_TitleText->SetTerm(offer->title);
}

void CrateBoxUnlockScreen::CalculateGemNeededToUnlock(bool useFullAmount) {
  if (useFullAmount) {
    m_GemNeeded = m_GemNeededBase;
  } else {
    // Without a rack nothing counts as waited, which gives the full price.
    const float open = m_CrateBoxManager ? m_CrateBoxManager->GetOpenTimePercent() : 0;
    // Rounds up to whole gems: with a base of 120 and three quarters of the wait done, 0.25 * 120
    // gives 30; with a base of 40 and 99 per cent done, 0.4 becomes 1.
    m_GemNeeded = static_cast<int>(std::ceil((1 - open) * static_cast<float>(m_GemNeededBase)));
  }
  // A crate that is still locked never opens for nothing.
  m_GemNeeded = std::max(m_GemNeeded, 1);
  // In the first-run tutorial the gem button charges nothing, and says so.
  const bool isFree = IsFreeInTutorial();
  // Both price labels are written whichever group is visible, so they can't disagree.
  for (const Ref<Label>& price : {m_GemNeededText1, m_GemNeededText2}) {
    isFree ? price->SetTerm("Free") : price->SetText(std::to_string(m_GemNeeded));
  }
  for (const Ref<Image>& gem : {m_GemNeededIcon1, m_GemNeededIcon2}) gem->SetPicture(isFree ? "" : kGemIcon);
}

bool CrateBoxUnlockScreen::IsFreeInTutorial() {
  // The last step is included: step 8 is still free, step 9 pays.
  return CPlayerData::m_TutorialIndex <= kLastTutorialStep;
}

void CrateBoxUnlockScreen::UnlockBox() {
  SoundManager::PlayAudio("SFX_UIChime3");
  UseFeature(EScreenFeature::MainFeature1);
  if (m_CrateBoxManager) m_CrateBoxManager->StartUnlockingCrate(m_CurrentSelectedIndex);
  // Must follow the start of the unlock. The rack reports 1 while nothing unlocks, which would
  // bring the price down to the minimum of 1 gem.
  CalculateGemNeededToUnlock(false);
  m_UnlockButton->SetActive(false);
  m_SkipTimerGroup->SetActive(true);
}

void CrateBoxUnlockScreen::PayGem() {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (!m_CrateBoxManager) return;
  // Comes ahead of the balance check, so a player with no gems can still open the crate. This path
  // charges nothing and logs no spending.
  if (IsFreeInTutorial()) {
    m_CrateBoxManager->UnlockWithGem(m_CurrentSelectedIndex);
    CloseScreen();
    return;
  }
  UseFeature(EScreenFeature::SideFeature1);
  // Compares with the amount last written to the label, so the player is charged what the button
  // showed.
  if (CPlayerData::m_GemAmount < m_GemNeeded) {
    CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
    return;
  }
  CEventManager::QueueEvent(CEventPlayer_AddGem{-m_GemNeeded});
  m_CrateBoxManager->UnlockWithGem(m_CurrentSelectedIndex);
  CloseScreen();
  NimbusAnalytic::LogSpendingEvent(m_GameMode == EGameMode::UG ? EAnalyticLogSpendingEvent::GemAOpenUGCrate
                                                               : EAnalyticLogSpendingEvent::GemAOpenBaseCrate);
}

// The same number requests an ad and recognises its finish event, which keeps the two racks'
// screens apart; -1 stands for a mode without ads.
int CrateBoxUnlockScreen::AdIndex() const {
  constexpr int kBaseAd = 0, kUGAd = 2;
  if (m_GameMode == EGameMode::BASE) return kBaseAd;
  return m_GameMode == EGameMode::UG ? kUGAd : -1;
}

void CrateBoxUnlockScreen::WatchAd() {
  SoundManager::PlayAudio("SFX_UIChime3");
  UseFeature(EScreenFeature::SideFeature2);
  // The counter lives in GameInstance, so both racks' screens advance the same one. Counting from
  // 0, taps 1 to 4 go to ShowAd and tap 5 to NimbusShowAd. It moves on even when the mode has no
  // ad to show.
  const int index = ++GameInstance::m_AdTypeIndex;
  if (AdIndex() < 0) return;
  index % kAdsPerNimbusAd == 0 ? AppodelAdManager::NimbusShowAd(AdIndex()) : AppodelAdManager::ShowAd(AdIndex());
}

void CrateBoxUnlockScreen::CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event) {
  // An ad requested by the other rack's screen carries a different number and is ignored here.
  if (event.m_AdIndex != AdIndex()) return;
  NimbusAnalytic::AddCustomEvent("Nimbus Ad Video finished");
  StartStep(DelayFinishAd());
}

// Runs as a timed step, so the rest happens after the delay without blocking the caller. The
// reward needs no slot, since the rack applies it to whichever crate is unlocking: 1800 seconds is
// a quarter of a 7200 second wait.
TimedStep CrateBoxUnlockScreen::DelayFinishAd() {
  co_await Wait(kAdCloseDelay);
  CloseScreen();
  if (m_CrateBoxManager) m_CrateBoxManager->WatchAdFinished(kAdSeconds);
}

void CrateBoxUnlockScreen::CloseScreen() {
  // Undoes the flag that OpenScreen cleared, so every way of closing the screen has to pass
  // through here.
  GameInstance::m_MainMenuIsActive = true;
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

}  // namespace clank
