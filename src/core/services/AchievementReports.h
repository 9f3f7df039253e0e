#pragma once

#include "core/profile/EAchievementID.h"
#include "core/services/Service.h"

namespace clank {

/// Where core says that an achievement's condition holds. The achievements of the game service provide it.
class AchievementReports {
 public:
  /// `currentAmount` is core's own counter.
  virtual void UpdateAchievement(EAchievementID /*achievementID*/, int /*currentAmount*/) {}
};

}  // namespace clank
