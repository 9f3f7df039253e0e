/*
 * Decides which special offer to open on the main menu, and when, then runs its panel, countdown
 * and reward. There are two ways in: a check shortly after the loading screen has gone, based on
 * the last round's result, and the end of a watched ad. Both compare the player's standing with
 * gates read from a content table, and both need the account info first. Flags kept in Preferences
 * remember what was shown across runs, while a flag in GameInstance holds back further offers once
 * one has opened. A purchase or a claimed reward closes everything through CloseScreen.
 */
#include "economy/offers/OfferManager.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "backend/cloud/CCloudSaving.h"
#include "backend/events/BackendEvents.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "economy/offers/OfferScreen.h"
#include "economy/store/Purchaser.h"
#include "engine/scene/Application.h"
#include "engine/storage/Content.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/championship/Championship.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

// These names are keys in Preferences, where 1 means shown. With a renamed key, players would get
// an offer they have already seen.
constexpr std::string_view kInstantCratePromo = "ShownInstantCratePromo";
constexpr std::string_view kGemDiscountPromo = "ShownGemDiscountPromo";
constexpr std::string_view kInstantCrateLegendPromo = "ShownInstantCrateLegendaryBundlePromo";
constexpr std::string_view kGemDiscountLegendPromo = "ShownGemDiscountLegendaryBundlePromo";
constexpr std::string_view kDiscordPromo = "ShownDiscordPromo";
constexpr std::string_view kWatchAdPromo = "ShownWatchAdForCratePromo";
constexpr std::string_view kMassiveGemPromo = "ShownMassiveGemDiscountPromo";
constexpr std::string_view kMassiveGemPromo2 = "ShownMassiveGemDiscountPromo2";
constexpr std::string_view kCloudSavePrompt = "m_ShowCloudsavePrompt";
constexpr std::string_view kFreeInstantCratePromo = "m_ShownFreeInstantCratePromo";
constexpr std::string_view kRatedKey = "ShowRateScreen2";
// Sets both the highest step number the table may use and how many step flags Start loads; the two
// must agree.
constexpr int kLegendSteps = 8;

// The ad index of the watch-an-ad offer's reward.
constexpr int kWatchAdRewardIndex = 3;

// The ads that can lead to an offer.
constexpr int kNoAd = -1;
constexpr int kCrateTimerAd = 0;
constexpr int kFreeGemsAd = 1;
constexpr int kInterstitialAd = 2;

constexpr float kCheckDelay = 0.5f;
constexpr float kRewardDelay = 0.15f;
constexpr int kHoursShown = 72;

// The watch-an-ad reward: a Legendary crate with coins and gems of its own.
constexpr int kRewardCoins = 10000;
constexpr int kRewardGems = 15;
constexpr int kRewardTier = 1;

// ---- When offers open, from content/tables/Offers.json

constexpr int kAnyDay = std::numeric_limits<int>::min();
constexpr int kAnyTier = std::numeric_limits<int>::max();

/// Where the player stands when an offer may open.
struct Standing {
  int day = GameInstance::m_PlayerAge;
  int tier = CPlayerData::m_PlayerRank;
  bool isReborn = CPlayerData::m_ReincarnationCount > 0;
  bool hasWatchedAds = CPlayerData::m_TotalWatchAdCount > 0;
};

// Conditions for one offer. The defaults ask for nothing beyond a tier of 0 or more, so a table
// row states only what it restricts.
struct OfferGate {
  int fromDay = kAnyDay;
  int fromTier = 0;
  int toTier = kAnyTier;
  bool orReborn = false;
  bool hasWatchedAds = false;

  bool Lets(const Standing& player) const {
    // Being reborn stands in for the tier range alone. With tiers 3 to 5 and orReborn set, a
    // reborn player at tier 1 is in, but the day and ad conditions must still hold.
    const bool isInTiers = (player.tier >= fromTier && player.tier <= toTier) || (orReborn && player.isReborn);
    // A false hasWatchedAds makes no demand; it does not shut out players who have watched ads.
    return player.day >= fromDay && isInTiers && (!hasWatchedAds || player.hasWatchedAds);
  }
};

// The number names the step's shown flag; it is not the position in the list.
struct OfferStep {
  int step;
  OfferGate gate;
};

