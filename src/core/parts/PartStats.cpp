// A part's HP, energy, weight and attack. The order of the float operations is part of the rules: it decides roundings.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/parts/BasePartDataStruct.h"
#include "core/parts/PartTables.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"

namespace clank {
namespace {

// Indexed by grade, 0 to 5. Both tables must stay the same length, because GetPartGradeMultiplier
// picks one of them in a single expression that needs one type.
constexpr std::array kWeaponGradeMultipliers{1, 5, 10, 20, 50, 120};
constexpr std::array kArmourGradeMultipliers{1, 5, 20, 60, 150, 400};
/// Underground parts are all at the top of the scale, which mastery parts climb towards.
constexpr int kTopWeaponMultiplier = 100;
constexpr int kTopArmourMultiplier = 500;

// What a level adds: steps of these shares of the table's value, counted along a curve with a cap.
constexpr float kBodyHpStep = 0.05f;
constexpr float kChipHpStep = 0.5f;
constexpr float kAttackStep = 0.05f;
constexpr float kEnergyStep = 0.025f;
// Reached at level 27, where the curve gives 729 + 13.5. For a body part 700 steps come to about
// 35 times its table HP at its grade.
constexpr float kMaxHpSteps = 700;
// Reached at level 79, where levels add 200 * 0.05 = 10 times GetAtkPowerBasedOnWeight.
constexpr float kMaxAttackSteps = 200;

/// Row 0 for anything but a weapon.
const WeaponDataStruct& WeaponRow(const BasePartDataStruct& part) {
  return PartTables::m_Data[part.m_WeaponIndex];
}

bool IsWeapon(const BasePartDataStruct& part) {
  return part.m_PartType == EPartSlot::Weapon;
}

bool IsShield(EWeaponType type) {
  return type == EWeaponType::Shield || type == EWeaponType::ENShield;
}

// Each reincarnation counts as five grades, and the -5 cancels the first one. Grade 3 after two
// reincarnations counts as 8, which gives 58 for a weapon and 189 for other parts. Both caps are
// reached at 112. The result depends on the player's count, so a part's stats change when that
// does.
int MasteryMultiplier(const BasePartDataStruct& part) {
  const int grade = SaturatingSum(part.m_PartGrade, SaturatingProduct(5, CPlayerData::m_ReincarnationCount), -5);
  if (IsWeapon(part)) return Clamp(RoundToInt(55 + 0.4f * grade), 50, kTopWeaponMultiplier);
  return Clamp(SaturatingSum(SaturatingProduct(3, grade), 165), 150, kTopArmourMultiplier);
}

float HpSkill(EPartSlot kind) {
  switch (kind) {
    case EPartSlot::Head:
      return CPlayerData::GetSkillMultiplier_HeadHP();
    case EPartSlot::Core:
      return CPlayerData::GetSkillMultiplier_CoreHP();
    case EPartSlot::Arm:
      return CPlayerData::GetSkillMultiplier_ArmHP();
    case EPartSlot::Leg:
      return CPlayerData::GetSkillMultiplier_LegHP();
    default:
      return 1;
  }
}

// The default of 1 is neutral in EvaluateWeaponDamageSkillMultiplier, where 1 is taken off again.
float DamageSkill(EDamageType type) {
  switch (type) {
    case EDamageType::Slash:
      return CPlayerData::GetSkillMultiplier_SlashAtk();
    case EDamageType::Blunt:
      return CPlayerData::GetSkillMultiplier_BluntAtk();
    case EDamageType::Spinner:
      return CPlayerData::GetSkillMultiplier_SpinnerAtk();
    case EDamageType::Missle:
      return CPlayerData::GetSkillMultiplier_MissileAtk();
    case EDamageType::Pierce:
      return CPlayerData::GetSkillMultiplier_PierceAtk();
    case EDamageType::EnergyWeapon:
      return CPlayerData::GetSkillMultiplier_EnergyWeaponAtk();
    default:
      return 1;
  }
}

/// Damage before skills and tuning.
int RawDamage(const BasePartDataStruct& weapon, float tableDamage, int bonus, int level) {
  // The table's fraction is dropped before the bonus and the multiplier: 7.9 with a bonus of 3
  // makes 10, and 50 at a multiplier of 5.
  const int damage = SaturatingSum(TruncateToInt(tableDamage), bonus);
  // The level's share is added after the multiplication because it has the grade multiplier in it
  // already.
  return SaturatingSum(SaturatingProduct(damage, weapon.GetPartGradeMultiplier()),
                       weapon.GetAtkPowerLevelUpAmount(level));
}

int RawMinDamage(const BasePartDataStruct& weapon, int level) {
  return RawDamage(weapon, WeaponRow(weapon).m_MinDamage, weapon.m_MinDamage, level);
}

}  // namespace

int BasePartDataStruct::GetPartGradeMultiplier() const {
  if (m_GameMode == EGameMode::UG) return IsWeapon(*this) ? kTopWeaponMultiplier : kTopArmourMultiplier;
  if (m_GameMode == EGameMode::MASTERY) return MasteryMultiplier(*this);
  const auto& multipliers = IsWeapon(*this) ? kWeaponGradeMultipliers : kArmourGradeMultipliers;
  // A grade outside the table counts as 1 and is not used as an index.
  return m_PartGrade >= 0 && m_PartGrade < std::ssize(multipliers) ? multipliers[m_PartGrade] : 1;
}

int BasePartDataStruct::GetHpLevelUpAmount(int level) const {
  const ArmourRow* row = PartTables::ArmourRowOf(*this);
  // Level 0 has to leave here, since the clamp below would give it one step.
  if (level == 0 || !row) return 0;
  const int step = CeilToInt((m_PartType == EPartSlot::Chip ? kChipHpStep : kBodyHpStep) * row->m_HP);
  const float x = static_cast<float>(level);
  // Grows by one every 50 levels, which flattens the curve. The lower bound of 1 prevents a
  // division by zero for levels far below 0.
  const int divisor = std::max(level / 50 + 2, 1);
  // A body part with 100 table HP at level 10 takes 100 + 5 = 105 steps of 5 HP. At a grade
  // multiplier of 5 that adds 2625.
  const float steps = Clamp(2 * (x * x) / divisor + 0.5f * x, 1.0f, kMaxHpSteps);
  return CeilToInt(steps * (step * GetPartGradeMultiplier()));
}

int BasePartDataStruct::GetHPTotal() const {
  const ArmourRow* row = PartTables::ArmourRowOf(*this);
  // Without a table row there is nothing to scale, so the stored HP is returned without skill or
  // level.
  if (!row) return m_HP;
  // The part's own m_HP is a flat bonus outside the grade multiplier: 10 on top of 100 table HP at
  // a multiplier of 5 gives 510 before the skill.
  return RoundToInt(HpSkill(m_PartType) *
                    SaturatingSum(m_HP, row->m_HP * GetPartGradeMultiplier(), GetHpLevelUpAmount(m_Level)));
}

int BasePartDataStruct::GetEnergyLevelUpAmount(int level) const {
  if (!PartTables::RowOf(*this)) return FloorToInt(kEnergyStep * level);
  // Only cores and chips improve with levels. Their rows are armour rows, which the next line
  // relies on when it reads m_Energy without a check.
  if (m_PartType != EPartSlot::Core && m_PartType != EPartSlot::Chip) return 0;
  // The absolute value makes the gain positive for chips too: one that uses 10 gets 5 back at
  // level 20, which leaves -5 in the total.
  return FloorToInt(std::abs(PartTables::ArmourRowOf(*this)->m_Energy) * kEnergyStep * level);
}

int BasePartDataStruct::GetEnergyTotal(bool useAbsoluteNumber) const {
  const bool isCore = m_PartType == EPartSlot::Core;
  double energy = GetEnergyLevelUpAmount(m_Level);
  if (const ArmourRow* row = PartTables::ArmourRowOf(*this)) energy += SaturatingSum(row->m_Energy, m_Energy);
  if (IsWeapon(*this)) energy += SaturatingSum(TruncateToInt(WeaponRow(*this).m_Energy), m_Energy);
  // Despite its name the skill is added as points, not multiplied, and an empty core gets none.
  if (isCore && !IsEmptyPart()) energy += CPlayerData::GetSkillMultiplier_EN();
  // Levels can bring a chip's use down to nothing but cannot turn it into a supply. This must come
  // before the absolute value is taken, or a surplus would show as use.
  if (!isCore) energy = std::min(energy, 0.0);
  return TruncateToInt(useAbsoluteNumber ? std::abs(energy) : energy);
}

int BasePartDataStruct::GetWeightTotal() const {
  if (IsWeapon(*this)) return SaturatingSum(m_Weight, TruncateToInt(WeaponRow(*this).m_Weight));
  const ArmourRow* row = PartTables::ArmourRowOf(*this);
  return row && m_PartType != EPartSlot::Chip ? SaturatingSum(m_Weight, row->m_Weight) : 0;
}

int BasePartDataStruct::GetChipSlotAmount() const {
  return m_PartType == EPartSlot::Head ? PartTables::m_HeadData[m_HeadIndex].m_ChipSlotCount : 0;
}

int BasePartDataStruct::GetLegType() const {
  // -1 tells "not a leg" from a walker, which is 0.
  return m_PartType == EPartSlot::Leg ? PartTables::m_LegData[m_LegIndex].m_LegTypeIndex : -1;
}

int BasePartDataStruct::GetAtkPowerBasedOnWeight() const {
  // The lighter the weapon, the more its levels add: the factor is 5.1 at weight 0, 3.1 at 10 and
  // 0.1 at 25.
  const float lightness = 5 + 5 * (std::trunc(WeaponRow(*this).m_Weight) / -25) + 0.1f;
  return TruncateToInt(lightness * GetOriginalDamage() * GetPartGradeMultiplier());
}

int BasePartDataStruct::GetAtkPowerLevelUpAmount(int level) const {
  // As with HP, the clamp would otherwise give level 0 a whole step.
  if (level == 0) return 0;
  const float fifths = level / 5.0f;
  // Level 10 makes 10 + 0.5 * 4 = 12 steps, so it adds 0.6 of the weight-based attack.
  const float steps = Clamp(level + 0.5f * (fifths * fifths), 1.0f, kMaxAttackSteps);
  return CeilToInt(steps * GetAtkPowerBasedOnWeight() * kAttackStep);
}

int BasePartDataStruct::EvaluateWeaponDamageSkillMultiplier(int damage) const {
  // A weapon counts as either ranged or melee, and anything but a projectile weapon is melee. With
  // 1.2 here and 1.1 for its damage type the factor is 1.3.
  float skill = GetWeaponType() == EWeaponType::Projectile ? CPlayerData::GetSkillMultiplier_RangeAtk()
                                                           : CPlayerData::GetSkillMultiplier_MeleeAtk();
  // The two skills add up; they do not multiply.
  if (GetDamageType() != EDamageType::None) skill = skill + DamageSkill(GetDamageType()) - 1;
  return RoundToInt(skill * damage);
}

// A `specificLevel` of 0 stands for the weapon's own level. Tuning is left out, so that
// MachineStruct::GetAtkTotal can add it without counting it twice.
int BasePartDataStruct::GetAtkPowerTotalBasedOnWeight(int specificLevel) const {
  if (m_WeaponIndex == EWeapon::None || IsShield(GetWeaponType())) return 0;
  const int damage = RawMinDamage(*this, specificLevel != 0 ? specificLevel : m_Level);
  return RoundToInt(GetAtkPowerDisplayMultiplier() * EvaluateWeaponDamageSkillMultiplier(damage));
}

int BasePartDataStruct::GetMinDamageTotal() const {
  // Skills are applied and rounded first, then tuning: 155 with a multiplier of 0.2 gives 186. The
  // multiplier is whatever GetAtkTotal stored last.
  return RoundToInt((1 + m_TuneAtkAddMultiplier) * EvaluateWeaponDamageSkillMultiplier(RawMinDamage(*this, m_Level)));
}

int BasePartDataStruct::GetMaxDamageTotal() const {
  return EvaluateWeaponDamageSkillMultiplier(RawDamage(*this, WeaponRow(*this).m_MaxDamage, m_MaxDamage, m_Level));
}

int BasePartDataStruct::GetShieldPowerTotalBasedOnWeight() const {
  // A shield keeps its power in the minimum damage, and takes neither skills nor tuning. It is the
  // counterpart of the attack total, which is 0 for shields.
  return m_WeaponIndex != EWeapon::None && IsShield(GetWeaponType()) ? RawMinDamage(*this, m_Level) : 0;
}

float BasePartDataStruct::GetAtkPowerDisplayMultiplier() const {
  const float multiplier = WeaponRow(*this).m_AtkDisplayMultiplier;
  return IsWeapon(*this) && multiplier != 0 ? multiplier : 1;
}

// The table's value without the part's own bonus, so level growth and stat points that build on it
// do not feed on earlier points.
int BasePartDataStruct::GetOriginalDamage() const {
  return TruncateToInt(WeaponRow(*this).m_MinDamage);
}

int BasePartDataStruct::GetKnockbackAmount() const {
  return TruncateToInt(WeaponRow(*this).m_KnockbackForce);
}

EDamageType BasePartDataStruct::GetDamageType() const {
  return IsWeapon(*this) ? WeaponRow(*this).m_DamageType : EDamageType::None;
}

// Neutral for other kinds also keeps Elemental tune levels out of their total in MachineStruct.
EElementType BasePartDataStruct::GetElementType() const {
  return IsWeapon(*this) ? WeaponRow(*this).m_ElementType : EElementType::Neutral;
}

float BasePartDataStruct::GetElementDamage() const {
  return IsWeapon(*this) ? WeaponRow(*this).m_ElementDamage : 0;
}

EWeaponType BasePartDataStruct::GetWeaponType() const {
  return IsWeapon(*this) ? WeaponRow(*this).m_WeaponType : EWeaponType::None;
}

EPartSlot BasePartDataStruct::GetWeaponSlot() const {
  // There is no check of the kind here: a part that is no weapon gets the answer of row 0.
  return WeaponRow(*this).m_WeaponSlot;
}

const ProjectileData& BasePartDataStruct::GetProjectileData() const {
  // Refers to the table row itself, which all weapons of this model share.
  return WeaponRow(*this).m_ProjectileData;
}

}  // namespace clank
