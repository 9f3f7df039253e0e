/*
 * Fights real matches to their end and checks what the end screen shows and where its buttons
 * lead. A test sets up the player's counters first, starts the fight, wrecks one side and then
 * lets time run, because the screen comes some seconds after the last robot falls. The win
 * counter, the crate rack and the tutorial state decide which buttons appear. The scene index and
 * the ChangeScene events show where a tap leads.
 */
#include "battle/match/Fights.h"
#include "engine/ui/Image.h"
#include "modes/results/EndScreens.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using namespace FightType;

WinScreenUI& EndScreen() {
  // The screen belongs to the running match, so a fight must have been started before this is
  // called.
  return *Match().m_WinScreen;
}

int LitMarks() {
  int lit = 0;
  for (int mark = 1; mark <= 3; ++mark) {
    // A mark counts as lit when its tint is plain white.
    if (Scene::Level().Find<Image>("QuickFightEndScreen/mark" + std::to_string(mark))->Tint() == kWhite) {
      ++lit;
    }
  }
  return lit;
}

TEST(QuickFightEndScreen, ComesAfterTheWinWithTheWinsTowardsTheNextCrate) {
  LaunchVeteran();
  // Two earlier wins and this one make three, which lights all the marks and earns a crate. The
  // rack still has room for it.
  CPlayerData::SetQuickFightWinAmount(2);
  CPlayerData::m_CrateIndexList = {3, 0, 0, 0};
  StartFight(kQuickFight);
  Wreck(*CGameMode::m_CurrentEnemyRobot);
  RunSeconds(3);
  EXPECT_FALSE(Shows("QuickFightEndScreen/screenGroup"));
  RunSeconds(3);
  ASSERT_TRUE(Shows("QuickFightEndScreen/screenGroup"));
  EXPECT_TRUE(Shows("QuickFightEndScreen/winText"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/loseText"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/caption"));
  EXPECT_EQ(LitMarks(), 3);
  EXPECT_TRUE(EndScreen().m_HasWinCrate);
  EXPECT_TRUE(Shows("QuickFightEndScreen/getCrate"));

  struct Case {
    int wins;
    bool isWin;
    int lit;
  };
  // The marks show the wins modulo three, so 4 lights one. A count of 3 lights all three right
  // after a win, as above, but none after a loss, since that crate was earned before.
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 1}, Case{2, false, 2}, Case{4, true, 1}, Case{3, false, 0}}) {
    CPlayerData::SetQuickFightWinAmount(c.wins);
    EndScreen().m_IsWin = c.isWin;
    // Both the win count and m_IsWin go into the display, so they have to be set before this call.
    EndScreen().EvaluateCrateBoxWinCounterDisplay();
    RunFrames(1);
    EXPECT_EQ(LitMarks(), c.lit) << c.wins;
    EXPECT_FALSE(Shows("QuickFightEndScreen/getCrate")) << c.wins;
  }

  const std::vector<CEventPlayer_ChangeScene>& levels = Heard<CEventPlayer_ChangeScene>();
  Tap("QuickFightEndScreen/again");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kQuickFight);
  ASSERT_EQ(levels.size(), 1U);
  EXPECT_EQ(levels[0].m_SceneName, ELevelName::Robot);
}

TEST(QuickFightEndScreen, FightAgainWithAFullRackSendsThePlayerToOpenACrateFirst) {
  LaunchVeteran();
  // The third win's crate takes the last slot when the menu opens, so a fourth fight could win nothing.
  CPlayerData::SetQuickFightWinAmount(2);
  CPlayerData::m_CrateIndexList = {3, 3, 3, 0};
  StartFight(kQuickFight);
  Wreck(*CGameMode::m_CurrentEnemyRobot);
  RunSeconds(6);
  ASSERT_TRUE(Shows("QuickFightEndScreen/again"));
  const std::vector<CEventPlayer_ChangeScene>& levels = Heard<CEventPlayer_ChangeScene>();
  Tap("QuickFightEndScreen/again");
  // The button is still offered, but a tap opens the notice instead of loading a level. Confirming
  // it leads to the menu.
  EXPECT_TRUE(Shows("QuickFightEndScreen/rackFull"));
  EXPECT_TRUE(levels.empty());
  Tap("QuickFightEndScreen/rackFull/confirm");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kMainMenu);
}

TEST(QuickFightEndScreen, TheTutorialsThirdWinGoesBackForItsCrate) {
  LaunchVeteran();
  CPlayerData::m_HasFinishedTutorial = false;
  // The tutorial goes by the win streak here, not by the quick fight counter: 2 and this win make
  // 3.
  CPlayerData::SetWinStreak(2);
  StartFight(kQuickFight);
  Wreck(*CGameMode::m_CurrentEnemyRobot);
  RunSeconds(6);
  EXPECT_FALSE(Shows("QuickFightEndScreen/again"));
  Tap("QuickFightEndScreen/continueOnly");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kMainMenu);
}

TEST(QuickFightEndScreen, ALossOffersAnotherGo) {
  LaunchVeteran();
  StartFight(kQuickFight);
  // The player has three robots and loses once they are all wrecked, whereas wrecking one enemy
  // wins the fight.
  Wreck(PlayerRobot(0));
  Wreck(PlayerRobot(1));
  Wreck(PlayerRobot(2));
  RunSeconds(8);
  ASSERT_TRUE(Shows("QuickFightEndScreen/screenGroup"));
  EXPECT_TRUE(Shows("QuickFightEndScreen/loseText"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/winText"));
  EXPECT_TRUE(Shows("QuickFightEndScreen/again"));
  Tap("QuickFightEndScreen/continue");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kMainMenu);
}

TEST(StoryBossEndScreen, NamesTheBeatenBossAndLeavesTheWayBackToTheBattle) {
  LaunchVeteran();
  // The boss must be chosen before the fight starts; index 0 gives the name in the caption below.
  GameInstance::m_CurrentBossIndex = 0;
  StartFight(kStoryBoss);
  Wreck(*CGameMode::m_CurrentEnemyRobot);
  RunSeconds(5);
  ASSERT_TRUE(Shows("QuickFightEndScreen/screenGroup"));
  EXPECT_EQ(TextOf("QuickFightEndScreen/caption"), "Old Sable Defeated");
  EXPECT_FALSE(Shows("QuickFightEndScreen/winCounter"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/againButtons"));
  // A boss fight has no crate counter, and the screen shows neither group of buttons.
  EXPECT_FALSE(Shows("QuickFightEndScreen/continueButtons"));
}

}  // namespace
}  // namespace clank::test