// The table in typed form. The purchase limits are inclusive: with a limit of 2, a player with two
// purchases still qualifies and one with three does not.
struct OfferRules {
  int buyersUpToPurchases;
  OfferGate massiveGems, massiveGemsAgain;
  std::vector<OfferStep> lossSteps;
  int winnersUpToPurchases;
  OfferGate freeInstantCrates;
  std::vector<OfferStep> winSteps;
  OfferGate instantCratesAfterAd;
  int gemsAfterAdUpToPurchases;
  OfferGate gemsAfterAd;
  OfferGate cloudSavePrompt;
};

// A missing key takes the open default, so an empty row lets through everyone of tier 0 or more.
OfferGate ReadGate(const ContentValue& row) {
  return {.fromDay = row.Get("fromDay", kAnyDay),
          .fromTier = row.Get("fromTier", 0),
          .toTier = row.Get("toTier", kAnyTier),
          .orReborn = row.Get("orReborn", false),
          .hasWatchedAds = row.Get("hasWatchedAds", false)};
}

// For rows that hold nothing but a gate. Step rows carry a step key as well, so ReadSteps has its
// own list of keys and calls ReadGate directly.
OfferGate ReadOnlyGate(const ContentValue& row) {
  row.AllowOnly({"fromDay", "fromTier", "toTier", "orReborn", "hasWatchedAds"});
  return ReadGate(row);
}

// Keeps the order of the table, which matters because FirstStep takes the first match.
std::vector<OfferStep> ReadSteps(const ContentValue& list) {
  std::vector<OfferStep> steps;
  for (const ContentValue& row : list.Items()) {
    row.AllowOnly({"step", "fromDay", "fromTier", "toTier", "orReborn", "hasWatchedAds"});
    // A step above the limit would have a flag that Start never loads, so its offer would count as
    // unseen again in each run.
    steps.push_back({row["step"].InRange(1, kLegendSteps), ReadGate(row)});
  }
  return steps;
}

const OfferRules& Rules() {
  // Built on the first call and kept for the rest of the run; the table is not read again for each
  // check.
  static const OfferRules rules = [] {
    const ContentValue table = Content::Load("tables/Offers.json");
    table.AllowOnly({"afterALoss", "afterAWin", "afterAnAd", "cloudSavePrompt"});
    const ContentValue loss = table["afterALoss"];
    loss.AllowOnly({"buyersUpToPurchases", "massiveGems", "massiveGemsAgain", "steps"});
    const ContentValue win = table["afterAWin"];
    win.AllowOnly({"upToPurchases", "freeInstantCrates", "steps"});
    const ContentValue ad = table["afterAnAd"];
    ad.AllowOnly({"instantCrates", "gemsUpToPurchases", "gems"});
    return OfferRules{.buyersUpToPurchases = loss["buyersUpToPurchases"].As<int>(),
                      .massiveGems = ReadOnlyGate(loss["massiveGems"]),
                      .massiveGemsAgain = ReadOnlyGate(loss["massiveGemsAgain"]),
                      .lossSteps = ReadSteps(loss["steps"]),
                      .winnersUpToPurchases = win["upToPurchases"].As<int>(),
                      .freeInstantCrates = ReadOnlyGate(win["freeInstantCrates"]),
                      .winSteps = ReadSteps(win["steps"]),
                      .instantCratesAfterAd = ReadOnlyGate(ad["instantCrates"]),
                      .gemsAfterAdUpToPurchases = ad["gemsUpToPurchases"].As<int>(),
                      .gemsAfterAd = ReadOnlyGate(ad["gems"]),
                      .cloudSavePrompt = ReadOnlyGate(table["cloudSavePrompt"])};
  }();
  return rules;
}

/// The first step of the list whose gate lets the player through, if any.
std::optional<int> FirstStep(const std::vector<OfferStep>& steps, const Standing& player) {
  // Earlier rows win. If a step from day 0 stands before one from day 5 with the same tiers, the
  // second is never reached, so narrower gates belong first.
  for (const OfferStep& step : steps) {
    if (step.gate.Lets(player)) return step.step;
  }
  return std::nullopt;
}

// Step 3 gives "ShowInstantCrateOrGemOffer3". The text is a Preferences key, so it has to stay the
// same between runs.
std::string LegendStepFlag(int step) {
  return fmt::format("ShowInstantCrateOrGemOffer{}", step);
}

