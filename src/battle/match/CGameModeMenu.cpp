/*
 * Runs the main menu side of the game mode: it reports achievements on entry, shows either the
 * base or the underground set of menus, and queues the popups that follow the loading screen.
 * CheckGameModeType is the hub. InitMainMenu calls it directly, while SetBaseGameMode and
 * SetUGGameMode reach it through a delayed step. The mode travels in
 * CPlayerData::m_CurrentGameMode, so it has to be stored before that step starts. Pending flags
 * and totals in GameInstance are taken with std::exchange, which reads and clears them in one go.
 */
#include "backend/account/OwnRecord.h"
#include "battle/match/CGameMode.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/app/GameInstance.h"
#include "core/events/LeagueEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/scene/Random.h"
#include "engine/ui/Theme.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/MainMenuScreen.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/underground/UGRankingUI.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {
namespace {

constexpr float kModeSwapDelay = 0.5f;
constexpr float kMasteryCrateDelay = 0.75f;
constexpr float kMasteryLadderDelay = 1;

/// Reports how long the player has stayed in the underground: one milestone at most for each visit.
void LogUndergroundStay() {
  using enum EAnalyticLogSpendingEvent;
  constexpr std::pair<int, EAnalyticLogSpendingEvent> kMilestones[] = {
      {1, UGModeStay1d},   {3, UGModeStay3d},   {7, UGModeStay7d},     {14, UGModeStay14d},  {30, UGModeStay30d},
      {60, UGModeStay60d}, {90, UGModeStay90d}, {120, UGModeStay120d}, {150, UGModeStay150d}};

  // A reference, so the increment below lands in the player data and the next visit goes on with
  // the following milestone.
  int& next = CPlayerData::m_UGModeStayCurrentIndex;
  // Widened before the subtraction, so the difference is taken in 64 bits.
  const std::int64_t days = std::int64_t{GameInstance::m_PlayerAge} - CPlayerData::m_UGModeUnlockAge;
  // The bounds are tested before the table is read, and an index of 9 means that all milestones
  // are reported. With next at 2 and 20 days gone, this visit reports the 7 day milestone and the
  // 14 day one waits for the next visit.
  if (next < 0 || next >= std::ssize(kMilestones) || days < kMilestones[next].first) return;
  NimbusAnalytic::LogSpendingEvent(kMilestones[next++].second);
}

// The waits add up: the crate is opened at 0.75 and the championship calls follow at 1.75.
TimedStep DelayGetMasteryUGCrateReward() {
  co_await Wait(kMasteryCrateDelay);
  CrateBox::GetCrateContent(ECrateType::UGSuper, 0, 0, 1);
  co_await Wait(kMasteryLadderDelay);
  ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
  ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
}

}  // namespace

void CGameMode::InitMainMenu() {
  if (CPlayerData::m_SubscribedEmail && !CPlayerData::m_ClaimedNewsletterGemReward) OwnRecord::CheckNewsletterReward();
  CheckAchievement();
  CheckGameModeType();
  // Clearing the flag as it is read keeps a later entry to the menu from granting the crate again.
  if (std::exchange(GameInstance::m_IsMasteryRestarting, false)) StartStep(DelayGetMasteryUGCrateReward());
}

// The popup check comes last because it looks at GameInstance::m_PartsToBeUnlocked as the
// evaluation leaves it.
void CGameMode::AnnounceInMainMenu() {
  CEventManager::QueueEvent(
      CEventUI_OnAddGlobalPoint{std::exchange(GameInstance::m_GlobalPointAccumulatedTopPopup, 0)});
  GameInstance::EvaluatePartsToBeUnlocked();
  CheckUnlockedPartUIPopup();
}

// The rows are tested independently, so one counter can satisfy several. A win streak of 9 reports
// achievementWinStreak1 and achievementWinStreak2, both with a count of 9, and leaves
// achievementWinStreak3 alone. Nothing here remembers what was reported: a met goal is sent again
// on the next call.
void CGameMode::CheckAchievement() {
  using enum EAchievementID;
  using Player = CPlayerData;
  const struct {
    int count;
    int needed;
    EAchievementID id;
  } achievements[] = {
      {Player::m_WinStreak, 4, achievementWinStreak1},
      {Player::m_WinStreak, 8, achievementWinStreak2},
      {Player::m_WinStreak, 16, achievementWinStreak3},
      {Player::m_WinMatchTotalAmount, 50, achievementWinner1},
      {Player::m_WinMatchTotalAmount, 500, achievementWinner2},
      {Player::m_WinMatchTotalAmount, 5000, achievementWinner3},
      {Player::m_LightweightWinTotalAmount, 100, achievementSuperLightweight},
      {Player::m_HeavyweightWinTotalAmount, 100, achievementSuperHeavyweight},
      {Player::m_NoArmWinTotalAmount, 10, achievementPacifist},
      {Player::m_NoHeadWinTotalAmount, 100, achievementNoThought},
      {Player::m_NoLegWinTotalAmount, 100, achievementHoverbot},
      {Player::m_BuzzsawWinTotalAmount, 20, achievementBuzzsaw1},
      {Player::m_BuzzsawWinTotalAmount, 100, achievementBuzzsaw2},
      {Player::m_BuzzsawWinTotalAmount, 300, achievementBuzzsaw3},
      {Player::m_UltimateRobotWinTotalAmount, 1000, achievementUltimateRobot},
      {Player::m_BoostTotalAmount, 100, achievementBooster1},
      {Player::m_BoostTotalAmount, 1000, achievementBooster2},
      {Player::m_BoostTotalAmount, 5000, achievementBooster3},
  };
  for (const auto& achievement : achievements) {
    if (achievement.count >= achievement.needed)
      AchievementManager::UpdateAchievement(achievement.id, achievement.count);
  }
}

