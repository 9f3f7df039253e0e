/*
 * Runs what follows a login: it sends the requests that the main menu needs, watches until the
 * championship data is in, announces that, and repeats what failed. m_Missing holds what must
 * still be asked for. A login outside the menu or RetryLoginData sets it, and FetchWhatIsMissing
 * empties it, but only in the menu. Update drives the timers and notices the end of loading. The
 * service objects pass calls from core and the gateway on to the static members.
 */
#include "backend/login/PlayFabLogin.h"

#include "backend/cloud/CCloudSaving.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/events/BackendEvents.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/FightEvents.h"
#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/services/OnlineStanding.h"
#include "core/services/ServerAccount.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

// Both in seconds.
constexpr float kReLoginTime = 7;
constexpr float kNewsGetTime = 300;
// A player age that divides by this allows an upload: 0, 3 and 6 do, 4 does not.
constexpr int kDaysBetweenInventoryUploads = 3;

bool IsInMainMenu() {
  return GameInstance::m_CurrentSceneIndex == FightType::kMainMenu;
}

// From the start of the run, since the server's answers do not wait for the component.
struct TopicsNewDay final : NewServerDay {
  void ChampionshipReset() override {
    // An age that is not known yet counts as 0.
    if (std::max(GameInstance::m_PlayerAge, 0) % kDaysBetweenInventoryUploads == 0) {
      PlayFabSaveData::m_CanSyncInventoryToCloud = true;
    }
    // Before loading has finished the check is left out, because FinishDataLoading makes both
    // checks itself.
    if (Session::m_FinishedAllDataLoading) ChampionshipBracket::ChampionshipReachNextRoundCheck();
  }
  void TitleShotReset() override {
    if (Session::m_FinishedAllDataLoading) TitleMatches::TitleShotNextRoundCheck();
  }
};

Service<NewServerDay>::Provider<TopicsNewDay> providedNewDay;

}  // namespace

void PlayFabLogin::Awake() {
  // A second instance leaves before it listens, or one win could be counted once per instance.
  if (!KeepFirstInstance()) return;
  ListenWhileEnabled(&PlayFabLogin::CPlayer_OnPlayerWin);
  ListenWhileEnabled(&PlayFabLogin::CPlayer_OnStartGame);
  ListenWhileEnabled(&PlayFabLogin::OnReconnectLogin);
}

void PlayFabLogin::PF_LoginSuccessAll() {
  m_HasLogin = true;
  // This is set before the requests go out, so that one that fails can mark its data as missing
  // again through RetryLoginData. Away from the menu nothing is sent, and the mark waits for
  // FetchWhatIsMissing.
  m_Missing = IsInMainMenu() ? EMissing::Nothing : EMissing::Everything;
  if (!IsInMainMenu()) return;

  GetGameStartTimestamp();
  GetServerTimestamp();
  GetServerTimestampTitleShot();
  GetUserReadOnlyData(m_PlayerPlayFabID);
  PlayFabFriendGroup::GetPlayerTags(m_PlayerPlayFabID);
  SetChampionshipEloStatistics(false);
  PF_GetAccountInfo(m_PlayerPlayFabID);
  GetGameVersion();
  GetUnlockUGModeLevel();
  ReadTitleNews();
  NimbusAnalytic::StartFirebaseAnalytic();
}

// Asking for the time away a second time would count it twice.
void PlayFabLogin::RetryLoginData() {
  // The enumerators rise from Nothing to Everything, so the larger demand wins and a pending
  // Everything is not lowered to OwnRecord.
  m_Missing = std::max(m_Missing, m_SuccessGetServerTime ? EMissing::OwnRecord : EMissing::Everything);
}

void PlayFabLogin::FetchWhatIsMissing() {
  // This comes before the mark is cleared, so that what a fight has left open survives until the
  // menu.
  if (!IsInMainMenu()) return;
  const EMissing missing = std::exchange(m_Missing, EMissing::Nothing);
  if (missing == EMissing::Everything) PF_LoginSuccessAll();
  if (missing == EMissing::OwnRecord) GetUserReadOnlyData(m_PlayerPlayFabID);
}

void PlayFabLogin::FinishDataLoading() {
  // From here on a new day runs the two checks below straight away, through TopicsNewDay.
  m_FinishedAllDataLoading = true;
  CEventManager::QueueEvent(CFabEvent_FinishPlayfabDataLoading{});
  ChampionshipReachNextRoundCheck();
  TitleShotNextRoundCheck();
}

void PlayFabLogin::Update() {
  SaveWhenGiftsAreHeld();
  if (!m_FinishedAllDataLoading) {
    if (m_FinishLoadedChampData) FinishDataLoading();
  } else if (PlayerLoginIsValid()) {
    // The timer also runs during fights but starts again only in the menu, so after more than 300
    // seconds away the news is read on the first update back there.
    m_NewsGetTimer += Time::kDeltaTime;
    if (m_NewsGetTimer >= kNewsGetTime && IsInMainMenu()) {
      m_NewsGetTimer = 0;
      ReadTitleNews();
    }
  }

  // With a login, only missing data calls for another try. Without one, no login is started here
  // until loading has finished.
  const bool hasToTryAgain = PlayerLoginIsValid() ? m_Missing != EMissing::Nothing : m_FinishedAllDataLoading;
  if (!hasToTryAgain) return;
  m_ReLoginTimer += Time::kDeltaTime;
  if (m_ReLoginTimer < kReLoginTime) return;
  // This keeps the tries 7 seconds apart, also when FetchWhatIsMissing finds itself outside the
  // menu and does nothing.
  m_ReLoginTimer = 0;
  PlayerLoginIsValid() ? FetchWhatIsMissing() : StartLogin(false);
}