bool TrialIsRunning() {
  return CPlayerData::m_InstantCrateFreeActivated;
}

// For 93784 s the parts are 26, 03 and 04. Fractions of a second are dropped, and the hours start
// again from 0 at 72.
std::string CountdownText(float left) {
  const auto seconds = static_cast<int>(left);
  return Localization::Format("%1h %2m %3s",
                              {std::to_string(seconds / 3600 % kHoursShown), fmt::format("{:02}", seconds / 60 % 60),
                               fmt::format("{:02}", seconds % 60)});
}

}  // namespace

void OfferManager::Awake() {
  ListenWhileEnabled(&OfferManager::CFab_OnGetAccountInfoSuccess);
  ListenWhileEnabled(&OfferManager::CPlayer_OnFinishedWatchAd);
  ListenWhileEnabled(&OfferManager::CPlayer_OnFinishHideLoadingScreen);
  ListenWhileEnabled(&OfferManager::CPlayer_OnPurchasedIAPSuccess);
  ListenWhileEnabled(&OfferManager::CPlayer_OnFinishedNimbusWatchAd);
  // As closed as CloseScreen leaves it, without its sound.
  m_AllGroup->SetActive(false);
  for (OfferScreen* screen :
       {m_CrateTimerRemovePromoScreen.Get(), m_GemDiscountScreen.Get(), m_CrateTimerRemoveLegendBundleScreen.Get(),
        m_GemDiscountLegendBundleScreen.Get(), m_MassiveGemDiscountScreen.Get()}) {
    screen->m_ScreenGrp->SetActive(false);
  }
  for (const Ref<GameObject>& panel : {m_FreeInstantCrateScreen, m_WatchAdForCrateScreen, m_DiscordScreen}) {
    panel->SetActive(false);
  }
}

void OfferManager::Start() {
  // The account info may have arrived before this object was there to hear the event, so the
  // result is taken from GameInstance.
  m_FinishLoading = GameInstance::m_FinishGetAccountInfo;
  for (const std::string_view flag :
       {kInstantCratePromo, kGemDiscountPromo, kInstantCrateLegendPromo, kGemDiscountLegendPromo, kDiscordPromo,
        kWatchAdPromo, kMassiveGemPromo, kMassiveGemPromo2, kCloudSavePrompt, kFreeInstantCratePromo}) {
    // Copied into memory once, so that later checks need not go to Preferences.
    m_ShownFlags[std::string(flag)] = Preferences::GetInt(flag);
  }
  for (int step = 1; step <= kLegendSteps; ++step)
    m_ShownFlags[LegendStepFlag(step)] = Preferences::GetInt(LegendStepFlag(step));
}

// Any value but 1, and a flag that was never loaded, counts as not shown.
bool OfferManager::IsShown(std::string_view flag) const {
  const auto found = m_ShownFlags.find(flag);
  return found != m_ShownFlags.end() && found->second == 1;
}

// The map serves this run and Preferences the next ones; both must be written, or an offer could
// come back.
void OfferManager::MarkShown(std::string_view flag) {
  m_ShownFlags[std::string(flag)] = 1;
  Preferences::SetInt(flag, 1);
}

void OfferManager::CFab_OnGetAccountInfoSuccess(const CFabEvent_GetAccountInfoSuccess& /*event*/) {
  m_FinishLoading = true;
  // Remembered outside this object, so the Start of a later instance finds the info already there.
  GameInstance::m_FinishGetAccountInfo = true;
}

void OfferManager::OpenScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_AllGroup->SetActive(true);
}

void OfferManager::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_AllGroup->SetActive(false);
  for (OfferScreen* screen :
       {m_CrateTimerRemovePromoScreen.Get(), m_GemDiscountScreen.Get(), m_CrateTimerRemoveLegendBundleScreen.Get(),
        m_GemDiscountLegendBundleScreen.Get(), m_MassiveGemDiscountScreen.Get()}) {
    // Any purchase closes the overlay, also one made in the shop while it covers the menu: only a panel that was open
    // gives the menu back.
    if (screen->m_ScreenGrp->IsActive()) screen->CloseScreen();
  }
  m_WatchAdForCrateScreen->SetActive(false);
  m_DiscordScreen->SetActive(false);
  // Left open, the trial's panel would come back with the next offer.
  m_FreeInstantCrateScreen->SetActive(false);
}

