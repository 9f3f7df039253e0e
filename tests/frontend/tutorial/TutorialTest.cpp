#include <fstream>
#include <functional>
#include <regex>

#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/FightEvents.h"
#include "core/events/PartEvents.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Button.h"
#include "frontend/tutorial/TutorialGroup.h"
#include "frontend/tutorial/TutorialManager.h"
#include "support/Fixtures.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TutorialManager& Tutorial() {
  return *Scene::Level().Find<TutorialManager>("Tutorial");
}

/// The apprentice, with the tutorial saved at `step`. The copy goes in the test's own directory, as tests that run at
/// the same time may want the same step.
std::string ApprenticeAt(int step) {
  std::ifstream in(FixturePath("profiles/apprentice.json"));
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::string path = DataDirectory::PathOf("apprentice-" + std::to_string(step) + ".json");
  std::ofstream(path) << std::regex_replace(text, std::regex(R"("m_TutorialIndex": 7)"),
                                            R"("m_TutorialIndex": )" + std::to_string(step));
  return path;
}

int ShownGroup() {
  for (int group = 0; group < 17; ++group) {
    if (Shows("Tutorial/hint" + std::to_string(group))) return group;
  }
  return -1;
}

/// What moves the tutorial from each step to the next, as the screens do it.
void Advance(int step) {
  TutorialManager& tutorial = Tutorial();
  const std::function<void()> triggers[] = {
      [&] { tutorial.GoToInventoryScreen(); },
      [&] { tutorial.GoToCoreScreen(); },
      [&] { tutorial.DragCoreToMiddleArea(); },
      [&] { tutorial.EquippedHeadArmLeg(); },
      [&] { tutorial.EquippedWeapon(); },
      [&] { tutorial.EquippedChip(); },
      [&] { tutorial.ExitInventoryScreen(); },
      [&] { tutorial.WinThreeTimes(); },
      [] {
        Deliver(CEventPlayer_OpenCrateBox{true, 0});
      },
      [&] { tutorial.GoToShop(); },
      [&] { tutorial.OpenedFreeCrateBox(); },
      [&] { tutorial.GoToInventoryScreen(); },
      [] { Deliver(CEventPlayer_OpenedScreen{EScreen::Championship}); },
      [] {
        // A series played, and back to the menu.
        GameInstance::m_ChampionshipRoundsPlayed = 1;
        Scene::LoadLevel("Start");
        RunFrames(1);
        WaitForCurtain();
        ASSERT_TRUE(RunUntil([] { return Shows("Tutorial/hint14"); }, 5));
      },
      [] { Deliver(CEventPlayer_OpenedScreen{EScreen::ChampTierMap}); },
      [&] { tutorial.FinishedTierMapScreenTutorial(); },
      [&] { tutorial.EndTutorial(); },
  };
  triggers[step]();
  RunFrames(2);
}

// Each saved step comes back after a relaunch, shows its hint, and leads on to the end.
class SavedStep : public testing::TestWithParam<int> {};

TEST_P(SavedStep, ResumesAndFinishes) {
  const int saved = GetParam();
  const std::vector<CEventPlayer_TutorialFinished>& finished = Heard<CEventPlayer_TutorialFinished>();
  OpenMenu(ApprenticeAt(saved));
  ASSERT_TRUE(RunUntil([saved] { return ShownGroup() == saved; }, 5)) << ShownGroup();
  for (int step = saved; step < 17; ++step) {
    ASSERT_EQ(Tutorial().m_CurrentTutorialIndex, step);
    Advance(step);
  }
  EXPECT_TRUE(CPlayerData::m_HasFinishedTutorial);
  EXPECT_EQ(CPlayerData::m_TutorialIndex, 17);
  EXPECT_EQ(finished.size(), 1U);
  EXPECT_FALSE(Scene::Level().TryFind("Tutorial"));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, SavedStep, testing::Values(7, 8, 9, 11, 14));

TEST(Tutorial, ANewPlayerBuildsTheRobotInTurnAndLeavingEarlyStartsOver) {
  OpenMenu("");
  Tap("newPlayer");
  Tap("NamePage/confirm");
  Tap("NamePage/confirm");
  Tap("GDPR_Screen/confirm");
  ASSERT_TRUE(RunUntil([] { return Shows("Tutorial/hint0"); }, 1));
  EXPECT_FALSE(Shows("MainMenu/screenGroup"));

  // A trigger out of turn is refused, and the step's hint stays.
  Tutorial().EquippedWeapon();
  EXPECT_EQ(Tutorial().m_CurrentTutorialIndex, 0);
  EXPECT_EQ(ShownGroup(), 0);

  Tap("openGarage");
  Tap("tabCore");
  EXPECT_EQ(Tutorial().m_CurrentTutorialIndex, 2);
  InventoryBase::Equip_Core(EGameMode::BASE, InventoryBase::GetInventoryList(EGameMode::BASE).m_CorePartList.front(),
                            false);
  RunFrames(2);
  EXPECT_EQ(ShownGroup(), 3);
  // Only head, arms and legs are open, and none of them is counted until it is fitted.
  EXPECT_FALSE(Scene::Level().Find<Button>("Garage/tabCore")->IsInteractable());
  Deliver(CEventPlayer_OnEquipPart{EGameMode::BASE, MakePart()});
  for (const char* tab : {"Garage/tabLeg", "Garage/tabHead"}) {
    Tap(tab);
    EXPECT_EQ(Tutorial().m_CurrentTutorialIndex, 3);
  }
  // Leaving now saves nothing: the next launch strips the robot and starts again.
  EXPECT_EQ(CPlayerData::m_TutorialIndex, 0);
}

