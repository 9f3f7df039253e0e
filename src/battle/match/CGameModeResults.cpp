/*
 * Settles a finished fight and chooses the way out of the level. HandOver stores the verdict in
 * m_IsWinMatch, and ShowResult branches on it into the win or the loss path. Both read the row
 * from FightTypes::Current, whose fields decide what is booked and which screen or timed exit
 * follows. The answers to the ad offer also end in ShowResult and rely on the stored verdict. The
 * exits share m_IsChangingLevel through BeginLeaving: the first one claims it, and only
 * BackToMainMenu may overtake.
 */
#include <utility>

#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/FightEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/fights/FightTypes.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "engine/physics/Collider.h"
#include "frontend/sound/SoundManager.h"
#include "modes/global/GlobalPoints.h"
#include "modes/opponents/OpponentChoice.h"
#include "modes/results/EndScreens.h"
#include "modes/results/UGEndScreenUI.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"
#include "social/relay/NetworkManager.h"

namespace clank {
namespace {

using namespace FightType;

constexpr int kPointsPerRank = 20;
constexpr int kBossPointsPerRank = 500;
constexpr int kFightClubFee = 10'000;

constexpr float kWallDropDelay = 1.5f;
constexpr float kFightTypeDelay = 0.7f;
constexpr float kReturnDelay = 3;
constexpr float kBossReturnDelay = 8;
constexpr float kAdOfferDelay = 3;

// For the achievements.
constexpr int kLightweightBelow = 5;
constexpr int kHeavyweightAbove = 13;
constexpr float kUltimateWinTime = 2;

// The flags are opposites once a result is noted. InitFight clears both, so two false values mean
// that no result has been noted for the fight.
void NoteResult(bool isWin) {
  GameInstance::m_PlayerWinLastRound = isWin;
  GameInstance::m_PlayerLostLastRound = !isWin;
}

void AddGlobalPoints(int amount) {
  GlobalPoints::AddGlobalPointStatistics(amount, false);
}

// At rank 7, PerRank pays 140 and BossPerRank 3500. The boss case also asks for a server update
// after adding its points.
void PayGlobalPoints(EGlobalPoints points) {
  switch (points) {
    case EGlobalPoints::None:
      return;
    case EGlobalPoints::PerRank:
      return AddGlobalPoints(CPlayerData::m_PlayerRank * kPointsPerRank);
    case EGlobalPoints::BossPerRank:
      AddGlobalPoints(CPlayerData::m_PlayerRank * kBossPointsPerRank);
      return GlobalPoints::ServerGlobalPointStatisticsUpdate();
    case EGlobalPoints::ChallengeStake:
      return AddGlobalPoints(GlobalPoints::m_GlobalPointWinAmount);
  }
}

/// The win streak of the fight's career.
void CountInStreak(const FightTypeRow& fight, bool isWin) {
  // The career comes from the fight's row, not from the player's current mode. A row that counts
  // wins only leaves the streak standing after a loss.
  int& streak = fight.underground ? CPlayerData::m_InternalUGWinStreak : CPlayerData::m_InternalWinStreak;
  if (fight.streak == EStreak::None) return;
  if (isWin) {
    ++streak;
  } else if (fight.streak == EStreak::WinsAndLosses) {
    streak = 0;
  }
}

void ChangeLevel(ELevelName level) {
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{level});
}

bool IsMissing(const PartPtr& part) {
  return !part || part->IsEmptyPart();
}

}  // namespace

// The verdict must be stored first, since ShowResult takes no argument and branches on
// m_IsWinMatch.
void CGameMode::HandOver(bool isWin) {
  m_IsWinMatch = isWin;
  OnEndMatch();
  ShowResult();
}

// This books the result as well as showing it, so a second call for the same fight would count it
// twice.
void CGameMode::ShowResult() {
  Show(m_RewardInterstitialScreen, false);
  m_IsWinMatch ? ShowWinMatchScreen() : ShowEndMatchScreen();
}

void CGameMode::ShowWinMatchScreen() {
  const FightTypeRow& fight = FightTypes::Current();
  // Runs before the payout is looked at, so a win without a payout also raises the achievement
  // counters.
  WinAchievementCheck();
  CEventManager::QueueEvent(CEventPlayer_PlayerWin{});
  PayGlobalPoints(fight.globalPoints);
  CountInStreak(fight, true);
  // A practice is no win to the offers, and the series books its own result.
  if (fight.payout != EPayout::Nothing && !fight.series) NoteResult(true);

  // Cases that end in GoMainScreenLevelDelayed leave by themselves. QuickFight and Raid start no
  // exit here and stop at the win screen.
  switch (fight.payout) {
    case EPayout::Nothing:
      return GoMainScreenLevelDelayed(kReturnDelay);
    case EPayout::Tournament:
      CPlayerData::SetTournamentWinAmount(CPlayerData::TournamentWinAmount() + 1);
      if (m_VerdictBanner) m_VerdictBanner->OnWin();
      return GoMainScreenLevelDelayed(kReturnDelay);
    case EPayout::QuickFight:
      CPlayerData::WinQuickFight();
      CPlayerData::SetWinStreak(CPlayerData::WinStreak() + 1);
      return m_WinScreen->OnWin();
    case EPayout::TagTeam:
      ++CPlayerData::m_TagTeamData.winCount;
      ++CPlayerData::m_TagTeamWinAmount;
      return GoMainScreenLevelDelayed(kReturnDelay);
    case EPayout::Championship:
      return WinChampionshipMatch();
    case EPayout::StoryBoss:
      CPlayerData::m_HasWinCurrentStoryBoss = true;
      GameInstance::SetDataDirty(DataDirty::m_HasWinCurrentStoryBoss);
      m_WinScreen->OnWin();
      return GoMainScreenLevelDelayed(kBossReturnDelay);
    case EPayout::Challenge:
      return GoMainScreenLevelDelayed(kReturnDelay);
    case EPayout::League:
      return EndLeagueFight(true);
    case EPayout::Underground:
      return EndUndergroundFight(true);
    case EPayout::Raid:
      return m_WinScreen->OnWin();
  }
}

