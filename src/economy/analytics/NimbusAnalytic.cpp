/*
 * Turns game happenings into analytics events and carries the first unsent exception to the
 * diagnostics service. Events go out straight away, many through small helpers that add rank or
 * age. An exception takes a longer path: the failure hook calls HandleLog, which stores the text
 * and marks it pending, and SendCrashLogToServer tries to send it at a further exception or at one
 * of the retry points that Awake listens for. The crash fields are static, and the stored text
 * stays until it is sent.
 */
#include "economy/analytics/NimbusAnalytic.h"

#include <algorithm>

#include "backend/gateway/Diagnostics.h"
#include "backend/gateway/Session.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/services/AnalyticsReports.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Failures.h"
#include "platform/analytics/Analytics.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

constexpr int kCrashReportsPerRun = 2;

/// The rank keeps counting upward through reincarnations.
void SendCareerEvent(std::string_view name, int age, int rank) {
  // Rank 5 after two reincarnations is sent as twice kTopRank plus 5. The saturating helpers hold
  // the result at its limit instead of overflowing.
  const int careerRank =
      SaturatingSum(rank, SaturatingProduct(CPlayerData::kTopRank, CPlayerData::m_ReincarnationCount));
  Analytics::CustomEvent(name, {{"Age", age}, {"Rank", careerRank}});
}

void SendOfferEvent(std::string_view name, int index, int age) {
  Analytics::CustomEvent(name, {{"Index", index}, {"Age", age}});
}

void SendTrialEvent(std::string_view name) {
  Analytics::CustomEvent(name, {{"Rank", CPlayerData::m_PlayerRank}, {"Age", GameInstance::m_PlayerAge}});
}

void OnFailure(std::string_view what, std::string_view place) {
  NimbusAnalytic::HandleLog(what, place, LogType::Exception);
}

// Spending arrives as a negative change; income and anything under 10,000 spent are passed over.
void LogCoinSpending(int change) {
  using enum EAnalyticLogSpendingEvent;
  struct Band {
    int mostSpent;
    EAnalyticLogSpendingEvent event;
  };
  // Must stay in ascending order, since the first band that fits is taken. A change of -20,000
  // falls in the first band and -20,001 in the second; beyond -10,000,000 none fits.
  static constexpr Band kBands[] = {
      {20'000, GoldSpend10To20K},     {40'000, GoldSpend20To40K},    {60'000, GoldSpend40To60K},
      {80'000, GoldSpend60To80K},     {100'000, GoldSpend80To100K},  {200'000, GoldSpend100To200K},
      {400'000, GoldSpend200To400K},  {600'000, GoldSpend400T0600K}, {1'000'000, GoldSpend600To1Mil},
      {2'000'000, GoldSpend1To2Mil},  {4'000'000, GoldSpend2To4Mil}, {6'000'000, GoldSpend4To6Mil},
      {10'000'000, GoldSpend6To10Mil}};
  constexpr int kLeastReported = 10'000;

  if (change > -kLeastReported) return;
  // The limits are negated rather than the change, because the negation of the lowest int would
  // overflow.
  const auto* band = std::find_if(std::begin(kBands), std::end(kBands),
                                  [change](const Band& candidate) { return change >= -candidate.mostSpent; });
  NimbusAnalytic::LogSpendingEvent(band == std::end(kBands) ? GoldSpendMore10Mil : band->event);
}

/// What core reports, from the start of the run.
struct CoreReports final : AnalyticsReports {
  void CoinsChanged(int change) override { LogCoinSpending(change); }
  // This and AddCustomEvent end in functions with empty bodies, so core's traces and markers send
  // nothing.
  void DebugPrint(std::string_view log) override { NimbusAnalytic::DebugPrint(log); }
  void AddCustomEvent(std::string_view eventName) override { NimbusAnalytic::AddCustomEvent(eventName); }
};

Service<AnalyticsReports>::Provider<CoreReports> providedReports;

}  // namespace

template <class Event>
void NimbusAnalytic::OnRetryPoint(const Event& /*event*/) {
  if (m_HasCrashLog) SendCrashLogToServer(false);
}

void NimbusAnalytic::Awake() {
  if (!KeepFirstInstance()) return;
  // The hook is cleared on disabling, so failures are kept only while this component is enabled.
  WhileEnabled([] { Failures::SetHook(OnFailure); }, [] { Failures::SetHook({}); });
  ListenWhileEnabled(&NimbusAnalytic::CPlayer_OnTutorialFinished);
  ListenWhileEnabled(&NimbusAnalytic::CPlayer_OnPlayerRankUpTier);
  ListenWhileEnabled(&NimbusAnalytic::OnDisplayError);
  // Three separate moments to try again, since a report kept before the sign-in cannot go until
  // the session is valid.
  ListenWhileEnabled(&NimbusAnalytic::OnRetryPoint<CEventPlayer_GameDataFinishLoaded>);
  ListenWhileEnabled(&NimbusAnalytic::OnRetryPoint<CEventPlayer_FinishHideLoadingScreen>);
  ListenWhileEnabled(&NimbusAnalytic::OnRetryPoint<CFabEvent_FinishPlayfabDataLoading>);
}

void NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent spendingEvent) {
  SendCareerEvent(EnumName(spendingEvent), GameInstance::m_PlayerAge, CPlayerData::m_PlayerRank);
}

