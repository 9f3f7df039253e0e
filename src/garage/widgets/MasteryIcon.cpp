/*
 * Shows a mastery level on a badge, which is hidden at 0 or below.
 */
#include "garage/widgets/MasteryIcon.h"

#include "core/profile/CPlayerData.h"
#include "engine/ui/Label.h"

namespace clank {

void MasteryIcon::SetMastery(int level) {
  m_MasteryLevelOffset = level;
  m_IsNotPlayer = true;
  ReloadMastery();
}

void MasteryIcon::ReloadMastery() {
  // With an offset of 3 and two reincarnations, this gives 5, or 3 after SetMastery.
  const int level = m_MasteryLevelOffset + (m_IsNotPlayer ? 0 : CPlayerData::m_ReincarnationCount);
  Find("masteryBadge")->SetActive(level > 0);
  Find<Label>("masteryLevel")->SetText(std::to_string(level));
}

}  // namespace clank
