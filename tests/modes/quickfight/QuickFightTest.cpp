/*
 * Taps the main menu's fight button under two conditions that stop it, a full crate rack and a
 * missing core, and checks that a screen explains the refusal while the scene index stays at the
 * main menu.
 */
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TEST(QuickFight, AFullCrateRackKeepsThePlayerInTheMenuUntilThereIsRoom) {
  OpenMenu();
  CPlayerData::m_IsCrateSlotFull = true;
  Tap("MainMenu/fight");
  EXPECT_TRUE(Shows("NoCrateSlotScreen/screenGroup"));
  EXPECT_FALSE(GameInstance::m_MainMenuIsActive);
  Tap("NoCrateSlotScreen/confirm");
  EXPECT_FALSE(Shows("NoCrateSlotScreen/screenGroup"));
  EXPECT_TRUE(GameInstance::m_MainMenuIsActive);
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kMainMenu);

  // With just this flag changed, the same tap goes through, so the earlier refusal left nothing
  // behind that blocks a fight.
  CPlayerData::m_IsCrateSlotFull = false;
  Tap("MainMenu/fight");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kQuickFight);
  EXPECT_TRUE(Shows("LoadingScreen/screenGroup"));
}

TEST(QuickFight, ARobotWithoutACoreIsSentForOne) {
  OpenMenu();
  CPlayerData::Core = nullptr;
  Tap("MainMenu/fight");
  EXPECT_TRUE(Shows("NoCoreScreen/screenGroup"));
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kMainMenu);
}

}  // namespace
}  // namespace clank::test
