#pragma once

#include <span>
#include <string>

namespace clank {

/// How one skill is shown and what its levels cost. CPlayerData applies the bonus.
struct PilotSkill {
  /// Both are terms.
  const char* m_SkillName;
  const char* m_SkillDescription;
  /// The path below content/.
  const char* m_Picture;
  /// The bonus of one level.
  int m_SkillStatChangeAmount;
  /// Each level costs this much more than the last. Without it the cost rises by 1 every second level.
  int m_SkillPointNeeded = 0;
  /// The reincarnations before it can be chosen.
  int m_UnlockMasteryLevelRequired = 0;
  int m_MaxLevel = 10;
  const char* m_SkillSuffix = "%";

  /// The cost of the level after this one.
  int GetSkillPointNeeded(int level) const;
  /// Such as "6%".
  std::string BonusText(int level) const;
};

/// In the order of CPlayerData::m_SkillPoint.
std::span<const PilotSkill> PilotSkills();

int SkillLevel(int index);
/// Points are never stored: these are what rank and reincarnations have earned, less what the levels cost. Takes all
/// levels back on `forceReset`, and when they cost more than was earned.
int GetSkillPointLeft(bool forceReset);
/// Does nothing at the top level, or when the points don't suffice.
void BuySkillLevel(int index);

}  // namespace clank
