/*
 * Supplies short part constructors and a fixture with fixed table values, so that tests can state
 * exact totals. The fixture's constructor overwrites the shared rows before any derived member or
 * test body runs, so parts made there, including those of FullRobot, are built on the pinned
 * numbers.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/parts/MachineStruct.h"
#include "core/parts/PartTables.h"

namespace clank::test {

// The enumeration's type selects the overload and with it the slot, so a model cannot be paired
// with the wrong kind of part.
inline PartPtr Part(EHead model) {
  return MakePart(EPartSlot::Head, static_cast<int>(model));
}
inline PartPtr Part(ECore model) {
  return MakePart(EPartSlot::Core, static_cast<int>(model));
}
inline PartPtr Part(EArm model) {
  return MakePart(EPartSlot::Arm, static_cast<int>(model));
}
inline PartPtr Part(ELeg model) {
  return MakePart(EPartSlot::Leg, static_cast<int>(model));
}
inline PartPtr Part(EWeapon model) {
  return MakePart(EPartSlot::Weapon, static_cast<int>(model));
}
inline PartPtr Part(EChip model) {
  return MakePart(EPartSlot::Chip, static_cast<int>(model));
}

/// Pins the numbers of a few rows, so that rebalancing the tables does not move what the tests expect.
class PartFixture : public testing::Test {
 protected:
  PartFixture() {
    Pin(PartTables::m_HeadData[EHead::Medium], 40, 0, 2);
    // Room for all three chips of FullRobot. The Heavy head below gets one slot, so that swapping
    // heads forces two chips out.
    PartTables::m_HeadData[EHead::Medium].m_ChipSlotCount = 3;
    PartTables::m_HeadData[EHead::Heavy].m_ChipSlotCount = 1;
    Pin(PartTables::m_CoreData[ECore::Medium], 100, 40, 3);
    Pin(PartTables::m_CoreData[ECore::Light], 80, 20, 1);
    Pin(PartTables::m_ArmData[EArm::Medium], 60, -4, 1);
    Pin(PartTables::m_LegData[ELeg::Medium], 60, -4, 1);
    Pin(PartTables::m_ChipData[EChip::Hook], 5, -2, 0);
    Pin(EWeapon::Sword, EWeaponType::Physical, EDamageType::Slash, EElementType::Neutral);
    Pin(EWeapon::HeatMissle, EWeaponType::Projectile, EDamageType::Missle, EElementType::Fire);
    Pin(EWeapon::ENShield, EWeaponType::ENShield, EDamageType::None, EElementType::Neutral);
    // Must follow the Pin call for this weapon, which replaces the whole row and would reset the
    // multiplier.
    PartTables::m_Data[EWeapon::HeatMissle].m_AtkDisplayMultiplier = 2;
  }

  /// Every slot filled: 275 HP, attack 150, 6 of 40 energy left, weight 7.
  static MachineStruct FullRobot() {
    MachineStruct robot;
    // HP is 100 + 40 + 60 + 60 from core, head, arm and leg plus 3 x 5 from the chips, 275 in all.
    // Of 40 energy the arm and leg take 8, the chips 6 and the weapons 20, which leaves 6.
    robot.m_Core = Part(ECore::Medium);
    robot.m_Head = Part(EHead::Medium);
    robot.m_Arm = Part(EArm::Medium);
    robot.m_Leg = Part(ELeg::Medium);
    // Damage 25.9 counts as 25, so the swords give 2 x 25 and the doubled launchers 2 x 50,
    // together 150.
    for (PartPtr* hand : {&robot.m_LWeapon, &robot.m_RWeapon}) *hand = Part(EWeapon::Sword);
    for (PartPtr* shoulder : {&robot.m_LShoulderWeapon, &robot.m_RShoulderWeapon})
      *shoulder = Part(EWeapon::HeatMissle);
    for (PartPtr* chip : {&robot.m_Chip, &robot.m_Chip2, &robot.m_Chip3}) *chip = Part(EChip::Hook);
    return robot;
  }

 private:
  // Changes only these three columns and keeps the rest of the row, such as a head's chip slots.
  static void Pin(ArmourRow& row, int hp, int energy, int weight) {
    row.m_HP = hp;
    row.m_Energy = energy;
    row.m_Weight = weight;
  }

  // Replaces the entire row, so columns not named here fall back to their defaults.
  static void Pin(EWeapon model, EWeaponType type, EDamageType damageType, EElementType element) {
    PartTables::m_Data[model] = {.m_WeaponType = type,
                                 .m_MinDamage = 25.9f,
                                 .m_MaxDamage = 30,
                                 .m_Energy = -5,
                                 .m_Weight = 10,
                                 .m_DamageType = damageType,
                                 .m_ElementType = element};
  }
};

}  // namespace clank::test
