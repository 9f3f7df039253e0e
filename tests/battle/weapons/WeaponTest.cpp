/*
 * Two robots are set up against each other, simulated time runs, and the damage each has taken
 * tells how weapons, chips, shields and teams behave. RobotWith arms a plain robot on one chosen
 * mount, and the standoff sets how far apart the two begin. Disarm takes away whatever else could
 * hurt, so that the damage has a single source. Every case starts a new duel.
 */
#include "battle/weapons/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/weapons/Projectile.h"
#include "core/parts/PartTables.h"
#include "engine/base/Enum.h"
#include "engine/scene/Scene.h"
#include "support/Standoff.h"

namespace clank {
namespace {

using test::DamageTaken;
using test::RunSeconds;
using test::RunUntil;

using Mount = EWeapon CustomMachineData::*;
// Pointers to members, so that one helper can arm any mount.
constexpr Mount kHand = &CustomMachineData::RWeapon;
constexpr Mount kShoulder = &CustomMachineData::LShoulderWeapon;

CustomMachineData RobotWith(EWeapon weapon, Mount mount, EChip chip = EChip::None) {
  CustomMachineData robot = PlainRobot();
  robot.*mount = weapon;
  robot.chip = chip;
  return robot;
}

// Bare hands are weapons too, so an empty hand has to be taken away like a full one.
void Disarm(std::initializer_list<Ref<Weapon>> weapons) {
  for (const Ref<Weapon>& weapon : weapons) weapon->Node().Destroy();
}

// A projectile that exists but is not running does not count as a shot.
int ShotsInFlight() {
  return static_cast<int>(std::ranges::count_if(Scene::FindAll<Projectile>(), &Projectile::IsRunning));
}

TEST(Weapons, EachHurtsFromAMountOfItsClass) {
  for (const EWeapon weapon : EnumValues<EWeapon>()) {
    const WeaponDataStruct& row = PartTables::m_Data[weapon];
    // A shield swallows shots instead of hurting, and has its own test below.
    if (row.m_WeaponType == EWeaponType::ENShield) continue;
    const bool isForShoulder = row.m_WeaponSlot == EPartSlot::ShoulderWeapon;
    const bool isRanged = row.m_WeaponType == EWeaponType::Projectile;
    const CustomMachineData robot =
        RobotWith(weapon, isForShoulder ? kShoulder : kHand, isRanged ? EChip::ShootStance : EChip::RightPunch);

    // A lobbed shell comes down about a second's flight away; all else is tried at close quarters.
    const ProjectileData& shot = row.m_ProjectileData;
    const Duel duel =
        shot.moveType == ProjectileData::kArc ? test::StartStandoff(shot.speed, robot) : test::StartSparring(robot);
    Disarm({duel.player.m_LWeaponComp});
    // The right hand goes only when the weapon sits on the shoulder; otherwise it holds the very
    // weapon under test.
    if (isForShoulder) Disarm({duel.player.m_RWeaponComp});
    EXPECT_TRUE(RunUntil([&] { return DamageTaken(duel.enemy) > 0; }, 8)) << EnumName(weapon);
  }
}

// Opponents are armed without regard to mount class. A logged error fails this.
TEST(Weapons, NoneBreaksOnAnyMountOrWhenItsArmComesOff) {
  for (const EWeapon weapon : EnumValues<EWeapon>()) {
    CustomMachineData robot = RobotWith(weapon, kHand, EChip::Tornado);
    robot.LWeapon = robot.LShoulderWeapon = robot.RShoulderWeapon = weapon;
    const Duel duel = test::StartStandoff(1.5f, robot, robot);
    RunSeconds(3);
    duel.enemy.BreakJoint(RobotCharacter::kLeftArmJoint);
    RunSeconds(0.3f);
    EXPECT_FALSE(duel.enemy.m_LWeaponComp) << EnumName(weapon);
    // NaN or infinity in either robot's health makes the sum non-finite, so one check covers both.
    EXPECT_TRUE(std::isfinite(duel.player.m_HP + duel.enemy.m_HP)) << EnumName(weapon);
  }
}

TEST(Weapons, EveryChipDealsMoreThanFistsThatOnlySway) {
  const auto damageWith = [](EChip chip) {
    const Duel duel = test::StartStandoff(1.05f, RobotWith(EWeapon::None, kHand, chip));
    Disarm({duel.enemy.m_LWeaponComp, duel.enemy.m_RWeaponComp});
    RunSeconds(5);
    return DamageTaken(duel.enemy);
  };
  // Resting fists may still brush the opponent, so this is the base line. If it were 10, a chip
  // would need more than 20.
  const float atRest = damageWith(EChip::None);
  for (const EChip chip : EnumValues<EChip>()) {
    EXPECT_TRUE(chip == EChip::None || damageWith(chip) > 2 * atRest) << EnumName(chip);
  }
}

TEST(Weapons, BladesMeetingInTheAirHurtNeitherSide) {
  const CustomMachineData robot = RobotWith(EWeapon::GigaBlade, kHand, EChip::Slice);
  const Duel duel = test::StartStandoff(6, robot, robot);
  RunSeconds(0.1f);
  // The robots stand 6 apart, and both blades are put on one point between them, so they can only
  // touch each other.
  duel.player.m_RWeaponComp->Node().SetPosition({0, 1, 0});
  duel.enemy.m_RWeaponComp->Node().SetPosition({0, 1, 0});
  test::RunFrames(3);
  EXPECT_EQ(DamageTaken(duel.player) + DamageTaken(duel.enemy), 0);
}

TEST(Weapons, TheFirstShotComesEarlyAndIceHalvesTheRate) {
  const float interval = PartTables::m_Data[EWeapon::Rocket].m_ProjectileData.fireRate;
  for (const float ice : {0.0f, 1.0f}) {
    const Duel duel = test::StartStandoff(8, RobotWith(EWeapon::Rocket, kShoulder));
    duel.player.ReceiveElementalDamage(EElementType::Ice, ice, 0);
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() > 0; }));
    // The first shot comes after 0.8 of the interval, and full ice doubles that. An interval of 2
    // s would give 1.6 s without ice and 3.2 s with it.
    EXPECT_NEAR(Time::Now() - start, 0.8 * interval * (1 + ice), 0.05);
  }
}

TEST(Weapons, AShieldSwallowsShotsUntilItIsSpent) {
  const Duel duel = test::StartStandoff(4, RobotWith(EWeapon::ENShield, kHand), RobotWith(EWeapon::Laser, kShoulder));
  Weapon& shield = *duel.player.m_RWeaponComp;
  const float shot = duel.enemy.m_LShoulderWeaponComp->m_MinDamage;
  // The charge is worth one and a half shots. The first leaves 0.5, and the second is still
  // swallowed whole and leaves -0.5. The third finds no charge and hurts in full.
  shield.m_MinDamage = 1.5f * shot;

  ASSERT_TRUE(RunUntil([&] { return DamageTaken(duel.player) > 0; }));
  EXPECT_EQ(shield.m_MinDamage, -0.5f * shot);
  EXPECT_EQ(DamageTaken(duel.player), shot);
}

TEST(Weapons, AShotPassesThroughItsOwnTeam) {
  const Duel duel = test::StartStandoff(4, RobotWith(EWeapon::Laser, kShoulder));
  // Puts the opponent on the shooter's team, so the shots that reach it must do nothing.
  duel.enemy.m_TeamIndex = 0;
  RunSeconds(4);
  EXPECT_EQ(DamageTaken(duel.enemy), 0);
}

}  // namespace
}  // namespace clank
