#pragma once

#include <string>
#include <vector>

#include "core/framework/CSingleton.h"
#include "core/profile/EAchievementID.h"
#include "platform/achievements/Achievements.h"

namespace clank {

struct CEventPlayer_OnGameServiceLoginSuccess;

/// The player's achievements on the game service. They are loaded after each game-service sign-in, and nothing is
/// reported before they are: the callers only say when a condition holds, and the service keeps what was completed.
class AchievementManager final : public CSingleton<AchievementManager> {
 public:
  /// Reports the achievement as complete, unless it was complete when the list was loaded. `currentAmount` is the
  /// caller's counter, which the service does not take.
  static void UpdateAchievement(EAchievementID achievementID, int currentAmount);
  /// The service's list; a player who is signed out signs in first and then sees it.
  static void ShowAchievementsUI();

  /// As last loaded; empty until then.
  std::vector<AchievementRecord> m_Achievements;

 private:
  void Awake() override;
  void CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event);
};

}  // namespace clank
