#pragma once

#include <array>
#include <map>
#include <string>

#include "core/framework/CSingleton.h"
#include "engine/ui/Handlers.h"

namespace clank {

class Label;
class OfferScreen;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_FinishedWatchAd;
struct CEventPlayer_FinishedNimbusWatchAd;
struct CEventPlayer_PurchasedIAPSuccess;
struct CFabEvent_GetAccountInfoSuccess;

/// Picks, after each return to the main menu, at most one special offer for the player, by account age, rank,
/// reincarnations, purchases and watched ads, and runs the overlay that shows it. Each offer opens by itself at most
/// once per install; the shop can reopen the one that is running.
class OfferManager final : public CSingleton<OfferManager> {
 public:
  static constexpr int kOfferIndexCount = 8;
  /// The offers that have no priced panel of their own.
  static constexpr int kFreeTrialOfferIndex = 6;
  static constexpr int kWatchAdOfferIndex = 7;
  /// A day, in seconds.
  static constexpr double m_SpecialOfferWaitTime = 86400;

  // The overlay.
  void OpenScreen();
  /// Hides every panel, the free trial's too.
  void CloseScreen();

  // The openers. Each does nothing until the player's age is known.
  void OpenInstantCratePromoScreen();
  void OpenGemDiscountScreen();
  /// Variant 0 or 1, each with a one-shot flag of its own.
  void OpenMassiveGemDiscountScreen(int variant);
  void OpenInstantCrateLegendBundleScreen();
  void OpenGemDiscountLegendBundleScreen();
  void OpenFreeInstantCrateScreen();
  void OpenWatchAdForCrateScreen();
  void OpenDiscordScreen();

  // The panels' buttons.
  void ClaimFreeInstantCratePower();
  void OnPressPurchasePromoInstantCrate();
  void OnPressPurchaseGemDiscount();
  void OnPressPurchaseMassiveGemDiscount();
  void OnPressPurchasePromoInstantCrateLegendBundle();
  void OnPressPurchaseGemDiscountLegendBundle();
  void OnPressWatchAdForCrate();
  void OnPressGoToDiscord();

  /// Points the countdown at the running offer's label.
  void RefreshCountdown();
  /// Opens the offer that the player's standing calls for, if any.
  void CheckPromo();

  // Set by the level.
  Ref<GameObject> m_AllGroup;
  Ref<OfferScreen> m_CrateTimerRemovePromoScreen, m_GemDiscountScreen, m_CrateTimerRemoveLegendBundleScreen,
      m_GemDiscountLegendBundleScreen, m_MassiveGemDiscountScreen;
  Ref<GameObject> m_FreeInstantCrateScreen, m_WatchAdForCrateScreen, m_DiscordScreen;
  /// Opens the settings' prompt to keep the progress in the cloud.
  Handlers<> m_OpenCloudSavePrompt;
  std::array<Ref<Label>, kOfferIndexCount> m_TimerUIList{};

  bool m_FinishLoading = false;
  bool m_EnableSpecialOfferCountdown = false;
  Ref<Label> m_TimerUI;
  /// The one-shot flags by preference key, 1 once shown.
  std::map<std::string, int, std::less<>> m_ShownFlags;

 private:
  bool IsShown(std::string_view flag) const;
  /// Sets the flag, in the preference store too.
  void MarkShown(std::string_view flag);

  void Awake() override;
  void Start() override;
  void Update() override;

  void CFab_OnGetAccountInfoSuccess(const CFabEvent_GetAccountInfoSuccess& event);
  void CPlayer_OnFinishedWatchAd(const CEventPlayer_FinishedWatchAd& event);
  void CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
  void CPlayer_OnPurchasedIAPSuccess(const CEventPlayer_PurchasedIAPSuccess& event);
  void CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event);

  TimedStep DelayCheckPromo();
  TimedStep DelayWatchAdReward();
  bool CheckPromptCloudSaveScreenOpen();
  void ShowInstantCrateOrGemOffer(int step);
  /// What every opener of a priced offer does; false when it may not open.
  bool OpenPricedOffer(OfferScreen& screen, std::string_view flag, bool checksFlag, const std::string& discountPrice,
                       const std::string& originalPrice, int analyticIndex, std::string_view trace);
  void TraceStanding() const;
};

}  // namespace clank
