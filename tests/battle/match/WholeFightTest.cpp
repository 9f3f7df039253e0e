#include <gtest/gtest.h>

#include <algorithm>

#include "battle/match/Fights.h"
#include "core/events/FightEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInspector.h"
#include "modes/results/EndScreens.h"

namespace clank::test {
namespace {

using namespace FightType;

constexpr float kLongestFight = 180;

struct Fight {
  const char* name;
  int type;
  /// How many robots each side must lose before it is beaten.
  std::size_t playerLives, enemyLives;
  /// The count of the profile that a win raises by one.
  const int* winCount;
  /// The level that follows by itself, or none where an end screen waits for the player.
  std::optional<ELevelName> afterWin, afterLoss;
};

constexpr ELevelName kMenu = ELevelName::Start;

const Fight kFights[] = {
    {"Tournament", kTournament, 1, 1, &CPlayerData::m_TournamentWinAmount, kMenu, kMenu},
    {"Quick", kQuickFight, 1, 1, &CPlayerData::m_QuickFightWinAmount, {}, {}},
    {"TagTeam", kTagTeam, 2, 2, &CPlayerData::m_TagTeamWinAmount, kMenu, kMenu},
    {"Championship", kChampionship, 1, 1, &GameInstance::m_ChampionshipWinCount, ELevelName::Robot, ELevelName::Robot},
    {"Boss", kStoryBoss, 3, 1, &CPlayerData::m_InternalWinStreak, kMenu, kMenu},
    {"Challenge", kRankingChallenge, 1, 1, &CPlayerData::m_InternalWinStreak, kMenu, kMenu},
    {"League", kUGLeague, 3, 3, &CPlayerData::m_InternalUGWinStreak, {}, {}},
    {"ThreeASide", kUGThreeASide, 3, 3, &CPlayerData::m_UGQuickFightWinAmount, {}, {}},
    {"Duel", kUGDuel, 1, 1, &CPlayerData::m_UGQuickFightWinAmount, {}, {}},
    {"UGTagTeam", kUGTagTeam, 2, 2, &CPlayerData::m_UGQuickFightWinAmount, {}, {}},
    {"Giant", kUGGiant, 1, 3, &CPlayerData::m_UGQuickFightWinAmount, {}, {}},
};

/// Gives one side's robots a single hit point and blunt weapons, so that
/// the first real hit on each settles it.
void Handicap(bool playersSide) {
  for (const Ref<RobotCharacter>& robot : Scene::Level().GetComponentsInChildren<RobotCharacter>()) {
    if ((robot->m_TeamIndex == 0) != playersSide) continue;
    robot->m_HP = robot->m_HPMax = 1;
    Blunt(*robot);
  }
}

class WholeFight : public testing::TestWithParam<std::tuple<Fight, bool>> {};

TEST_P(WholeFight, EndsOnceWithTheRightWinnerAndHandOff) {
  const auto& [fight, playerWins] = GetParam();
  LaunchVeteran();
  CPlayerData::m_IsEnableAutoFight = true;
  const int winsBefore = *fight.winCount;
  const int totalBefore = CPlayerData::m_WinMatchTotalAmount;
  const auto& wins = Heard<CEventPlayer_PlayerWin>();
  const auto& changes = Heard<CEventPlayer_ChangeScene>();

  EnterFight(fight.type);
  Handicap(!playerWins);
  Match().TapScreenStartGame();
  ASSERT_TRUE(RunUntil([] { return CGameMode::m_IsMatchOver; }, kLongestFight));

  EXPECT_EQ(Match().m_IsWinMatch, playerWins);
  const bool beatenSide = !playerWins;
  const auto beaten = std::ranges::count_if(CGameMode::m_DestroyedRobots, [beatenSide](const auto& robot) {
    return (robot->m_TeamIndex == 0) == beatenSide;
  });
  EXPECT_EQ(beaten, playerWins ? fight.enemyLives : fight.playerLives);
  EXPECT_EQ(*fight.winCount, winsBefore + playerWins);
  EXPECT_EQ(CPlayerData::m_WinMatchTotalAmount, totalBefore + playerWins);
  // A series counts as lost until its fourth win.
  EXPECT_EQ(GameInstance::m_PlayerWinLastRound, playerWins && fight.type != kChampionship);
  EXPECT_NE(GameInstance::m_PlayerWinLastRound, GameInstance::m_PlayerLostLastRound);

  // Where no end screen follows, a verdict shows until the menu comes back.
  RunSeconds(1.5f);
  if (fight.type == kTournament || (fight.type == kStoryBoss && !playerWins)) {
    ASSERT_TRUE(Match().m_VerdictBanner);
    EXPECT_TRUE(Match().m_VerdictBanner->Node().Find("screenGroup")->IsActiveInHierarchy());
    EXPECT_EQ(Match().m_VerdictBanner->Node().Find<Label>("verdict")->Text(), playerWins ? "Victory" : "Defeat");
  }
  // No text of the fight's display shows through a verdict's banner.
  for (const Ref<Label>& verdict : Scene::FindAll<Label>()) {
    if (verdict->Node().Name() != "verdict" || !verdict->Node().IsActiveInHierarchy()) continue;
    const UiElement& banner = *verdict->Node().GetComponent<UiElement>();
    for (const VisibleElement& element : UiInspector::VisibleElements()) {
      const UiElement& other = *element.object->GetComponent<UiElement>();
      if (&other.Outermost() == &banner.Outermost() || element.texts.empty()) continue;
      EXPECT_TRUE(element.bounds.Intersection(banner.VisibleBounds()).IsEmpty()) << element.path;
    }
  }
  RunSeconds(8.5f);
  EXPECT_EQ(wins.size(), playerWins ? 1U : 0U);
  const std::optional<ELevelName> next = playerWins ? fight.afterWin : fight.afterLoss;
  ASSERT_EQ(changes.size(), next ? 1U : 0U);
  for (const auto& change : changes) EXPECT_EQ(change.m_SceneName, next);
}

INSTANTIATE_TEST_SUITE_P(EveryType, WholeFight, testing::Combine(testing::ValuesIn(kFights), testing::Bool()),
                         [](const auto& run) {
                           return std::string(std::get<0>(run.param).name) + (std::get<1>(run.param) ? "Won" : "Lost");
                         });

}  // namespace
}  // namespace clank::test