// The common path for offers with a price. It returns false and changes nothing while the account
// info is missing, or when checksFlag is set and the offer was seen before. Otherwise the offer is
// marked as shown on opening, so closing it without buying uses it up as well.
bool OfferManager::OpenPricedOffer(OfferScreen& screen, std::string_view flag, bool checksFlag,
                                   const std::string& discountPrice, const std::string& originalPrice,
                                   int analyticIndex, std::string_view trace) {
  if (!m_FinishLoading || (checksFlag && IsShown(flag))) return false;
  if (!trace.empty()) NimbusAnalytic::DebugPrint(trace);
  MarkShown(flag);
  // CheckPromo and the watched-ad handler both stop on this flag, which keeps a second offer from
  // opening on top of this one.
  GameInstance::m_PromoTriggered = true;
  m_AllGroup->SetActive(true);
  screen.OpenScreen(discountPrice, originalPrice);
  RefreshCountdown();
  NimbusAnalytic::ShowOffer(analyticIndex, GameInstance::m_PlayerAge);
  return true;
}

void OfferManager::OpenInstantCratePromoScreen() {
  OpenPricedOffer(*m_CrateTimerRemovePromoScreen, kInstantCratePromo, true,
                  Purchaser::m_GoogleInstantCrateHalfDiscountPrice, Purchaser::m_GoogleInstantCratePrice, 2, "");
}

void OfferManager::OpenGemDiscountScreen() {
  OpenPricedOffer(*m_GemDiscountScreen, kGemDiscountPromo, true, Purchaser::m_GoogleGemDiscountPrice,
                  Purchaser::m_GoogleGemSet2Price, 3, "OFFER : starter pack offer, give gem discount !");
}

// One screen serves two occasions, each with its own flag: variant 1 takes the second and any
// other value the first. The flag is not checked in here, so the caller has to do it, as
// CheckPromo does.
void OfferManager::OpenMassiveGemDiscountScreen(int variant) {
  OpenPricedOffer(*m_MassiveGemDiscountScreen, variant == 1 ? kMassiveGemPromo2 : kMassiveGemPromo, false,
                  Purchaser::m_GoogleMassiveGemDiscountLegendBundlePrice, Purchaser::m_GoogleGemSet5Price, 4,
                  "OFFER : massive amount of gem at a discount !");
}

void OfferManager::OpenInstantCrateLegendBundleScreen() {
  OpenPricedOffer(*m_CrateTimerRemoveLegendBundleScreen, kInstantCrateLegendPromo, true,
                  Purchaser::m_GoogleInstantCrateLegendBundlePrice, Purchaser::m_GoogleInstantCratePrice, 5,
                  "OFFER : starter pack offer, give instant crate and legend box !");
}

void OfferManager::OpenGemDiscountLegendBundleScreen() {
  OpenPricedOffer(*m_GemDiscountLegendBundleScreen, kGemDiscountLegendPromo, true,
                  Purchaser::m_GoogleGemDiscountLegendBundlePrice, Purchaser::m_GoogleGemSet2Price, 6,
                  "OFFER : starter pack offer, give gem and legend box !");
}

// Does not ask whether the trial was shown before; CheckPromo does so ahead of the call.
void OfferManager::OpenFreeInstantCrateScreen() {
  if (!m_FinishLoading) return;
  MarkShown(kFreeInstantCratePromo);
  // Kept in the profile besides the Preferences flag. CheckPromo opens the trial only if neither
  // is set.
  CPlayerData::m_ShownFreeInstantCratePromo = true;
  GameInstance::m_PromoTriggered = true;
  CPlayerData::m_IsEnableSpecialOffer = true;
  // Must be set before RefreshCountdown, which picks the label by this index.
  CPlayerData::m_SpecialOfferIndex = kFreeTrialOfferIndex;
  m_AllGroup->SetActive(true);
  m_FreeInstantCrateScreen->SetActive(true);
  RefreshCountdown();
  NimbusAnalytic::ShowOffer(1, GameInstance::m_PlayerAge);
}

