// A ranking challenge from the global board, against players on the built-in server.

#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "modes/Ladder.h"
#include "modes/global/GlobalPoints.h"
#include "modes/opponents/RobotUpload.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

class GlobalBoardScreen : public Ladder {
 protected:
  void SetUp() override {
    StartHost();
    Ladder::SetUp();
  }

  /// A player with these points and, if `withRobots`, a published robot.
  static void AddRival(const std::string& name, int points, bool withRobots) {
    Join(name);
    if (withRobots) RobotUpload::SetUserReadOnlyRobotData({Robot(name + "bot", 900), "", ""}, {}, false);
    GlobalPoints::AddGlobalPointStatistics(points, true);
    GlobalPoints::ServerGlobalPointStatisticsUpdate();
    Settle();
  }

  /// Opens the board as a player of this many points, once the rivals have joined.
  static void OpenBoardWith(int points) {
    Join("Sprocket");
    GlobalPoints::AddGlobalPointStatistics(points, true);
    RegisterLevels();
    Scene::LoadLevel("Start");
    RunFrames(1);
    WaitForCurtain();
    Tap("MainMenu/globalStar");
    ASSERT_TRUE(RunUntil([] { return !Shows("GlobalBoardScreen/boardLoading"); }));
  }
};

TEST_F(GlobalBoardScreen, APlayerAboveIsChallengedForMorePoints) {
  AddRival("Leader", 5000, true);
  AddRival("Runner", 3000, true);
  OpenBoardWith(1000);
  EXPECT_EQ(TextOf("top30/name"), "Leader");
  EXPECT_EQ(TextOf("top32/name"), "Sprocket");
  EXPECT_FALSE(Shows("top32/challenge"));

  // Two places up.
  Tap("top30/challenge");
  EXPECT_TRUE(Shows("fightLoading"));
  EXPECT_EQ(TextOf("fightLoading/opponentName"), "Leader");
  EXPECT_EQ(TextOf("fightLoading/winPoints"), "3,500");
  ASSERT_TRUE(RunUntil([] { return GameInstance::m_CurrentSceneIndex == FightType::kRankingChallenge; }));
  EXPECT_EQ(GlobalPoints::m_GlobalPointWinAmount, 3500);
}

// The menu, and the board with it, is loaded anew after every fight.
TEST_F(GlobalBoardScreen, TheBoardOfANewMenuRefreshesAfterAMinuteAndKeepsItsClock) {
  AddRival("Leader", 5000, true);
  OpenBoardWith(1000);
  EXPECT_NE(TextOf("seasonTime"), "...");
  Tap("GlobalBoardScreen/back");

  Admin({"set-global-points", "Leader", "9000"});
  RunSeconds(61);
  Scene::LoadLevel("Start");
  RunFrames(1);
  WaitForCurtain();
  Tap("MainMenu/globalStar");
  EXPECT_NE(TextOf("seasonTime"), "...");
  ASSERT_TRUE(RunUntil([] { return !Shows("GlobalBoardScreen/boardLoading"); }));
  EXPECT_EQ(TextOf("top30/points"), "9,000");
}

TEST_F(GlobalBoardScreen, APlayerWithoutRobotsCannotBeChallenged) {
  AddRival("Idle", 5000, false);
  OpenBoardWith(1000);
  Tap("top30/challenge");
  ASSERT_TRUE(RunUntil([] { return Shows("GlobalBoardScreen/boardError"); }));
  EXPECT_FALSE(Shows("fightLoading"));
  Tap("boardError/confirm");
  EXPECT_FALSE(Shows("GlobalBoardScreen/boardError"));
  EXPECT_NE(GameInstance::m_CurrentSceneIndex, FightType::kRankingChallenge);
}

}  // namespace
}  // namespace clank::test
