#pragma once

#include <string>

#include "core/parts/GameMode.h"
#include "core/parts/PartEnums.h"
#include "core/parts/RobotTints.h"

namespace clank {

/// A preset robot or another player's, described by model numbers. CPartGenerator builds it from real parts.
struct CustomMachineData : RobotTints {
  std::string m_Name;
  std::string m_OwnerName;
  /// The level and the tier (1 to 23) of every part.
  int level = 0;
  int stars = 0;

  ECore core = ECore::None;
  EHead head = EHead::None;
  EArm arm = EArm::None;
  ELeg leg = ELeg::None;
  EWeapon LWeapon = EWeapon::None;
  EWeapon RWeapon = EWeapon::None;
  EWeapon LShoulderWeapon = EWeapon::None;
  EWeapon RShoulderWeapon = EWeapon::None;
  EChip chip = EChip::None;
  EChip chip2 = EChip::None;
  EChip chip3 = EChip::None;

  // These become the custom numbers of the MachineStruct.
  int LWeaponAtk = 0;
  int RWeaponAtk = 0;
  int LShoulderWeaponAtk = 0;
  int RShoulderWeaponAtk = 0;
  int HP = 0;
  int EN = 0;
  int ENMax = 0;
  int AtkTotal = 0;
  bool isRealPlayerData = false;

  /// How often the owner has reincarnated.
  int masteryLevel = 0;
  EGameMode gameMode = EGameMode::BASE;
  /// The tints are fractions. Otherwise they run from 0 to 255.
  bool isUsingColorPercentage = false;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("m_Name", m_Name);
    visit("m_OwnerName", m_OwnerName);
    visit("level", level);
    visit("stars", stars);
    visit("core", core);
    visit("head", head);
    visit("arm", arm);
    visit("leg", leg);
    visit("LWeapon", LWeapon);
    visit("RWeapon", RWeapon);
    visit("LShoulderWeapon", LShoulderWeapon);
    visit("RShoulderWeapon", RShoulderWeapon);
    visit("chip", chip);
    visit("chip2", chip2);
    visit("chip3", chip3);
    visit("LWeaponAtk", LWeaponAtk);
    visit("RWeaponAtk", RWeaponAtk);
    visit("LShoulderWeaponAtk", LShoulderWeaponAtk);
    visit("RShoulderWeaponAtk", RShoulderWeaponAtk);
    visit("HP", HP);
    visit("EN", EN);
    visit("ENMax", ENMax);
    visit("AtkTotal", AtkTotal);
    visit("isRealPlayerData", isRealPlayerData);
    RobotTints::Fields(visit);
    visit("masteryLevel", masteryLevel);
    visit("gameMode", gameMode);
    visit("isUsingColorPercentage", isUsingColorPercentage);
  }

  bool operator==(const CustomMachineData&) const = default;
};

}  // namespace clank
