/*
 * Covers what a player meets first: the loading curtain, the random pilot name and the name page.
 * The curtain tests run it alone in a bare level and feed it the events it waits for, measuring
 * its timing by the lift events collected in m_Lifts. The name tests replace the random numbers
 * with a script, and the last test goes through a new player's first steps in the full menu.
 */
#include "backend/events/BackendEvents.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/render/View.h"
#include "frontend/startup/RandomName.h"
#include "levels/common/Curtain.h"
#include "support/Menu.h"
#include "support/ScriptedRandom.h"

namespace clank::test {
namespace {

/// A curtain alone, with nothing to tell it that data are in.
class Curtain : public testing::Test {
 protected:
  Curtain() {
    StartHost();
    AddCurtain(Scene::Level());
    GameInstance::m_CanStartLoadingScreen = true;
  }

  // Members are initialised before the constructor's body runs, so listening starts before the
  // host and the curtain exist. Being a reference, it also shows lifts that come later.
  const std::vector<CEventPlayer_FinishHideLoadingScreen>& m_Lifts = Heard<CEventPlayer_FinishHideLoadingScreen>();
};

TEST_F(Curtain, StaysItsShortestTimeThoughDataAreIn) {
  Deliver(CFabEvent_FinishPlayfabDataLoading{});
  // The data are in from the start, yet the curtain holds at 0.75 seconds and is gone by 0.95.
  RunSeconds(0.75f);
  EXPECT_TRUE(m_Lifts.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(m_Lifts.size(), 1u);
  EXPECT_FALSE(Shows("screenGroup"));

  // A fake loading screen shows the same curtain but reports no lift, so the count stays at one.
  Deliver(CEventPlayer_StartFakeLoadingScreen{1});
  EXPECT_TRUE(Shows("screenGroup"));
  RunSeconds(2.1f);
  EXPECT_FALSE(Shows("screenGroup"));
  EXPECT_EQ(m_Lifts.size(), 1u);
}

TEST_F(Curtain, GivesUpOnDataInTheEnd) {
  // No data event is sent: the curtain waits for 10 seconds and lifts by itself within the next
  // half second.
  RunSeconds(10);
  EXPECT_TRUE(m_Lifts.empty());
  RunSeconds(0.5f);
  EXPECT_EQ(m_Lifts.size(), 1u);
}

TEST_F(Curtain, DoesNotKeepANewPlayerWaitingForData) {
  Deliver(CFabEvent_LoginFailed{});
  RunSeconds(1);
  EXPECT_EQ(m_Lifts.size(), 1u);
}

// The first picture is of the doors alone; the world behind them is back in the next, long before they open, and
// stays whatever ends the curtain.
TEST_F(Curtain, LeavesTheWorldOutOfTheFirstPictureAlone) {
  EXPECT_TRUE(View::IsCovered());
  RunFrames(1);
  EXPECT_TRUE(View::IsCovered());
  RunFrames(1);
  EXPECT_FALSE(View::IsCovered());

  // The world is covered by hand and the curtain switched off in the middle, which must uncover
  // the view as a normal end does.
  View::SetCovered(true);
  Scene::Level().Find("LoadingScreen")->SetActive(false);
  EXPECT_FALSE(View::IsCovered());
}

TEST_F(Curtain, ALevelChangeCancelsTheLift) {
  Deliver(CFabEvent_FinishPlayfabDataLoading{});
  RunSeconds(0.6f);
  // The change comes at 0.6 seconds, before the lift was due, and the two seconds after it would
  // have been ample for one.
  Deliver(CEventPlayer_ChangeScene{ELevelName::Robot});
  RunSeconds(2);
  EXPECT_TRUE(m_Lifts.empty());
  EXPECT_TRUE(Shows("screenGroup"));
}

TEST(RandomName, TheDrawsChooseThePairing) {
  // The first draws lie on both sides of the limits that choose a form. After 39 and 30, a third
  // draw of 49 gives two words alone, while 50 adds a number: the last draw, 7, ends
  // RascalThunderstorm7.
  const std::pair<std::deque<int>, const char*> cases[] = {
      {{39, 29, 4, 2, 42}, "StormCobra42"},           {{39, 30, 49, 17, 16}, "AssaultApollo"},
      {{39, 30, 50, 0, 0, 7}, "RascalThunderstorm7"}, {{40, 29, 0, 16}, "JaegerMetal"},
      {{40, 30, 49, 16, 1}, "NightmareReaper"},       {{99, 99, 99, 3, 9, 9999}, "VoidPanzer9999"}};
  for (const auto& [draws, name] : cases) {
    ScriptedRandom::Install(draws);
    EXPECT_EQ(RandomizeName(), name);
  }
}

TEST(FirstRun, AnUnusableNameIsReplacedBeforeThePageCloses) {
  OpenMenu("");
  Tap("newPlayer");
  // A new profile's placeholder is no name to show.
  EXPECT_EQ(TextOf("NamePage/pilotName"), "");
  // The placeholder, blanks only, and a name of two characters that takes three bytes in UTF-8.
  // Counted in bytes, the last would be as long as Ada, which is accepted below.
  for (const char* name : {"PlayerName", "   ", "éa"}) {
    CPlayerData::m_PlayerName = name;
    Tap("NamePage/confirm");
    EXPECT_NE(CPlayerData::PlayerName(), name);
    EXPECT_EQ(TextOf("NamePage/pilotName"), CPlayerData::PlayerName());
  }
  EXPECT_FALSE(CPlayerData::m_HasFinishedTutorial);

  CPlayerData::m_PlayerName = "Ada";
  Tap("NamePage/confirm");
  EXPECT_FALSE(Shows("NamePage/screenGroup"));
  // The name is in, so the tutorial begins.
  EXPECT_TRUE(RunUntil([] { return Shows("Tutorial/hint0"); }, 1));
}

}  // namespace
}  // namespace clank::test