void OfferManager::OpenWatchAdForCrateScreen() {
  if (!m_FinishLoading) return;
  NimbusAnalytic::DebugPrint("OFFER : no watch ad at all or buy iap - offer watch ad to get crate !");
  MarkShown(kWatchAdPromo);
  GameInstance::m_PromoTriggered = true;
  CPlayerData::m_IsEnableSpecialOffer = true;
  // As with the trial, the index comes first so that the countdown runs on this panel's label.
  CPlayerData::m_SpecialOfferIndex = kWatchAdOfferIndex;
  m_AllGroup->SetActive(true);
  m_WatchAdForCrateScreen->SetActive(true);
  RefreshCountdown();
  NimbusAnalytic::ShowOffer(8, GameInstance::m_PlayerAge);
}

// Carries no price and no time limit, so it leaves the special offer and its countdown as they
// are.
void OfferManager::OpenDiscordScreen() {
  if (!m_FinishLoading || IsShown(kDiscordPromo)) return;
  NimbusAnalytic::DebugPrint(
      "OFFER : Having trouble with the game? Join discord to get help from other players or from the developer!");
  MarkShown(kDiscordPromo);
  GameInstance::m_PromoTriggered = true;
  m_AllGroup->SetActive(true);
  m_DiscordScreen->SetActive(true);
  NimbusAnalytic::ShowOffer(7, GameInstance::m_PlayerAge);
}

// Brings the countdown in line with the saved special offer. It has to run again whenever the
// offer or its index changes, because Update relies on the label chosen here.
void OfferManager::RefreshCountdown() {
  m_EnableSpecialOfferCountdown = CPlayerData::m_IsEnableSpecialOffer;
  // A saved index from elsewhere may lie outside the list; then there is nothing to count down.
  const int index = CPlayerData::m_SpecialOfferIndex;
  const bool isKnown = index >= 0 && index < kOfferIndexCount;
  m_TimerUI = isKnown ? m_TimerUIList[static_cast<std::size_t>(index)] : Ref<Label>();
  // An entry of the list may be empty too. Stopping the countdown then is what allows Update to
  // use the label without a check.
  if (!m_TimerUI) m_EnableSpecialOfferCountdown = false;
}

void OfferManager::Update() {
  if (!m_EnableSpecialOfferCountdown) return;
  // Time left is the whole wait less the time passed: a wait of 7200 s with 3600 s gone leaves one
  // hour. At exactly 0 the text still shows zeros; the dash comes only below that.
  const auto left =
      static_cast<float>(m_SpecialOfferWaitTime) - static_cast<float>(CPlayerData::SpecialOfferTimePassed);
  if (left < 0) {
    m_EnableSpecialOfferCountdown = false;
    // Held on to because RefreshCountdown may choose another label or none, while the dash belongs
    // on the one that ran out.
    const Ref<Label> label = m_TimerUI;
    RefreshCountdown();
    if (label) label->SetText("-");
    return;
  }
  m_TimerUI->SetText(CountdownText(left));
}

void OfferManager::CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*event*/) {
  RefreshCountdown();
  StartStep(DelayCheckPromo());
  if (Preferences::GetInt(kRatedKey) == 1) CPlayerData::SetHasRatedGame();
}

// The conditions are tested after the wait, so what happens in that half second still counts.
TimedStep OfferManager::DelayCheckPromo() {
  co_await Wait(kCheckDelay);
  CheckPromo();
}

void OfferManager::TraceStanding() const {
  NimbusAnalytic::DebugPrint(fmt::format("Age{}", GameInstance::m_PlayerAge));
  NimbusAnalytic::DebugPrint(fmt::format("Tier{}", CPlayerData::m_PlayerRank));
  NimbusAnalytic::DebugPrint(fmt::format("Total ad watched : {}", CPlayerData::m_TotalWatchAdCount));
  NimbusAnalytic::DebugPrint(fmt::format("Total IAP init count : {}", CPlayerData::m_TotalIAPInitCount));
  NimbusAnalytic::DebugPrint(fmt::format("Total IAP purchased count : {}", CPlayerData::m_TotalIAPPurchaseCount));
}