void NimbusAnalytic::AgeAndLevel(int age, int rank) {
  SendCareerEvent("AgeAndLevel", age, rank);
}

void NimbusAnalytic::OnPressBuyGemSet(int index) {
  Analytics::CustomEvent("PressBuyGemSet", {{"Index", index}, {"Rank", CPlayerData::m_PlayerRank}});
}

void NimbusAnalytic::ShowOffer(int index, int age) {
  SendOfferEvent("ShowOffer", index, age);
}

void NimbusAnalytic::PurchaseClickOffer(int index, int age) {
  SendOfferEvent("PurchaseClickOffer", index, age);
}

void NimbusAnalytic::OnPressSpecialOfferButton(int index, int age) {
  SendOfferEvent("OnPressSpecialOfferButton", index, age);
}

void NimbusAnalytic::ClaimFreeInstantCratePower(int age) {
  Analytics::CustomEvent("ClaimFreeInstantCratePower", {{"Age", age}});
}

void NimbusAnalytic::FreeInstantCrateExpired() {
  SendTrialEvent("FreeInstantCrateExpired");
}

void NimbusAnalytic::WantToGetPermanentInstantCrate() {
  SendTrialEvent("WantToGetPermanentInstantCrate");
}

void NimbusAnalytic::DontWantToGetPermanentInstantCrate() {
  SendTrialEvent("DontWantToGetPermanentInstantCrate");
}

void NimbusAnalytic::ReachedTutorialIndex(int index) {
  Analytics::CustomEvent("ReachedTutorialIndex", {{"TutorialIndex", index}});
}

void NimbusAnalytic::CPlayer_OnTutorialFinished(const CEventPlayer_TutorialFinished& /*event*/) {
  Analytics::CustomEvent("Tutorial Finished",
                         {{"PlayerAge", GameInstance::m_PlayerAge}, {"Game time", CGameManager::TotalGameSceneTime()}});
}

void NimbusAnalytic::CPlayer_OnPlayerRankUpTier(const CEventPlayer_PlayerRankUpTier& event) {
  // Ranks reached after a reincarnation are not sent, so the event describes the first career
  // only.
  if (CPlayerData::m_ReincarnationCount != 0) return;
  Analytics::CustomEvent("ReachedChampionshipRank",
                         {{"Rank", CPlayerData::m_PlayerRank}, {"InstantWin", event.m_IsInstantWin ? 1 : 0}});
}

// The request's own failure is logged as it comes back; this says what it was for.
void NimbusAnalytic::OnDisplayError(const CFabEvent_DisplayError& event) {
  Log::Warning("A request about friends, tags or teams has failed: {}", event.m_Error.ErrorMessage);
}

void NimbusAnalytic::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  if (type != LogType::Exception) return;
  // The first exception is kept until it is sent; later ones do not overwrite it.
  if (m_CrashString.empty()) {
    m_CrashString = fmt::format("Version : {} LogString : {}-------- StackTrace : {}", Application::Version(),
                                logString, stackTrace);
  }
  // Read before the send, which may clear the flag. On the first exception the flag is still
  // false, so the call sends nothing; the report is then marked pending and the screen event
  // queued. A second exception finds the flag set and tries to send the stored text, with no
  // second event.
  const bool isNew = !m_HasCrashLog;
  SendCrashLogToServer(true);
  m_HasCrashLog = !m_CrashString.empty();
  if (isNew && m_HasCrashLog) CEventManager::QueueEvent(CEventPlayer_OpenCrashReportScreen{m_CrashString});
}

void NimbusAnalytic::SendCrashLogToServer(bool isSentOnThatFrame) {
  if (isSentOnThatFrame && !m_HasCrashLog) return;
  if (!m_CrashString.empty()) {
    // Returning here keeps both the text and the flag, so a report that cannot go yet waits for
    // the next try. After two reports, each further try in the run ends here.
    if (!IsMobileDevice() || m_CrashCount >= kCrashReportsPerRun || !Session::PlayerLoginIsValid()) return;
    Log::Info("{}", m_CrashString);
    ++m_CrashCount;
    Diagnostics::UpdateOnlineDebugText(std::exchange(m_CrashString, ""));
  }
  m_HasCrashLog = false;
}

}  // namespace clank
