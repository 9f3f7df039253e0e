/*
 * Takes global points and defence counts through a server round trip. Points are added, sent with
 * ServerGlobalPointStatisticsUpdate and checked after Settle; Earn bundles these steps for the
 * tests. The lists that Heard returns keep growing, so a count read late in a test includes its
 * earlier events.
 */
#include "backend/events/BackendEvents.h"
#include "core/events/LeagueEvents.h"
#include "modes/Ladder.h"
#include "modes/global/GlobalPoints.h"
#include "modes/quickfight/QuickFight.h"

namespace clank::test {
namespace {

using GlobalLadder = Ladder;

void Earn(int points) {
  GlobalPoints::AddGlobalPointStatistics(points, true);
  GlobalPoints::ServerGlobalPointStatisticsUpdate();
  Settle();
}

TEST_F(GlobalLadder, PointsAreSentOnceAndSurviveAFailedSend) {
  Join("Mine");
  CPlayerData::m_IsManualControlMode = true;
  // In manual control mode, 140 points added with false count as 280. The 1,000 that Earn adds
  // with true count once.
  GlobalPoints::AddGlobalPointStatistics(140, false);
  GlobalPoints::ServerGlobalPointStatisticsUpdate();
  // No Settle came between, so the first send is still open: the server has 280 and the 1,000 wait
  // for a later update. A repeated send in the second Earn(0) would push the value past 1,280.
  Earn(1000);
  EXPECT_EQ(OwnValue("GlobalPoint"), 280);
  Earn(0);
  Earn(0);
  EXPECT_EQ(OwnValue("GlobalPoint"), 1280);

  WebApi::Disconnect();
  GlobalPoints::AddGlobalPointStatistics(5, true);
  GlobalPoints::ServerGlobalPointStatisticsUpdate();
  Earn(300);
  EXPECT_EQ(GlobalPoints::m_GlobalPointToSendTotal, 305);
}

TEST_F(GlobalLadder, ShowsTheSeasonAndThenThePlaceInTheOneThatEnded) {
  const std::string leader = Join("Leader");
  CallServerFunction("AddPlayerTagServerCall", {{"playerID", leader}, {"playerTagName", "ML_3"}});
  Earn(900);
  Join("Mine");
  Earn(500);
  CPlayerData::m_LastGlobalLeaderboardVersion = 0;
  const auto& boards = Heard<CFabEvent_GetGlobalPointLeaderboardSuccess>();
  const auto& rewards = Heard<CFabEvent_OpenGlobalStarRewardScreen>();
  GlobalPoints::GetGlobalPointLeaderboard(0, -1);
  GlobalPoints::GetGlobalPointLeaderboardAroundPlayer();
  Settle();

  EXPECT_EQ(boards.size(), 2U);
  ASSERT_EQ(GlobalPoints::m_Top100GlobalRankPlayerDataList.size(), 1U);
  const ChampionshipPlayerData& top = *GlobalPoints::m_Top100GlobalRankPlayerDataList[0];
  // The list holds the leader's row alone; the player's own 500 points are read from
  // m_GlobalRankPlayerData.
  EXPECT_EQ(std::tie(top.name, top.winCount, top.masteryLevel), std::tuple("Leader", 900, 3));
  EXPECT_EQ(GlobalPoints::m_GlobalRankPlayerData->winCount, 500);

  const auto secondsLeft =
      GlobalPoints::m_NextGlobalPointResetTime - static_cast<protocol::UtcTime>(WallClock::UtcNow());
  // One second past the reset the season has ended, so the same request opens the reward screen
  // instead of sending a third board event. 500 points against 900 make rank 2.
  Admin({"advance-clock", std::to_string(secondsLeft + 1)});
  GlobalPoints::GetGlobalPointLeaderboard(0, -1);
  Settle();
  EXPECT_EQ(boards.size(), 2U);
  ASSERT_EQ(rewards.size(), 1U);
  EXPECT_EQ(rewards[0].m_Rank, 2);
}

TEST_F(GlobalLadder, DefencesAreReportedFromTheSecond) {
  const std::string me = Join("Mine");
  const auto& heard = Heard<CEventUI_OpenDefendedCountScreen>();
  for (int i = 0; i < 2; ++i) {
    QuickFight::PF_AddUserDefendQuickFightCount(me, 1);
    QuickFight::PF_GetPlayerStatistic();
  }
  Settle();
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].m_DefendCount, 2);
}

}  // namespace
}  // namespace clank::test