void CGameMode::ShowEndMatchScreen() {
  const FightTypeRow& fight = FightTypes::Current();
  // The streak is counted before the series branch returns, so a lost series match reaches it as
  // well, while NoteResult below is skipped for a series.
  CountInStreak(fight, false);
  if (fight.series) return ChampionshipMatchEnd(false);

  NoteResult(false);
  switch (fight.payout) {
    case EPayout::QuickFight:
      return m_WinScreen->OnLose();
    case EPayout::League:
      return EndLeagueFight(false);
    case EPayout::Underground:
      return EndUndergroundFight(false);
    // Payouts without a loss screen of their own share the banner, where there is one, and the
    // timed return.
    default:
      break;
  }
  if (m_VerdictBanner) m_VerdictBanner->OnLose();
  GoMainScreenLevelDelayed(kReturnDelay);
}

// The end screen is called first, so this fight's point is not yet booked while OnWin or OnLose
// runs.
void CGameMode::EndLeagueFight(bool isWin) const {
  isWin ? m_UGEndScreen->OnWin() : m_UGEndScreen->OnLose();
  isWin ? AddUGPoint() : ReduceUGPoint();
}

// The local result is not sent: the server applies the same rules to its own points.
void CGameMode::AddUGPoint() {
  UndergroundLeague::LocalAddUGLeaguePoint(true);
  UndergroundLeague::AddUGLeagueElo(1);
}

void CGameMode::ReduceUGPoint() {
  UndergroundLeague::LocalAddUGLeaguePoint(false);
  UndergroundLeague::AddUGLeagueElo(-1);
}

void CGameMode::EndUndergroundFight(bool isWin) const {
  const int title = FightTypes::Current().title;
  // The exchange stands on the left of the && so that the flag is cleared even when the row has no
  // title. Such a fight is then settled as an ordinary underground one.
  if (std::exchange(GameInstance::m_IsTitleMatchFight, false) && title != FightTypeRow::kNoTitle) {
    TitleMatches::UpdateTitleMatchReadyOnlyData(isWin, title);
    isWin ? m_UGEndScreen->OnTitleMatchWin(title) : m_UGEndScreen->OnTitleMatchLose(title);
  } else if (isWin) {
    CPlayerData::WinUGQuickFight();
    m_WinScreen->OnWin();
  } else {
    m_WinScreen->OnLose();
  }
}

void CGameMode::WinAchievementCheck() const {
  // The machine is looked up by the current mode, so the mode must still be the one the fight was
  // fought in.
  MachineStruct robot = CPlayerData::GetPlayerCurrentMachine(CPlayerData::m_CurrentGameMode);
  // Each counter is paired with its condition, and one win can raise several. The weight limits
  // are exclusive: 4 counts as light and 14 as heavy, while 5 and 13 count as neither. A win at
  // exactly 2 on the match timer is too late for the ultimate counter.
  const std::pair<std::uint16_t*, bool> counters[] = {
      {&CPlayerData::m_WinMatchTotalAmount, true},
      {&CPlayerData::m_LightweightWinTotalAmount, robot.GetWeightTotal() < kLightweightBelow},
      {&CPlayerData::m_HeavyweightWinTotalAmount, robot.GetWeightTotal() > kHeavyweightAbove},
      {&CPlayerData::m_NoArmWinTotalAmount, IsMissing(robot.m_Arm)},
      {&CPlayerData::m_NoHeadWinTotalAmount, IsMissing(robot.m_Head)},
      {&CPlayerData::m_NoLegWinTotalAmount, IsMissing(robot.m_Leg)},
      {&CPlayerData::m_BuzzsawWinTotalAmount, m_SawBladeActivated},
      {&CPlayerData::m_UltimateRobotWinTotalAmount, m_MatchTimer < kUltimateWinTime}};
  for (const auto& [counter, counts] : counters) {
    if (counts) ++*counter;
  }
}

void CGameMode::OnEndMatch() {
  Show(m_BoostButtonGroup, false);
  Show(m_SwitchRobotBtnGrp, false);
  Show(m_PickNextRobotHint, false);
  StartStep(DelayDisableWall());
}

