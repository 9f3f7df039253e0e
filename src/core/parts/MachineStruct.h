#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/parts/BasePartDataStruct.h"
#include "core/parts/RobotTints.h"

namespace clank {

struct MachineStatStruct {
  int m_HP = 0;
  int m_AtkPower = 0;
  int m_Energy = 0;
  int m_EnergyMax = 0;
  int m_Weight = 0;
};

/// One robot build. A copy shares its parts with the original. The totals pass over a slot that has no part yet.
struct MachineStruct : RobotTints {
  std::string m_Name;
  std::string m_OwnerName;

  PartPtr m_Core;
  PartPtr m_Head;
  PartPtr m_Arm;
  PartPtr m_Leg;
  PartPtr m_LWeapon;
  PartPtr m_RWeapon;
  PartPtr m_LShoulderWeapon;
  PartPtr m_RShoulderWeapon;
  PartPtr m_Chip;
  PartPtr m_Chip2;
  PartPtr m_Chip3;

  /// An opponent with this set fights with the numbers below in place of its parts'. Without it only m_CustomHP counts,
  /// and is added to the parts' HP.
  bool m_IsRealPlayerData = false;
  int m_CustomHP = 0;
  int m_CustomEN = 0;
  int m_CustomENMax = 0;
  int m_CustomAtkTotal = 0;
  int m_CustomLWeaponAtk = 0;
  int m_CustomRWeaponAtk = 0;
  int m_CustomLShoulderWeaponAtk = 0;
  int m_CustomRShoulderWeaponAtk = 0;

  /// The parts' tune levels summed by ETuneType, as of the last total.
  std::vector<int> m_TuneLevelList;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("m_Name", m_Name);
    visit("m_OwnerName", m_OwnerName);
    visit("m_Core", m_Core);
    visit("m_Head", m_Head);
    visit("m_Arm", m_Arm);
    visit("m_Leg", m_Leg);
    visit("m_LWeapon", m_LWeapon);
    visit("m_RWeapon", m_RWeapon);
    visit("m_LShoulderWeapon", m_LShoulderWeapon);
    visit("m_RShoulderWeapon", m_RShoulderWeapon);
    visit("m_Chip", m_Chip);
    visit("m_Chip2", m_Chip2);
    visit("m_Chip3", m_Chip3);
    visit("m_IsRealPlayerData", m_IsRealPlayerData);
    visit("m_CustomHP", m_CustomHP);
    visit("m_CustomEN", m_CustomEN);
    visit("m_CustomENMax", m_CustomENMax);
    visit("m_CustomAtkTotal", m_CustomAtkTotal);
    visit("m_CustomLWeaponAtk", m_CustomLWeaponAtk);
    visit("m_CustomRWeaponAtk", m_CustomRWeaponAtk);
    visit("m_CustomLShoulderWeaponAtk", m_CustomLShoulderWeaponAtk);
    visit("m_CustomRShoulderWeaponAtk", m_CustomRShoulderWeaponAtk);
    RobotTints::Fields(visit);
    visit("m_TuneLevelList", m_TuneLevelList);
  }

  /// Puts a new empty part into every slot.
  void CreateEmptyParts();
  bool HasCore() const { return m_Core && m_Core->m_CoreIndex != ECore::None; }

  /// Rebuilds and returns m_TuneLevelList.
  const std::vector<int>& GetTuneList();
  /// The share of a stat that one tune level adds.
  static constexpr float GetTuneMultiPlier() { return 0.05f; }
  /// The tune levels of this robot that raise the attack of `weapon`.
  int GetWeaponTypeTuneLevelTotal(const BasePartDataStruct& weapon);

  /// Also gives each weapon its tuning bonus, which its GetMinDamageTotal lacks until then.
  int GetAtkTotal();
  int GetHPTotal();
  /// What the core supplies, with tuning.
  int GetEnergyMaxTotal();
  /// What is left after every part's use: negative when the core is overloaded.
  int GetEnergyTotal();
  /// Of the body alone.
  int GetWeightTotal();
  /// Every total but the weight, which stays 0.
  MachineStatStruct GetMachineStat();
};

/// Every slot, in the order of the record strings.
inline constexpr std::array kMachineSlots{&MachineStruct::m_Core,
                                          &MachineStruct::m_Head,
                                          &MachineStruct::m_Arm,
                                          &MachineStruct::m_Leg,
                                          &MachineStruct::m_LWeapon,
                                          &MachineStruct::m_RWeapon,
                                          &MachineStruct::m_LShoulderWeapon,
                                          &MachineStruct::m_RShoulderWeapon,
                                          &MachineStruct::m_Chip,
                                          &MachineStruct::m_Chip2,
                                          &MachineStruct::m_Chip3};

}  // namespace clank
