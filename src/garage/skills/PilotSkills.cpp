/*
 * Keeps the table of skills and works out what their levels cost. A purchase only raises a level;
 * the next call of GetSkillPointLeft finds the balance lower because it adds up the costs again.
 * An index means the same skill in the table and in CPlayerData::m_SkillPoint, so moving an entry
 * would hand its levels to another skill.
 */
#include "garage/skills/PilotSkills.h"

#include "core/app/GameInstance.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"

namespace clank {
namespace {

constexpr int kPointsPerRank = 3;
// Ranks 2 to 24 pay, which makes 23 * 3 = 69 points at most from rank.
constexpr int kLastPayingRank = 24;
constexpr int kPointsPerReincarnation = 70;
constexpr int kSkillPointNeededMax = 10;

// Raising a cost takes all levels from the players who can then no longer afford theirs.
constexpr PilotSkill kSkills[] = {
    {Term("Brawler"), Term("Melee weapons hit harder."), "ui/icons/attack.svg", 1, 0, 0, 30},
    {Term("Marksman"), Term("Ranged weapons hit harder."), "pictures/stats/AllDamage.svg", 1, 0, 0, 30},
    {Term("Hard Head"), Term("Heads have more HP."), "pictures/stats/HeadHP.svg", 2, 0, 0, 20},
    {Term("Iron Heart"), Term("Cores have more HP."), "pictures/stats/CoreHP.svg", 2, 0, 0, 20},
    {Term("Strong Arm"), Term("Arms have more HP."), "pictures/stats/ArmHP.svg", 2, 0, 0, 20},
    {Term("Firm Footing"), Term("Legs have more HP."), "pictures/stats/LegHP.svg", 2, 0, 0, 20},

    {Term("Prize Money"), Term("Earn extra coins whenever you gain some."), "ui/icons/coin.svg", 3, 2},
    {Term("Prospector"), Term("Earn extra gems whenever you gain some."), "ui/icons/gem.svg", 3, 2},
    {Term("Mechanic"), Term("Fusing gives parts more EXP."), "ui/icons/wrench.svg", 3, 2},
    {Term("Overcharge"), Term("Cores supply more energy."), "pictures/stats/Energy.svg", 1, 5, 1, 10, ""},
    {Term("Lucky Find"), Term("A better chance of winning a Super Crate."), "ui/icons/crate.svg", 3, 3, 1},
    {Term("Keen Eye"), Term("A chance that a part from a crate has an extra star."), "ui/icons/star.svg", 3, 3, 1},

    {Term("Crusher"), Term("Blunt weapons hit harder."), "pictures/stats/Blunt.svg", 3, 2, 5},
    {Term("Blademaster"), Term("Slashing weapons hit harder."), "pictures/stats/Slash.svg", 3, 2, 5},
    {Term("Lancer"), Term("Piercing weapons hit harder."), "pictures/stats/Pierce.svg", 3, 2, 5},
    {Term("Whirlwind"), Term("Spinners hit harder."), "pictures/stats/Spinner.svg", 3, 2, 5},
    {Term("Rocketeer"), Term("Missiles hit harder."), "pictures/stats/Missle.svg", 3, 2, 5},
    {Term("Live Wire"), Term("Energy weapons hit harder."), "pictures/stats/EnergyWeapon.svg", 3, 2, 5},
};

}  // namespace

// Without a cost of its own, a skill asks 1, 1, 2, 2, 3 and so on. With a cost of 3 it asks 3, 6
// and 9, and then 10 instead of 12 because of the cap.
int PilotSkill::GetSkillPointNeeded(int level) const {
  const int cost = m_SkillPointNeeded == 0 ? level / 2 + 1 : m_SkillPointNeeded * (level + 1);
  return Clamp(cost, 0, kSkillPointNeededMax);
}

std::string PilotSkill::BonusText(int level) const {
  return std::to_string(level * m_SkillStatChangeAmount) + m_SkillSuffix;
}

std::span<const PilotSkill> PilotSkills() {
  return kSkills;
}

// A list too short to hold the skill counts as level 0, so levels can be read before the list has
// been grown.
int SkillLevel(int index) {
  return index < std::ssize(CPlayerData::m_SkillPoint) ? CPlayerData::m_SkillPoint[index] : 0;
}

int GetSkillPointLeft(bool forceReset) {
  // Rank 10 with one reincarnation earns 70 + 3 * 9 = 97.
  const int earned = SaturatingSum(SaturatingProduct(kPointsPerReincarnation, CPlayerData::m_ReincarnationCount),
                                   kPointsPerRank * (Clamp(CPlayerData::m_PlayerRank, 1, kLastPayingRank) - 1));
  int left = earned;
  for (int index = 0; index < std::ssize(kSkills); ++index) {
    // Adds up each level bought: three levels of Brawler cost 1 + 1 + 2 = 4. Counting stops once
    // the balance is negative, as that already decides the outcome.
    for (int level = 0; level < SkillLevel(index) && left >= 0; ++level)
      left -= kSkills[index].GetSkillPointNeeded(level);
  }
  if (!forceReset && left >= 0) return left;
  // With no levels left to pay for, the whole of what was earned is free again.
  CPlayerData::ResetSkillPoint();
  return earned;
}

void BuySkillLevel(int index) {
  // Has to come before the level is read, since this call may set all levels back.
  const int left = GetSkillPointLeft(false);
  const int level = SkillLevel(index);
  if (level >= kSkills[index].m_MaxLevel || left < kSkills[index].GetSkillPointNeeded(level)) return;
  // at() throws if the list has no such entry, so it must have been grown by then. The screen does
  // that when game data has loaded.
  ++CPlayerData::m_SkillPoint.at(index);
  GameInstance::SetDataDirty(DataDirty::m_SkillPoint);
}

}  // namespace clank