// Only the colliders are switched off here, 1.5 after the end of the match. The sinking of the
// walls themselves is done in Update.
TimedStep CGameMode::DelayDisableWall() {
  co_await Wait(kWallDropDelay);
  m_WallCollisionL->SetEnabled(false);
  m_WallCollisionR->SetEnabled(false);
}

// Bypasses HandOver, so no payout is made here. The win is left in GameInstance::m_HasWinBossRaid,
// and m_IsMatchOver stops the match timer.
void CGameMode::WinBossRaid() {
  if (FightTypes::Current().winRule != EWinRule::Raid) return;
  m_IsMatchOver = true;
  GameInstance::m_HasWinBossRaid = true;
  Instance()->BackToMainMenu();
}

// The ad offer

TimedStep CGameMode::DelayShowInterstitalRwardScreen() {
  co_await Wait(kAdOfferDelay);
  Show(m_RewardInterstitialScreen, true);
}

void CGameMode::OnPressWatchInterstitialReward() {
  SoundManager::PlayAudio("SFX_UIChime");
  AppodelAdManager::Instance()->ShowRewardedInterstitialAd();
}

void CGameMode::FinishWatchRewardedInterstitialAd() {
  // Not spent on the fight being settled: InitFight takes it in the next fight that is not online.
  GameInstance::m_InterstitialRewardPowerup = true;
  ShowResult();
}

void CGameMode::OnPressCloseInterstitialRewardScreen() {
  SoundManager::PlayAudio("SFX_UIChime");
  ShowResult();
}

// Ways out

bool CGameMode::BeginLeaving() {
  // The exchange sets the flag and returns its old value, so the first caller gets true and later
  // ones get false.
  return !std::exchange(m_IsChangingLevel, true);
}

TimedStep CGameMode::ChangeLevelDelayed(ELevelName level, int fightType, float delayTime) {
  // A step that comes too late ends here, before it waits or changes anything.
  if (!BeginLeaving()) co_return;
  // Until this wait is over, m_CurrentSceneIndex still names the fight that has just ended. The
  // level changes at 0.7 plus delayTime: 3.7 for an ordinary return and 8.7 after a story boss.
  co_await Wait(kFightTypeDelay);
  GameInstance::m_CurrentSceneIndex = fightType;
  co_await Wait(delayTime);
  ChangeLevel(level);
}

void CGameMode::GoMainScreenLevelDelayed(float delayTime) {
  StartStep(ChangeLevelDelayed(FightTypes::Current().returnLevel, kMainMenu, delayTime));
}

// This one also overtakes a delayed way out.
void CGameMode::BackToMainMenu() {
  // When another exit has already claimed the flag, its pending step is stopped, or it would queue
  // a second scene change later.
  if (!BeginLeaving()) StopSteps();
  // Read before the scene index is overwritten, while that index still names the fight being left.
  const ELevelName level = FightTypes::Current().returnLevel;
  GameInstance::m_CurrentSceneIndex = kMainMenu;
  ChangeLevel(level);
}

void CGameMode::ResetLevel() {
  ResetGameMode();
  // Start swaps in the final boss while this flag is set, so it is cleared before the level is
  // left.
  GameInstance::m_IsFinalBoss = false;
  GoMainScreenLevelDelayed(kReturnDelay);
}

void CGameMode::RestartQuickFightLevel() {
  if (!BeginLeaving()) return;
  OpponentChoice::RandomizeQuickFightOpponent();
  SoundManager::PlayAudio("SFX_UIChime");
  // The index is set before the level is looked up, the reverse of BackToMainMenu, because here
  // the row wanted is that of the coming fight.
  GameInstance::m_CurrentSceneIndex = kQuickFight;
  ChangeLevel(FightTypes::Current().level);
}

void CGameMode::RestartUGFightClubLevel() {
  // The guard stands before the fee, so a second press does not charge the 10,000 coins again.
  if (!BeginLeaving()) return;
  CEventManager::QueueEvent(CEventPlayer_AddCoin{-kFightClubFee});
  SoundManager::PlayAudio("SFX_UIChime");
  ChangeLevel(ELevelName::RobotUG);
}

void CGameMode::RestartNetworkLevel() {
  if (!BeginLeaving()) return;
  SoundManager::PlayAudio("SFX_UIChime");
  ChangeLevel(ELevelName::RobotNetwork);
}

void CGameMode::NetworkBackToMainMenu() {
  // Only looks at the flag. Claiming it with BeginLeaving would make BackToMainMenu below believe
  // that another exit was pending.
  if (m_IsChangingLevel) return;
  // Only settings that the lobby put aside come back: from the lobby they were never changed.
  if (std::exchange(GameInstance::m_HasSavedControlSettings, false)) {
    CPlayerData::m_IsEnableAutoFight = GameInstance::m_PreviousIsEnableAutoFight;
    CPlayerData::m_IsManualControlMode = GameInstance::m_PreviousIsManualControlMode;
  }
  NetworkManager::LeaveRoom();
  SoundManager::PlayAudio("SFX_UIChime");
  BackToMainMenu();
}

}  // namespace clank