void PlayFabLogin::OnLevelLoaded(std::string_view /*level*/) {
  FetchWhatIsMissing();
  if (!m_FinishedAllDataLoading) return;
  // The new level's screens have not heard it.
  CEventManager::QueueEvent(CFabEvent_FinishPlayfabDataLoading{});
  NimbusAnalytic::AgeAndLevel(GameInstance::m_PlayerAge, CPlayerData::m_PlayerRank);
  // FinishDataLoading runs once this flag is up, so finding it down here means that it was lowered
  // since, and the bracket is evaluated again.
  if (!m_FinishLoadedChampData) EvaluateLoadChampionshipLocalData();
}

void PlayFabLogin::CPlayer_OnPlayerWin(const CEventPlayer_PlayerWin& /*event*/) {
  AddChampionshipEloStatistics(1);
}

void PlayFabLogin::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  AnnounceInstantWin();
}

void PlayFabLogin::OnReconnectLogin(const CFabEvent_ReconnectLogin& event) {
  // An event with the prompt starts nothing here. The quiet kind signs in again, through the cloud
  // credentials when the game service is signed in and through StartLogin when it is not.
  if (event.m_PromptNoConnectionScreen) return;
  FetchWhatIsMissing();
  m_SignedInGameService ? CCloudSaving::LoadExternalAuthenticationCredentials() : StartLogin(false);
}

// What core asks of the server, from the start of the run.

namespace {

struct CoreAccount final : ServerAccount {
  void UpdateIAPData(const std::string& data) override { PlayFabLogin::UpdateIAPData(data); }
  void UpdateOnlineDebugText(const std::string& debugText) override { PlayFabLogin::UpdateOnlineDebugText(debugText); }
  void SetCustomCall(const std::string& customString) override { PlayFabLogin::SetCustomCall(customString); }
  void SetGameStartTimestamp() override { PlayFabLogin::SetGameStartTimestamp(); }
  void GetGameStartTimestamp() override { PlayFabLogin::GetGameStartTimestamp(); }
  void ResetAllPlayerData() override {
    PlayFabLogin::ResetAllPlayerData();
    PlayFabLogin::ResetAllUGPlayerData();
    PlayFabLogin::SetServerTimestamp();
  }
  void UpdatePlayerRobotData(bool isMasteryUpdate) override { PlayFabLogin::UpdatePlayerRobotData(isMasteryUpdate); }
  void LeaveTagTeam() override { PlayFabLogin::m_TagTeamMembership = ETagTeamMembership::None; }
};

struct CoreStanding final : OnlineStanding {
  int ChampionshipTier() override { return PlayFabLogin::m_ChampionshipTier; }
  void ResetChampionshipTier() override {
    PlayFabLogin::m_ChampionshipTier = 1;
    PlayFabLogin::SetChampionshipEloStatistics(true);
  }
  void ForgetChampionshipOpponents() override { PlayFabLogin::m_ChampMachineLoadedNoSelfDataList.clear(); }
  void ChampionshipRankUp() override {
    PlayFabLogin::AddUserReadOnlyChampionshipTier();
    PlayFabLogin::ServerChampionshipEloStatisticsUpdate();
    PlayFabLogin::ServerCreateDefaultChampionshipCache();
    PlayFabLogin::SetChampionshipWinCountCache(0);
  }
  bool ClearChampionshipWins() override {
    // This is lowered even when the player has no row in the list; the result is then false and no
    // count has been cleared.
    PlayFabLogin::m_ChampionshipInstantWin = false;
    for (const auto& row : PlayFabLogin::m_ChampionshipPlayerDataList) {
      if (row->playfabID != PlayFabLogin::m_PlayerPlayFabID) continue;
      row->winCount = 0;
      PlayFabLogin::SetChampionshipWinCountCache(0);
      return true;
    }
    return false;
  }
  void SendChampionshipElo() override { PlayFabLogin::ServerChampionshipEloStatisticsUpdate(); }
  void AddGlobalPoints(int amount, bool ignoreManualModeBonus) override {
    PlayFabLogin::AddGlobalPointStatistics(amount, ignoreManualModeBonus);
  }
  void SendGlobalPoints() override { PlayFabLogin::ServerGlobalPointStatisticsUpdate(); }
  int UGLeagueRank() override { return PlayFabLogin::m_UGLeagueRank; }
  int TitleDefences() override {
    int defences = 0;
    // A plain sum could overflow, which is undefined for a signed int.
    for (const int count : PlayFabLogin::m_UGTitleMatchLocalDefAmountList) defences = SaturatingSum(defences, count);
    return defences;
  }
  void ClearTitleTallies() override {
    PlayFabLogin::m_UGTitleMatchLocalWinAmountList.assign(PlayFabLogin::kTitleCount, 0);
    PlayFabLogin::m_UGTitleMatchLocalDefAmountList.assign(PlayFabLogin::kTitleCount, 0);
  }
};

Service<ServerAccount>::Provider<CoreAccount> providedAccount;
Service<OnlineStanding>::Provider<CoreStanding> providedStanding;

}  // namespace

}  // namespace clank