TEST(Tutorial, AProfileBeyondTheBeginnerRanksThatNeverFinishedAsksForItsCloudSave) {
  const std::vector<CEventPlayer_OpenCloudSyncResetScreen>& resets = Heard<CEventPlayer_OpenCloudSyncResetScreen>();
  OpenMenu(ApprenticeAt(16));
  ASSERT_TRUE(RunUntil([] { return ShownGroup() == 16; }, 5));
  CPlayerData::m_PlayerRank = 5;
  Tap("endTutorial");
  EXPECT_EQ(resets.size(), 1U);
  EXPECT_FALSE(CPlayerData::m_HasFinishedTutorial);
}

TEST(TutorialGroup, StaysWithinItsPages) {
  OpenMenu("apprentice");
  Tutorial().ShowScreenGroup(12);
  RunFrames(1);
  TutorialGroup& pages = *Scene::Level().Find<TutorialGroup>("Tutorial/tuningPages");
  const auto shown = [&pages] {
    std::vector<int> indexes;
    for (std::size_t page = 0; page < pages.m_GroupList.size(); ++page) {
      if (pages.m_GroupList[page]->IsActive()) indexes.push_back(static_cast<int>(page));
    }
    return indexes;
  };
  pages.GoBack();
  EXPECT_EQ(pages.m_CurrentGroupIndex, 0);
  EXPECT_EQ(shown(), std::vector<int>{0});
  pages.GoTo(3);
  pages.GoNext();
  EXPECT_EQ(pages.m_CurrentGroupIndex, 3);
  EXPECT_EQ(shown(), std::vector<int>{3});
  pages.CloseGroup();
  EXPECT_TRUE(shown().empty());
}

void EnterTestRun(int saved) {
  OpenMenu(ApprenticeAt(saved));
  GameInstance::m_CurrentSceneIndex = FightType::kTestingGround;
  Scene::LoadLevel("RobotTestingGround");
  RunSeconds(3);
}

TEST(TestRunTutorial, StaysAwayOnceTheShopIsBehindThePlayer) {
  EnterTestRun(11);
  EXPECT_TRUE(Shows("FightDisplay/tapCatcher"));
  EXPECT_FALSE(Shows("TestingGroundHints"));
  EXPECT_TRUE(Shows("FightDisplay/normalStats/enemy/hp"));
}

// The first test run has no target in the arena, so it shows no bars for one either.
TEST(TestRunTutorial, ShowsNoTargetBeforeTheFirstFights) {
  EnterTestRun(7);
  EXPECT_FALSE(Shows("FightDisplay/normalStats/enemy/hp"));
  EXPECT_FALSE(Shows("FightDisplay/normalStats/enemy/booster"));
  EXPECT_TRUE(Shows("FightDisplay/normalStats/player/hp"));
}

// Until then it has its own start, and its pages step on by boosting only where they ask for it.
TEST(TestRunTutorial, LeadsThroughBoosting) {
  EnterTestRun(7);
  EXPECT_FALSE(Shows("FightDisplay/tapCatcher"));
  Tap("tutorialStart");
  EXPECT_TRUE(Shows("TestingGroundHints/list0/page0"));
  Deliver(CEventPlayer_BoostForward{});
  EXPECT_TRUE(Shows("TestingGroundHints/list0/page0"));
  Tap("TestingGroundHints/list0/next");
  RunSeconds(2.5f);
  Tap("TestingGroundHints/list1/next");
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows("FightDisplay/boostUp"));
  Deliver(CEventPlayer_BoostUpward{});
  EXPECT_TRUE(Shows("TestingGroundHints/list2/page0"));
  Deliver(CEventPlayer_BoostBackward{});
  RunSeconds(2.5f);
  EXPECT_TRUE(Shows("TestingGroundHints/list3/page0"));
  EXPECT_FALSE(Shows("FightDisplay/exit"));
}

}  // namespace
}  // namespace clank::test
