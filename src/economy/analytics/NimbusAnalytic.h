#pragma once

#include <string>
#include <string_view>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CSingleton.h"

namespace clank {

/// A member's name is sent as the event's name, so none may be respelt.
// clang-format off
enum class EAnalyticLogSpendingEvent {
  GemABuyUGSuperGiant, GemABuyUGGiant, GemABuyGold, GemABuyBaseSuperGiant, GemABuyBaseGiant, GemABuyBaseWeapon,
  GemABuyBaseChip, GemAStartUGQuickFight, GemASwitchUGOpponent, GemAFusePart, GemABuyBaseCrate, GemABuyUGCrate,
  GemAOpenBaseCrate, GemAOpenUGCrate, GemARefreshTitleMatch, GoldAStartUGQuickFight, GoldASwitchUGOpponent,
  GoldAFusePart, GoldABuySecretPartA, GoldABuySecretPartB, GoldSpend20To40K, GoldSpend40To60K, GoldSpend60To80K,
  GoldSpend80To100K, GoldSpend100To200K, GoldSpend200To400K, GoldSpend400T0600K, GoldSpend600To1Mil, GoldSpend1To2Mil,
  GoldSpend2To4Mil, GoldSpend4To6Mil, GoldSpend6To10Mil, GoldSpendMore10Mil, IAPAPressWarhulkDetail,
  IAPAPressWarhulk1Purchase, IAPAPressWarhulk2Purchase, IAPAPressWarhulk3Purchase, IAPAPressInstantCratePurchase,
  IAPAPressGem1Purchase, IAPAPressGem2Purchase, IAPAPressGem3Purchase, IAPAPressGem4Purchase, IAPAPressGem5Purchase,
  IAPAPressGem6Purchase, IAPAPressMassiveGemDiscountPurchase, IAPAPressGemDiscountLegendPurchase,
  IAPAPressInstantCrateLegendPurchase, IAPAPressGemDiscountPurchase, IAPAPressInstantCrateHalfPurchase,
  StartTitleMatch, UnlockUGMode, UGModeStartLeagueMatch, UGModeStay1d, UGModeStay3d, UGModeStay7d, UGModeStay14d,
  UGModeStay30d, UGModeStay60d, UGModeStay90d, UGModeStay120d, UGModeStay150d, GoldSpend10To20K, RemoveAds
};
// clang-format on

enum class LogType { Log, Warning, Error, Exception };

/// The game's one way to the analytics service, and the keeper of the crash report. A failed request about friends or
/// tags is logged here. An age is the account's, in days.
class NimbusAnalytic final : public CSingleton<NimbusAnalytic> {
 public:
  // Events

  static void LogSpendingEvent(EAnalyticLogSpendingEvent spendingEvent);
  static void AgeAndLevel(int age, int rank);
  static void OnPressBuyGemSet(int index);
  static void ShowOffer(int index, int age);
  static void PurchaseClickOffer(int index, int age);
  static void OnPressSpecialOfferButton(int index, int age);
  static void ClaimFreeInstantCratePower(int age);
  static void FreeInstantCrateExpired();
  static void WantToGetPermanentInstantCrate();
  static void DontWantToGetPermanentInstantCrate();
  static void ReachedTutorialIndex(int index);

  // Traces and markers, which are not recorded

  static void DebugPrint(std::string_view /*log*/) {}
  static void DebugLog(std::string_view /*log*/) {}
  static void AddCustomEvent(std::string_view /*eventName*/) {}
  static void StartFirebaseAnalytic() {}
  static void RetentionCheck() {}
  static void SetUserProperty() {}
  static void ViewIAPItem() {}
  static void JoinDiscord() {}
  static void Tutorial(bool /*isFinished*/) {}
  static void NewsletterSignUp(bool /*isConfirmed*/) {}
  static void Mastery() {}

  // The crash report

  /// The first exception since the last report was sent.
  static inline std::string m_CrashString;
  /// It is to go when the next level or sign-in has loaded.
  static inline bool m_HasCrashLog = false;
  /// Reports sent in this run.
  static inline int m_CrashCount = 0;

  /// Keeps an exception for the report, and passes over any other message. A report newly kept is also offered to the
  /// player to mail.
  static void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
  /// Sends at most two reports a run, and only for a signed-in player on a phone.
  static void SendCrashLogToServer(bool isSentOnThatFrame);

 private:
  void Awake() override;
  void CPlayer_OnTutorialFinished(const CEventPlayer_TutorialFinished& event);
  void CPlayer_OnPlayerRankUpTier(const CEventPlayer_PlayerRankUpTier& event);
  void OnDisplayError(const CFabEvent_DisplayError& event);
  template <class Event>
  void OnRetryPoint(const Event& event);
};

}  // namespace clank
