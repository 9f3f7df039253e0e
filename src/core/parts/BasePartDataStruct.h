#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/parts/GameMode.h"
#include "core/parts/PartEnums.h"

namespace clank {

struct BasePartDataStruct;
struct ProjectileData;

inline constexpr int kStarsPerGrade = 5;

/// A part has identity: inventories, robots and screens share the one object.
using PartPtr = std::shared_ptr<BasePartDataStruct>;
using PartList = std::vector<PartPtr>;

/// A new part of this kind and model, the model given by its number. A number that is no model gives an empty part.
PartPtr MakePart(EPartSlot kind = EPartSlot::None, int model = 0);

/// What adding some EXP to a part would do.
struct VisualizedPartLevelUpData {
  int m_LevelAdd = 0;
  /// Progress within the level reached, from 0 to 1.
  float m_ExpRatio = 0;
};

/// One robot part. It only names its model: every stat is worked out on demand from the model's table row, the fields
/// below and the player's pilot skills. Results too large for an int saturate.
struct BasePartDataStruct {
  EPartSlot m_PartType = EPartSlot::None;
  ECore m_CoreIndex = ECore::None;
  EHead m_HeadIndex = EHead::None;
  EArm m_ArmIndex = EArm::None;
  ELeg m_LegIndex = ELeg::None;
  EWeapon m_WeaponIndex = EWeapon::None;
  /// Where a weapon or chip was last equipped.
  EPartSlot m_WeaponSlot = EPartSlot::None;
  EPartSlot m_ChipSlot = EPartSlot::None;
  EChip m_ChipIndex = EChip::None;
  /// Only some makers fill this in. Show GetName() instead.
  std::string m_Name;

  // Bonuses on top of the table row.
  int m_HP = 0;
  int m_MinDamage = 0;
  int m_MaxDamage = 0;
  int m_Energy = 0;
  int m_Weight = 0;

  /// All EXP ever added. Half of it passes on when this part is fused into another.
  int m_Exp = 0;
  /// EXP within the current level, and its share of what that level needs.
  int m_CurrentExp = 0;
  float m_EXPRatio = 0;
  int m_Level = 0;

  /// The grade scales the table's stats; the stars (1 to 5) decide the stat points of a new part.
  int m_PartGrade = 0;
  int m_StarsAmount = 0;
  int m_StatPointAmount = 0;

  /// The order that CompareTo applies.
  ESortMethod m_SortMethod = ESortMethod::None;
  /// Not yet seen in the garage.
  bool m_IsNew = true;

  ETuneType m_TuneType = ETuneType::None;
  int m_TuneLevel = 0;
  /// Decides only how the tuning is rolled.
  EPartRarity m_PartRarity = EPartRarity::Common;
  /// The share that its robot's tuning adds to a weapon, as of the last MachineStruct::GetAtkTotal.
  float m_TuneAtkAddMultiplier = 0;

  /// One of the stars came from a pilot skill.
  bool m_IsExtraStarSkill = false;
  EGameMode m_GameMode = EGameMode::BASE;
  /// The player has protected it from being sold or used up.
  bool m_IsLocked = false;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("m_PartType", m_PartType);
    visit("m_CoreIndex", m_CoreIndex);
    visit("m_HeadIndex", m_HeadIndex);
    visit("m_ArmIndex", m_ArmIndex);
    visit("m_LegIndex", m_LegIndex);
    visit("m_WeaponIndex", m_WeaponIndex);
    visit("m_WeaponSlot", m_WeaponSlot);
    visit("m_ChipSlot", m_ChipSlot);
    visit("m_ChipIndex", m_ChipIndex);
    visit("m_Name", m_Name);
    visit("m_HP", m_HP);
    visit("m_MinDamage", m_MinDamage);
    visit("m_MaxDamage", m_MaxDamage);
    visit("m_Energy", m_Energy);
    visit("m_Weight", m_Weight);
    visit("m_Exp", m_Exp);
    visit("m_CurrentExp", m_CurrentExp);
    visit("m_EXPRatio", m_EXPRatio);
    visit("m_Level", m_Level);
    visit("m_PartGrade", m_PartGrade);
    visit("m_StarsAmount", m_StarsAmount);
    visit("m_StatPointAmount", m_StatPointAmount);
    visit("m_SortMethod", m_SortMethod);
    visit("m_IsNew", m_IsNew);
    visit("m_TuneType", m_TuneType);
    visit("m_TuneLevel", m_TuneLevel);
    visit("m_PartRarity", m_PartRarity);
    visit("m_TuneAtkAddMultiplier", m_TuneAtkAddMultiplier);
    visit("m_IsExtraStarSkill", m_IsExtraStarSkill);
    visit("m_GameMode", m_GameMode);
    visit("m_IsLocked", m_IsLocked);
  }

