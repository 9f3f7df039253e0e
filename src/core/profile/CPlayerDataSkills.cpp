// The pilot skills.

#include "core/app/GameInstance.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"

namespace clank {
namespace {

/// Positions in m_SkillPoint.
// clang-format off
enum class ESkill {
  // The order is part of the stored data, because LevelOf uses the enumerator as an index.
  // Inserting or moving one would make existing levels count for another skill, so new ones belong
  // at the end.
  MeleeAtk, RangeAtk, HeadHP, CoreHP, ArmHP, LegHP, Coin, Gem, FuseEXP, EN, SuperCrateChance, ExtraStarChance,
  BluntAtk, SlashAtk, PierceAtk, SpinnerAtk, MissileAtk, EnergyWeaponAtk
};
// clang-format on

int LevelOf(ESkill skill) {
  const auto position = static_cast<std::size_t>(skill);
  // A position beyond the list reads as level 0, so a short or empty list gives no bonus.
  return position < CPlayerData::m_SkillPoint.size() ? CPlayerData::m_SkillPoint[position] : 0;
}

// Level 5 at 3 percent per level gives 0.15. The level is not capped here.
float Share(ESkill skill, float percentPerLevel) {
  return static_cast<float>(LevelOf(skill)) * percentPerLevel / 100;
}

}  // namespace

void CPlayerData::ResetSkillPoint() {
  m_SkillPoint.assign(kSkillCount, 0);
  GameInstance::SetDataDirty(DataDirty::m_SkillPoint);
}

// Adding 1 turns the share into a factor to multiply by: level 10 gives 1.1, and level 0 leaves a
// value unchanged.
float CPlayerData::GetSkillMultiplier_MeleeAtk() {
  return 1 + Share(ESkill::MeleeAtk, 1);
}

float CPlayerData::GetSkillMultiplier_RangeAtk() {
  return 1 + Share(ESkill::RangeAtk, 1);
}

float CPlayerData::GetSkillMultiplier_HeadHP() {
  return 1 + Share(ESkill::HeadHP, 2);
}

float CPlayerData::GetSkillMultiplier_CoreHP() {
  return 1 + Share(ESkill::CoreHP, 2);
}

float CPlayerData::GetSkillMultiplier_ArmHP() {
  return 1 + Share(ESkill::ArmHP, 2);
}

float CPlayerData::GetSkillMultiplier_LegHP() {
  return 1 + Share(ESkill::LegHP, 2);
}

// Returns the bare share without the 1, because TallyGain works out only the extra; adding 1 would
// pay the gain twice.
float CPlayerData::GetSkillMultiplier_Coin() {
  return Share(ESkill::Coin, 3);
}

float CPlayerData::GetSkillMultiplier_Gem() {
  return Share(ESkill::Gem, 3);
}

float CPlayerData::GetSkillMultiplier_FuseEXP() {
  return 1 + Share(ESkill::FuseEXP, 3);
}

// Gives the level itself, not a percentage or a factor.
int CPlayerData::GetSkillMultiplier_EN() {
  return LevelOf(ESkill::EN);
}

// A whole number, not a fraction: level 4 gives 12.
int CPlayerData::GetSkillMultiplier_SuperCrateChance() {
  return SaturatingProduct(LevelOf(ESkill::SuperCrateChance), 3);
}

int CPlayerData::GetSkillMultiplier_ExtraStarChance() {
  return SaturatingProduct(LevelOf(ESkill::ExtraStarChance), 3);
}

// Each level here is worth 3 percent, against 1 for melee and range, so level 10 gives 1.3.
float CPlayerData::GetSkillMultiplier_BluntAtk() {
  return 1 + Share(ESkill::BluntAtk, 3);
}

float CPlayerData::GetSkillMultiplier_SlashAtk() {
  return 1 + Share(ESkill::SlashAtk, 3);
}

float CPlayerData::GetSkillMultiplier_PierceAtk() {
  return 1 + Share(ESkill::PierceAtk, 3);
}

float CPlayerData::GetSkillMultiplier_SpinnerAtk() {
  return 1 + Share(ESkill::SpinnerAtk, 3);
}

float CPlayerData::GetSkillMultiplier_MissileAtk() {
  return 1 + Share(ESkill::MissileAtk, 3);
}

float CPlayerData::GetSkillMultiplier_EnergyWeaponAtk() {
  return 1 + Share(ESkill::EnergyWeaponAtk, 3);
}

}  // namespace clank