// Opens at most one offer after a round. The branches go in order: a loss by a buyer, a loss by
// anyone else, then a win. Nothing opens before the tutorial is finished, without a round just won
// or lost, or while an ad or the story is showing.
void OfferManager::CheckPromo() {
  const bool wonOrLost = GameInstance::m_PlayerWinLastRound || GameInstance::m_PlayerLostLastRound;
  if (!m_FinishLoading || !CPlayerData::m_HasFinishedTutorial || GameInstance::m_PromoTriggered || !wonOrLost ||
      Championship::m_ChampionshipInstantWin || GameInstance::m_ShowingInterstitialAd || GameInstance::m_ShowingStory) {
    return;
  }
  TraceStanding();
  const OfferRules& rules = Rules();
  // Taken once, so the gates below judge the same values.
  const Standing player;
  const int purchases = CPlayerData::m_TotalIAPPurchaseCount;
  // If the matching step was already shown, nothing opens; the search does not go on to a later
  // step.
  const auto showStepOnce = [this](std::optional<int> step) {
    if (step && !IsShown(LegendStepFlag(*step))) ShowInstantCrateOrGemOffer(*step);
  };

  // A player with at least one purchase is offered only the massive gem pack after a loss. Each
  // way through this block returns, so the loss steps are left to players who have bought nothing.
  if (GameInstance::m_PlayerLostLastRound && purchases >= 1) {
    if (purchases > rules.buyersUpToPurchases) return;
    // A gate that lets the player through ends the check even if its offer was seen. Suppose it
    // covers tiers up to 4: a player at tier 3 who saw the pack gets nothing, and only from tier 5
    // can the second gate have its turn.
    if (rules.massiveGems.Lets(player)) {
      if (!IsShown(kMassiveGemPromo)) OpenMassiveGemDiscountScreen(0);
      return;
    }
    if (rules.massiveGemsAgain.Lets(player) && !IsShown(kMassiveGemPromo2)) OpenMassiveGemDiscountScreen(1);
    return;
  }
  if (GameInstance::m_PlayerLostLastRound) return showStepOnce(FirstStep(rules.lossSteps, player));

  // The call on the left opens the prompt itself and, if it does, ends the check. As it is
  // evaluated first, players above the purchase limit can get the prompt too.
  if (CheckPromptCloudSaveScreenOpen() || purchases > rules.winnersUpToPurchases) return;
  const bool mayTry = !CPlayerData::m_InstantCrateFreeDoneBefore && !CPlayerData::m_InstantCratePurchased;
  // The same pattern as above: while this gate holds, the win steps are not tried, even when the
  // trial's panel was shown before.
  if (mayTry && rules.freeInstantCrates.Lets(player) && CPlayerData::m_HasFinishedTutorial) {
    if (!IsShown(kFreeInstantCratePromo) && !CPlayerData::m_ShownFreeInstantCratePromo) OpenFreeInstantCrateScreen();
    return;
  }
  showStepOnce(FirstStep(rules.winSteps, player));
}

// Both tests and acts: true means the prompt was just opened. A player who is signed in to cloud
// saving never gets it, and others get it once.
bool OfferManager::CheckPromptCloudSaveScreenOpen() {
  if (CCloudSaving::IsAuthenticated() || !Rules().cloudSavePrompt.Lets(Standing{}) || IsShown(kCloudSavePrompt)) {
    return false;
  }
  MarkShown(kCloudSavePrompt);
  m_OpenCloudSavePrompt.Call();
  return true;
}

void OfferManager::ShowInstantCrateOrGemOffer(int step) {
  GameInstance::m_PromoTriggered = true;
  MarkShown(LegendStepFlag(step));
  // An instant-crate bundle would add nothing for a player who owns that power or is trying it
  // out, so the gem bundle takes its place.
  if (CPlayerData::m_InstantCratePurchased || TrialIsRunning()) {
    OpenGemDiscountLegendBundleScreen();
  } else {
    OpenInstantCrateLegendBundleScreen();
  }
}

void OfferManager::CPlayer_OnFinishedWatchAd(const CEventPlayer_FinishedWatchAd& event) {
  // Counted before the guards, so the total stays right when no offer may open, and before the
  // standing is taken: with the first ad the count goes from 0 to 1, and gates that ask for a
  // watched ad already let the player through.
  if (event.m_AdIndex != kNoAd) ++CPlayerData::m_TotalWatchAdCount;
  if (!m_FinishLoading || GameInstance::m_PromoTriggered) return;
  TraceStanding();
  const OfferRules& rules = Rules();
  const Standing player;
  // A crate-timer or interstitial ad can lead to instant crates, and the ad for free gems to a gem
  // offer. Other indices, such as that of the crate reward, lead to none.
  if (event.m_AdIndex == kCrateTimerAd || event.m_AdIndex == kInterstitialAd) {
    if (!CPlayerData::m_InstantCratePurchased && rules.instantCratesAfterAd.Lets(player) && !TrialIsRunning()) {
      OpenInstantCratePromoScreen();
    }
  } else if (event.m_AdIndex == kFreeGemsAd && rules.gemsAfterAd.Lets(player) &&
             CPlayerData::m_TotalIAPPurchaseCount <= rules.gemsAfterAdUpToPurchases) {
    // With a count of 0 the plain gem discount opens; from 1 on it is the bundle with a Legendary
    // crate.
    CPlayerData::m_TotalIAPInitCount != 0 ? OpenGemDiscountLegendBundleScreen() : OpenGemDiscountScreen();
  }
}

