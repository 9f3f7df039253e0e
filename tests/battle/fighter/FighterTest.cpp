/*
 * Puts two robots into a fight and checks damage, elements, movement, chips and the choice of
 * opponent. StartStandoff places them a given distance apart, and the tests then call a robot's
 * damage and button methods directly and let time run. Static settings in CPlayerData,
 * GameInstance and Session select the rules, such as the help for beginners, manual control or
 * online play. Several tests change them in the middle of a fight to compare both sides of a rule.
 */
#include <gmock/gmock.h>

#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "battle/weapons/Weapon.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/animation/Animator.h"
#include "modes/opponents/OpponentRecords.h"
#include "support/Menu.h"
#include "support/Standoff.h"

namespace clank {
namespace {

using test::DamageTaken;
using test::RunSeconds;
using test::StartStandoff;
using testing::ElementsAre;

// Far enough apart that the robots do not hit each other, so damage and positions come only from
// what a test does.
constexpr float kOutOfReach = 6;

float XOf(const RobotCharacter& robot) {
  return robot.m_Mesh->Position().x;
}

TEST(Fighter, BeginnersTakeLessAndDealMoreAndAGuestTakesNothing) {
  const Duel duel = StartStandoff(kOutOfReach);
  // Health is not restored between calls, so the results add up over the whole test.
  const auto hitBoth = [&] {
    duel.player.ReceiveDamage(100);
    duel.enemy.ReceiveDamage(100);
    return std::vector{DamageTaken(duel.player), DamageTaken(duel.enemy)};
  };
  EXPECT_THAT(hitBoth(), ElementsAre(100, 100));
  CPlayerData::m_PlayerRank = 2;
  // At rank 2 the player takes 50 of the 100 and the enemy 150, which gives 100 + 50 and 100 +
  // 150. The online guest then adds nothing to either total, because damage is left to the host.
  EXPECT_THAT(hitBoth(), ElementsAre(150, 250));
  GameInstance::m_IsOnlinePlay = true;
  EXPECT_THAT(hitBoth(), ElementsAre(150, 250));
  // Online the host's rank would help only the host: both take the plain blow.
  GameInstance::m_IsServerHost = true;
  EXPECT_THAT(hitBoth(), ElementsAre(250, 350));
}

TEST(Fighter, ShockBurstsWeakenFireBurnsOutAndABoostShedsIce) {
  RobotCharacter& robot = StartStandoff(kOutOfReach).player;
  // Two half charges make one burst: the first does no damage, the second sets it off. Each burst
  // is 200 weaker than the last until it settles at 100. Health is refilled every round so that
  // only one burst is measured.
  for (const float burst : {1000, 800, 600, 400, 200, 100, 100}) {
    robot.m_HP = robot.m_HPMax;
    robot.ReceiveElementalDamage(EElementType::Shock, 0.5f, 0);
    EXPECT_EQ(DamageTaken(robot), 0);
    robot.ReceiveElementalDamage(EElementType::Shock, 0.5f, 0);
    EXPECT_NEAR(DamageTaken(robot), burst, 0.01);
  }

  robot.m_HP = robot.m_HPMax;
  robot.ReceiveElementalDamage(EElementType::Fire, 0.25f, 40);
  RunSeconds(6);
  // The burn weakens in equal steps, from 10 to 6.5 to 3, and comes to 4 * 19.5 = 78 in all.
  EXPECT_EQ(DamageTaken(robot), 4 * (10 + 6.5 + 3));

  robot.ReceiveElementalDamage(EElementType::Ice, 0.5f, 0);
  test::RunFrames(1);
  EXPECT_EQ(robot.m_Animator->Speed(), 0.5f);
  robot.OnPressBoostUpButton();
  test::RunFrames(1);
  EXPECT_EQ(robot.m_Animator->Speed(), 1);
}

TEST(Fighter, ALethalHitTearsItApartAndItExplodesASecondLater) {
  RobotCharacter& robot = StartStandoff(kOutOfReach).enemy;
  const float headHeight = robot.m_HeadJoint->Position().y;
  // Twice the full health would leave a negative value; the check below expects it to stop at 0.
  robot.ReceiveDamage(2 * robot.m_HPMax);
  EXPECT_TRUE(robot.m_IsDead && robot.m_HeadJointBroken && robot.m_LArmJointBroken && robot.m_BodyJointBroken);
  EXPECT_EQ(robot.m_HP, 0);

  // The two waits lie on either side of one second: at 0.95 the body is still shown while the
  // loose head falls, and at 1.05 it is gone.
  RunSeconds(0.95f);
  EXPECT_LT(robot.m_HeadJoint->Position().y, headHeight - 0.5f);
  EXPECT_FALSE(robot.m_RWeaponComp);
  EXPECT_TRUE(robot.m_Mesh->IsActive());
  RunSeconds(0.1f);
  EXPECT_FALSE(robot.m_Mesh->IsActive());
}

TEST(Fighter, BoostsCostTheChargeCarryItAndTurnItAsTheWallDoes) {
  RobotCharacter& robot = StartStandoff(kOutOfReach).enemy;
  // A boost needs a charge of 95 but costs 100. At 94.9 nothing happens and nothing is spent; at
  // 95 it goes ahead and leaves -5.
  robot.m_Booster = 94.9f;
  robot.OnPressBoostLeftButton();
  EXPECT_EQ(robot.m_Booster, 94.9f);
  robot.m_Booster = 95;
  robot.OnPressBoostLeftButton();
  EXPECT_EQ(robot.m_Booster, -5);
  RunSeconds(3);
  // Robots that stand 6 apart start at -3 and 3. One boost carries this one 4.95 to the left, to
  // -1.95, and the charge is full again within the three seconds.
  EXPECT_NEAR(XOf(robot), 3 - 4.95, 0.02);
  EXPECT_EQ(robot.m_Booster, 100);

  robot.OnPressBoostRightButton();
  EXPECT_FALSE(robot.IsFacingLeft());
  RunSeconds(3);
  // Two boosts to the right would reach -1.95 + 9.9 = 7.95. The wall stops the robot before 5.5
  // and turns it around.
  robot.OnPressBoostRightButton();
  RunSeconds(3);
  EXPECT_TRUE(robot.IsFacingLeft());
  EXPECT_LT(XOf(robot), 5.5);

  float peak = 0;
  robot.OnPressBoostUpButton();
  // The condition also records the highest point of each frame. It is expected to stay false for
  // all three seconds: the jump peaks between 2 and 2.5, and the robot is back on the ground at
  // the end.
  EXPECT_FALSE(test::RunUntil([&] { return (peak = std::max(peak, robot.m_Mesh->Position().y)) > 2.5f; }, 3));
  EXPECT_GT(peak, 2);
  EXPECT_NEAR(robot.m_Mesh->Position().y, 0, 0.11);
}

TEST(Fighter, UnderManualControlAPressWalksAndOnlyADoubleTapOnOneSideBoosts) {
  RobotCharacter& robot = StartStandoff(2).player;
  CPlayerData::m_IsManualControlMode = true;
  robot.m_Movement->m_MoveSpeed = 2;
  RunSeconds(0.5f);
  robot.OnPressBoostLeftButton();
  RunSeconds(1);
  robot.OnTouchReleased();
  RunSeconds(1);
  // From -1, one second at speed 2 leads to -3. The second after the release must add nothing.
  EXPECT_NEAR(XOf(robot), -3, 0.05);

  // A left press followed by a right one is no double tap, so the charge stays full. The second
  // press on the right completes one and spends it.
  robot.OnPressBoostLeftButton();
  robot.OnPressBoostRightButton();
  EXPECT_EQ(robot.m_Booster, 100);
  robot.OnPressBoostRightButton();
  EXPECT_EQ(robot.m_Booster, 0);
}

TEST(Fighter, ChipsTakeTurnsUntilTheHeadIsGone) {
  CustomMachineData build = PlainRobot();
  // Moves on to the next head until one has the three chip slots that this test fills.
  while (MakePart(EPartSlot::Head, static_cast<int>(build.head))->GetChipSlotAmount() < 3) {
    build.head = static_cast<EHead>(static_cast<int>(build.head) + 1);
  }
  build.chip = EChip::LeftPunch;
  build.chip2 = EChip::SpinArm;
  build.chip3 = EChip::Hook;
  const auto chipsPlayed = [](const RobotCharacter& robot) {
    std::vector<int> chips;
    for (int second = 0; second < 4; ++second) {
      // Reads the chip in the middle of each second, away from the moment of change, so each turn
      // is sampled once.
      RunSeconds(0.5f);
      chips.push_back(robot.m_Animator->Integer("AtkChipIndex"));
      RunSeconds(0.5f);
    }
    return chips;
  };

  RobotCharacter& player = StartStandoff(kOutOfReach, build).player;
  EXPECT_THAT(chipsPlayed(player), ElementsAre(2, 3, 1, 2));
  player.BreakJoint(RobotCharacter::kHeadJoint);
  EXPECT_THAT(chipsPlayed(player), ElementsAre(0, 0, 0, 0));

  // The host of an online fight cycles the guest's chips too.
  build.chip2 = EChip::None;
  const RobotCharacter& guest = StartStandoff(kOutOfReach, PlainRobot(), build).enemy;
  GameInstance::m_IsOnlinePlay = GameInstance::m_IsServerHost = true;
  // Without a second chip the cycle skips 2 and alternates between 3 and 1.
  EXPECT_THAT(chipsPlayed(guest), ElementsAre(3, 1, 3, 1));
}

TEST(Fighter, AnotherPlayersRobotFightsWithItsOwnNumbersAndAGiantRewardRobotWithMultiples) {
  CustomMachineData record = PlainRobot();
  // This flag makes the robot use the health and attack stored in the record and not values
  // computed from its parts.
  record.isRealPlayerData = true;
  record.HP = 777;
  record.RWeaponAtk = 55;
  test::StartHost();
  const Duel duel = Duel::SetUp(PlainRobot(), record);
  EXPECT_EQ(duel.enemy.m_HPMax, 777);
  EXPECT_EQ(duel.enemy.m_RWeaponComp->m_MinDamage, 55);

  const float hp = duel.player.m_HPMax;
  const float damage = duel.player.m_RWeaponComp->m_MinDamage;
  // Both flags are set before EvaluateSwitchRobot, which applies the multiples: six times the
  // health and three times the weapon damage noted above.
  duel.player.m_IsGigabot = duel.player.m_IsRewardBot = true;
  duel.player.EvaluateSwitchRobot(Vec3{0}, false);
  EXPECT_EQ(duel.player.m_HP, 6 * hp);
  EXPECT_EQ(duel.player.m_RWeaponComp->m_MinDamage, 3 * damage);
}

TEST(Fighter, TheBarShowsTheAttackOfWhatARobotHitsWithEvenWithoutRealWeapons) {
  // Fists and shields count for nothing in the parts' attack power, yet they hit.
  struct Case {
    const char* name;
    bool isRealPlayerData;
    int atkTotal;
    EWeapon leftHand;
  };
  for (const Case& c : {Case{"another player's fists", true, 0, EWeapon::None},
                        Case{"another player's total", true, 900, EWeapon::None},
                        Case{"a shield and a fist", false, 0, EWeapon::LionShield}}) {
    CustomMachineData record = PlainRobot();
    record.isRealPlayerData = c.isRealPlayerData;
    record.AtkTotal = c.atkTotal;
    record.HP = 777;
    record.LWeaponAtk = record.RWeaponAtk = 55;
    record.LWeapon = c.leftHand;
    test::StartHost();
    const Duel duel = Duel::SetUp(PlainRobot(), record);
    const RobotCharacter& enemy = duel.enemy;
    const float blows = enemy.m_LWeaponComp->m_MinDamage + enemy.m_RWeaponComp->m_MinDamage;
    // If neither hand did any damage, the comparison below would say nothing about the fallback.
    ASSERT_GT(blows, 0) << c.name;
    const int shown = std::stoi(test::TextOf("FightDisplay/normalStats/enemy/hp/atkText"));
    // A stored total is shown as it is, here 900. Without one the bar shows the sum of both hands,
    // such as 55 + 55 = 110 for the other player's fists.
    EXPECT_EQ(shown, c.atkTotal > 0 ? c.atkTotal : static_cast<int>(blows)) << c.name;
  }
}

TEST(Fighter, AQuickFightTakesTheDownloadedRobotOnlyWhileSignedIn) {
  StartStandoff(kOutOfReach);
  GameInstance::m_CurrentSceneIndex = FightType::kQuickFight;
  CPlayerData::m_WinStreak = 1;
  Session::m_PlayerPlayFabID = "me";
  OpponentRecords::m_QuickFightMachineData = PlainRobot();
  // The flag marks the downloaded robot, so the check can tell it from an opponent that the game
  // made up.
  OpponentRecords::m_QuickFightMachineData.isRealPlayerData = true;

  for (const bool hasLogin : {false, true}) {
    Session::m_HasLogin = hasLogin;
    // The opponent is chosen as the level loads, so it has to be loaded again for each login
    // state.
    Scene::LoadLevel("Robot");
    RunSeconds(0.5f);
    EXPECT_EQ(CGameMode::m_CurrentEnemyRobot->m_Machine.m_IsRealPlayerData, hasLogin);
  }
}

}  // namespace
}  // namespace clank
