/*
 * Plays the main menu and the quit screen with simulated taps, key presses and delivered events,
 * then reads the outcome from shown texts, visible items and global game state. OpenMenu comes
 * first in each test, since the item paths refer to the level it brings up. Time moves only
 * through the helpers, so a check right after a tap sees the state before any curtain has run its
 * course.
 */
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TEST(MainMenu, FollowsTheProfileAlsoWhileItIsClosed) {
  OpenMenu("veteran");
  EXPECT_EQ(TextOf("MainMenu/tier"), "12");
  EXPECT_FALSE(Shows("MainMenu/beginnerArrow"));
  Deliver(CEventPlayer_SetGem{7});
  EXPECT_EQ(TextOf("BalanceBar/gems"), "7");

  MainMenuMasterUI& menu = *Scene::Level().Find<MainMenuMasterUI>("MainMenu");
  menu.CloseScreen();
  // Name, rank and event all arrive while the screen is closed, so the texts below are right only
  // if opening it again catches up with the profile.
  CPlayerData::SetRobotName("Anvil");
  CPlayerData::m_PlayerRank = 2;
  Deliver(CEventPlayer_TierMoreThanServer{});
  menu.OpenScreen();
  RunFrames(1);
  EXPECT_EQ(TextOf("MainMenu/robotName"), "Anvil");
  EXPECT_EQ(TextOf("MainMenu/tier"), "2");
  EXPECT_TRUE(Shows("MainMenu/beginnerArrow"));
}

TEST(MainMenu, SwitchesToTheUndergroundAndBackBehindTheCurtain) {
  OpenMenu("veteran");
  Tap("MainMenu/switchMode");
  EXPECT_TRUE(Shows("LoadingScreen/screenGroup"));
  RunSeconds(3);
  EXPECT_TRUE(Shows("UGMainMenu/screenGroup"));
  EXPECT_FALSE(Shows("MainMenu/screenGroup"));
  EXPECT_EQ(TextOf("UGMainMenu/robotName"), CPlayerData::m_UGMachine1.m_Name);

  Tap("UGMainMenu/switchMode");
  RunSeconds(3);
  EXPECT_TRUE(Shows("MainMenu/screenGroup"));
}

TEST(QuitScreen, ASecondBackPressKeepsTheFightType) {
  OpenMenu();
  // A value other than the menu's own shows whether the second Escape overwrites what cancel has
  // to bring back.
  GameInstance::m_CurrentSceneIndex = FightType::kTournament;
  PressKey(EKey::Escape);
  PressKey(EKey::Escape);
  Tap("QuitScreen/cancel");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kTournament);
}

TEST(QuitScreen, StaysShutOnTheWayToAFight) {
  OpenMenu();
  Tap("MainMenu/fight");
  PressKey(EKey::Escape);
  RunFrames(2);
  EXPECT_FALSE(Shows("QuitScreen/screenGroup"));
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kQuickFight);
}

TEST(QuitScreen, WaitsForTheCloudSave) {
  OpenMenu();
  PressKey(EKey::Escape);
  GameInstance::m_IsSyncingToCloud = true;
  Tap("QuitScreen/confirm");
  RunSeconds(2);
  EXPECT_TRUE(Shows("QuitScreen/waiting"));
  EXPECT_FALSE(Application::HasQuit());
  GameInstance::m_IsSyncingToCloud = false;
  RunSeconds(0.3f);
  EXPECT_TRUE(Application::HasQuit());
}

}  // namespace
}  // namespace clank::test