void OfferManager::OnPressPurchasePromoInstantCrate() {
  SoundManager::PlayAudio("SFX_UIChime3");
  // The power is bought once; a further press makes its sound and does nothing else.
  if (CPlayerData::m_InstantCratePurchased) return;
  Purchaser::BuyInstantCrateHalfDiscount();
  // Clicks have a numbering of their own: this offer is 1 here but 2 when ShowOffer reports it.
  NimbusAnalytic::PurchaseClickOffer(1, GameInstance::m_PlayerAge);
}

void OfferManager::OnPressPurchaseGemDiscount() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Purchaser::BuyPromoGemDiscount();
  NimbusAnalytic::PurchaseClickOffer(2, GameInstance::m_PlayerAge);
}

void OfferManager::OnPressPurchaseMassiveGemDiscount() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Purchaser::BuyPromoMassiveGemDiscount();
  NimbusAnalytic::PurchaseClickOffer(3, GameInstance::m_PlayerAge);
}

void OfferManager::OnPressPurchasePromoInstantCrateLegendBundle() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Purchaser::BuyPromoInstantCrateLegendBundle();
  NimbusAnalytic::PurchaseClickOffer(4, GameInstance::m_PlayerAge);
}

void OfferManager::OnPressPurchaseGemDiscountLegendBundle() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Purchaser::BuyGemDiscountLegendBundle();
  NimbusAnalytic::PurchaseClickOffer(5, GameInstance::m_PlayerAge);
}

// Only asks for the ad. The crate is paid when the finished event returns with the same index, so
// a press alone earns nothing.
void OfferManager::OnPressWatchAdForCrate() {
  AppodelAdManager::ShowAd(kWatchAdRewardIndex);
  NimbusAnalytic::PurchaseClickOffer(6, GameInstance::m_PlayerAge);
}

void OfferManager::OnPressGoToDiscord() {
  SoundManager::PlayAudio("SFX_UIChime3");
  NimbusAnalytic::JoinDiscord();
  Application::OpenUrl(Settings::Get("fanChat"));
}

void OfferManager::ClaimFreeInstantCratePower() {
  // Reset as the trial begins, so time from before is not charged against it.
  CPlayerData::m_InstantCrateFreeTimePassed = 0;
  NimbusAnalytic::ClaimFreeInstantCratePower(GameInstance::m_PlayerAge);
  CEventManager::QueueEvent(CEventPlayer_ActivateFreeInstantCrate{});
  CPlayerData::m_InstantCrateFreeActivated = true;
  // Stays as the lasting record of the trial: CheckPromo reads it and does not offer another.
  CPlayerData::m_InstantCrateFreeDoneBefore = true;
  CloseScreen();
}

void OfferManager::CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event) {
  // NotEnoughGemScreen hears the same event and pays for its own index, so each ad is rewarded in
  // one place.
  if (event.m_AdIndex == kWatchAdRewardIndex) StartStep(DelayWatchAdReward());
}

TimedStep OfferManager::DelayWatchAdReward() {
  co_await Wait(kRewardDelay);
  SoundManager::PlayAudio("SFX_UIChime3");
  CrateBox::GetCrateContent(ECrateType::Legendary, kRewardCoins, kRewardGems, kRewardTier);
  CloseScreen();
}

// Comes for any purchase, not just one made from an offer. The name is only traced, since
// CloseScreen shuts whichever panel is open.
void OfferManager::CPlayer_OnPurchasedIAPSuccess(const CEventPlayer_PurchasedIAPSuccess& event) {
  NimbusAnalytic::DebugPrint(event.m_Name);
  CloseScreen();
}

}  // namespace clank