// A mode other than BASE and UG keeps the menus as they are, but still refreshes the robot display
// and queues the switch event.
void CGameMode::CheckGameModeType() {
  if (!m_IsMainMenuScreen) return;
  const EGameMode mode = CPlayerData::m_CurrentGameMode;
  CPlayerData::UpdateRobotDataDisplay(mode);
  if (mode == EGameMode::BASE) {
    SwapMenus(m_UGMenu, m_BaseMenu);
    Show(m_UGButton, CPlayerData::m_HasUnlockedUGMode);
  } else if (mode == EGameMode::UG) {
    SwapMenus(m_BaseMenu, m_UGMenu);
    Show(m_BossRaidButton, CPlayerData::m_HasUnlockedUGMode);
    LogUndergroundStay();
    if (GameInstance::m_PromptNewUGRoundScreen) {
      CEventManager::QueueEvent(CEventUI_OpenUGLeagueNewRoundScreen{
          UndergroundLeague::m_LastUGLeagueLeaderboardRank, UndergroundLeague::m_LastUGLeagueLeaderboardPoints});
    }
  }
  CEventManager::QueueEvent(CEventPlayer_OnSwitchGameMode{mode});
}

// The theme and the machine come from the stored mode, not from `to`, so the caller must pass the
// set that matches it. Show tolerates an empty group, but both robots and to.menu are used
// unchecked and must be there.
void CGameMode::SwapMenus(const MenuSet& from, const MenuSet& to) {
  Theme::SetUnderground(CPlayerData::m_CurrentGameMode == EGameMode::UG);
  for (const auto& group : {from.menuGroup, from.inventoryGroup, from.background}) Show(group, false);
  from.robot->Node().SetActive(false);

  Show(to.menuGroup, true);
  to.menu->OpenScreen();
  to.robot->Node().SetActive(true);
  Show(to.background, true);
  to.robot->BeginSetup(CPlayerData::GetPlayerCurrentMachine(CPlayerData::m_CurrentGameMode), 0);
}

void CGameMode::SetBaseGameMode() {
  CPlayerData::m_CurrentGameMode = EGameMode::BASE;
  StartStep(DelaySwitchGameModeScene());
}

// Does nothing when there is no game mode instance or it has no ranking group, so it can be called
// from outside the main menu.
void CGameMode::UpdateUGRankingUI() {
  const Ref<CGameMode> menu = Instance();
  if (!menu || !menu->m_MainMenuUGRankingUIGroup) return;
  menu->m_MainMenuUGRankingUIGroup->UpdateRankText(UndergroundLeague::GetLeagueRanking(), -1);
  menu->m_MainMenuUGRankingUIGroup->UpdateUGRankingStarUI(UndergroundLeague::GetUGCurrentStarAmount(0),
                                                          UndergroundLeague::GetUGMaxStarAmount(0));
}

void CGameMode::SetUGGameMode() {
  if (!CPlayerData::m_HasUnlockedUGMode) return;
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  StartStep(DelaySwitchGameModeScene());
}

// The level stays. The menus change places behind a curtain that only pretends to load.
TimedStep CGameMode::DelaySwitchGameModeScene() {
  // The value starts at 1 and grows by 0.1 for each step of the draw, so a 3 gives 1.3. Even the
  // lowest is twice kModeSwapDelay.
  CEventManager::QueueEvent(CEventPlayer_StartFakeLoadingScreen{1 + 0.1f * static_cast<float>(Random::Int(0, 4))});
  co_await Wait(kModeSwapDelay);
  CheckGameModeType();
}

void CGameMode::PlayChangeGameModeButtonSFX() {
  SoundManager::PlayAudio("SFX_UIChime");
}

// Reaches the base menu's robot only, and needs a live instance.
void CGameMode::SetMainMenuDisplayRobotVisibility(bool isVisible) {
  if (const Ref<RobotRigSetup> robot = Instance()->m_BaseMenu.robot) robot->SetVisibility(isVisible);
}

void CGameMode::CheckUnlockedPartUIPopup() {
  if (GameInstance::m_PartsToBeUnlocked.empty()) return;
  // The list moves into the event and an empty one takes its place, so the same parts are not
  // announced twice.
  CEventManager::QueueEvent(CEventPlayer_ShowUnlockedPartScreen{std::exchange(GameInstance::m_PartsToBeUnlocked, {})});
}

void CGameMode::EnableTitleMatchButtonNotification(bool enable) const {
  Show(m_TitleMatchButtonNotification, enable);
}

}  // namespace clank
