#include <gtest/gtest.h>

#include "backend/gateway/Session.h"
#include "battle/match/Fights.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/api/Leaderboards.h"
#include "protocol/api/PlayerData.h"
#include "support/Ask.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using L = UndergroundLeague;

int ServerPoints() {
  return Ask(protocol::GetLeaderboardAroundPlayer{"UpdateChampLeaderboard3", 1, std::nullopt})
      .Leaderboard.at(0)
      .StatValue;
}

std::string ServerRank() {
  const protocol::UserDataResult read =
      Ask(protocol::GetUserReadOnlyData{Session::m_PlayerPlayFabID, {"UGLeagueRanking"}});
  return read.Data.contains("UGLeagueRanking") ? read.Data.at("UGLeagueRanking") : "(none)";
}

/// A league fight played in its own level, up to the hand-off of its result.
void PlayLeagueFight(bool isWin) {
  FaceOpponents({Rival(), Rival(), Rival()});
  EnterFight(FightType::kUGLeague);
  Match().TapScreenStartGame();
  isWin ? Match().PlayerWin() : Match().PlayerLose();
  RunFrames(6);
}

// A player who unlocked the underground before the league kept points has no rank on the server yet.
TEST(UGLeagueSignIn, PutsAnUnlockedPlayerOnTheBoardAndFightsMoveThePointsOnBothSides) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return L::m_FinishLoadedUGLeagueData; }));
  EXPECT_EQ(L::m_UGLeagueRank, 1);
  EXPECT_EQ(L::m_UGLeaguePoints, 15000);
  EXPECT_EQ(ServerPoints(), 15000);
  EXPECT_EQ(ServerRank(), "1");

  PlayLeagueFight(true);
  EXPECT_EQ(L::m_UGLeaguePoints, 25000);
  EXPECT_EQ(ServerPoints(), 25000);
  PlayLeagueFight(false);  // Rank 2 is protected.
  EXPECT_EQ(L::m_UGLeaguePoints, 25000);
  EXPECT_EQ(ServerPoints(), 25000);

  for (int i = 0; i < 11; ++i) CGameMode::AddUGPoint();
  PlayLeagueFight(false);
  EXPECT_EQ(L::m_UGLeagueRank, 12);
  EXPECT_EQ(L::m_UGLeaguePoints, 120000);
  EXPECT_EQ(ServerPoints(), 120000);
  EXPECT_EQ(ServerRank(), "12");
}

}  // namespace
}  // namespace clank::test
