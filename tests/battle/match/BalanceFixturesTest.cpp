/*
 * Builds robots from crates, sets them against the opponents that the game picks, and checks that
 * both are plausible. It does so for a player in the tutorial with the starter robot, then for one
 * past it at a higher tier. LaunchAsPlayer comes before each build, because the step and the tier
 * it sets belong to the player for whom robot and opponent are chosen.
 */
#include <gtest/gtest.h>

#include "core/app/FightType.h"
#include "fixtures/CrateRobot.h"
#include "fixtures/Duel.h"
#include "support/Frames.h"

namespace clank {
namespace {

constexpr int kTutorialFightStep = 7;
constexpr int kTutorialEnd = 17;

// Tells whether the hand weapons are of the hand kind and the shoulder weapons of the shoulder
// kind. A missing or empty part counts as right, since a robot need not fill every mount.
bool IsMountedRight(const MachineStruct& machine) {
  const auto holds = [](const PartPtr& part, EPartSlot mount) {
    return !part || part->IsEmptyPart() || part->GetWeaponSlot() == mount;
  };
  return holds(machine.m_LWeapon, EPartSlot::Weapon) && holds(machine.m_RWeapon, EPartSlot::Weapon) &&
         holds(machine.m_LShoulderWeapon, EPartSlot::ShoulderWeapon) &&
         holds(machine.m_RShoulderWeapon, EPartSlot::ShoulderWeapon);
}

// The robots and opponents from which the fight benchmark's figures by tier come.
TEST(BalanceFixtures, CrateRobotsAreWholeAndMeetTheOpponentsThatTheGameChooses) {
  test::StartHost();
  LaunchAsPlayer(kTutorialFightStep, 1);
  // With no crates to open, the result is the fixed starter robot, so its parts can be named
  // exactly.
  const MachineStruct starter = CrateRobot({});
  EXPECT_EQ(starter.m_Core->m_CoreIndex, ECore::Medium);
  EXPECT_EQ(starter.m_LWeapon->m_WeaponIndex, EWeapon::Ball);
  EXPECT_TRUE(starter.m_RWeapon->IsEmptyPart());
  EXPECT_EQ(starter.m_Chip->m_ChipIndex, EChip::LeftPunch);

  const Duel tutorial = Duel::SetUpAgainstGame(starter, FightType::kQuickFight);
  // The opponent's health may vary, so a range is checked; the lack of any weapon is exact.
  EXPECT_GE(tutorial.enemy.m_HPMax, 200);
  EXPECT_LE(tutorial.enemy.m_HPMax, 310);
  EXPECT_FALSE(tutorial.enemy.m_LWeaponComp || tutorial.enemy.m_RWeaponComp || tutorial.enemy.m_LShoulderWeaponComp ||
               tutorial.enemy.m_RShoulderWeaponComp);

  constexpr int kTier = 16;
  LaunchAsPlayer(kTutorialEnd, kTier);
  constexpr ECrateType kCrates[] = {ECrateType::Championship, ECrateType::Normal};
  MachineStruct robot = CrateRobot(kCrates);
  // A negative total would mean that the parts use more energy than the robot has.
  EXPECT_GE(robot.GetEnergyTotal(), 0);
  EXPECT_TRUE(IsMountedRight(robot));
  EXPECT_GT(robot.GetAtkTotal(), 0);
  // The head may lie up to three below the tier, so here at 13 or more.
  EXPECT_GE(robot.m_Head->GetRarity(), kTier - 3);

  const Duel championship = Duel::SetUpAgainstGame(robot, FightType::kChampionship);
  EXPECT_EQ(championship.player.m_HPMax, robot.GetHPTotal());
  // A computer member is built anew at the tier, up to two below it.
  for (const PartPtr& part : {championship.enemy.m_Machine.m_Core, championship.enemy.m_Machine.m_Leg}) {
    EXPECT_GE(part->GetRarity(), kTier - 2);
    EXPECT_LE(part->GetRarity(), kTier);
  }
}

}  // namespace
}  // namespace clank