  bool operator==(const BasePartDataStruct&) const = default;

  // What it is

  /// The number of its model within its kind: 0 for an empty part.
  int ModelIndex() const;
  /// True for what fills a slot that holds nothing.
  bool IsEmptyPart() const;
  /// In the player's language.
  std::string GetName() const;
  std::string GetDescription() const;
  int GetStarsAmount() const;
  int GetPartGrade() const { return m_PartGrade; }
  /// The tier, 5 a grade plus the stars. It has nothing to do with m_PartRarity.
  int GetRarity() const;
  /// The factor by which grade and game mode scale the table's HP and damage.
  int GetPartGradeMultiplier() const;

  // Body

  int GetHPTotal() const;
  int GetHpLevelUpAmount(int level) const;
  /// What a core supplies, or what any other part uses as a negative number.
  int GetEnergyTotal(bool useAbsoluteNumber) const;
  int GetEnergyLevelUpAmount(int level) const;
  int GetWeightTotal() const;
  /// 0 for anything but a head.
  int GetChipSlotAmount() const;
  /// -1 for anything but legs.
  int GetLegType() const;

  // Weapons

  /// The attack from which level gains are worked out. Lighter weapons gain more.
  int GetAtkPowerBasedOnWeight() const;
  int GetAtkPowerLevelUpAmount(int level) const;
  /// `damage` after the pilot's attack skills.
  int EvaluateWeaponDamageSkillMultiplier(int damage) const;
  /// The attack shown on cards, at `specificLevel` or for 0 at its own. Shields have none.
  int GetAtkPowerTotalBasedOnWeight(int specificLevel) const;
  /// The damage of a hit, tuning included.
  int GetMinDamageTotal() const;
  int GetMaxDamageTotal() const;
  int GetShieldPowerTotalBasedOnWeight() const;
  float GetAtkPowerDisplayMultiplier() const;
  /// The table's damage, before grade and level.
  int GetOriginalDamage() const;
  int GetKnockbackAmount() const;
  EDamageType GetDamageType() const;
  EElementType GetElementType() const;
  float GetElementDamage() const;
  EWeaponType GetWeaponType() const;
  /// The mount it is made for: ShoulderWeapon, or Weapon for a hand.
  EPartSlot GetWeaponSlot() const;
  const ProjectileData& GetProjectileData() const;

  // Levels and fusing

  bool IsMaxLevel() const;
  /// The EXP that finishes the level `levelModifier` above the current one.
  int GetAmountToLevelUp(int levelModifier) const;
  /// Works m_EXPRatio out anew.
  void UpdateEXPRatio();
  /// The EXP this part gains from fusing a part with these values into it.
  int GetPartAddAmount(int partGrade, int partLevel, EGameMode gameMode, int oldPartEXP) const;
  /// Adds `customExp`, or for 0 what GetPartAddAmount gives for the other arguments, and levels up.
  void AddEXP(int customExp, int partGrade, int partLevel, EGameMode gameMode, int oldPartEXP);
  VisualizedPartLevelUpData GetVisualizedEXP(int customExp, int partGrade, int partLevel, EGameMode gameMode,
                                             int oldPartEXP) const;
  /// The price of a fuse once this part has gained `levelModifier` more levels.
  int GetCoinAmountRequiredToFuse(int levelModifier) const;

  // The rolls of a new part. Set its grade and game mode before them and its level after.

  /// Sets the stars from a tier or a star count, then rolls and spends the stat points.
  void EvaluatePartStars(int starAmount, bool forceNoRandom);
  /// Spends the stat points on damage for a weapon, else on HP. With `forceNoEn` each gives the least HP it can.
  void DistributePoints(bool forceNoEn);
  void EvaluateTuneTypeLevel(EPartRarity partRarity);

  // Order: negative when this part goes before `other`. These are not strict orders, so never hand them to std::sort.

  int CompareTo(const BasePartDataStruct& other) const;
  int SortByPartIndex(const BasePartDataStruct& other) const;
  int SortByPartAtk(const BasePartDataStruct& other) const;
  int SortByPartHP(const BasePartDataStruct& other) const;
  int SortByPartEnergy(const BasePartDataStruct& other) const;
  int SortByPartLevel(const BasePartDataStruct& other) const;
  int SortByPartStars(const BasePartDataStruct& other) const;
};

/// Sorts by CompareTo, and keeps every part whatever the comparisons say.
void SortParts(PartList& parts);

}  // namespace clank
