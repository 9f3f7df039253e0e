#pragma once

#include <string>
#include <vector>

#include "core/framework/CSingleton.h"
#include "platform/achievements/Achievements.h"

namespace clank {

struct CEventPlayer_OnGameServiceLoginSuccess;

/// A member's name is the achievement's id on the game service.
// clang-format off
enum class EAchievementID {
  achievementArmedAndReady, achievementKickstartCareer, achievementDefeatRonin, achievementDefeatBumblebee,
  achievementDefeatOrca, achievementDefeatGaruda, achievementDefeatViper, achievementDefeatTheChampion,
  achievementMastery, achievementGrandmaster, achievementStarterCollector, achievementVeteranCollector,
  achievementMasterCollector, achievementFusionApprentice, achievementFusionPro, achievementFusionMaster,
  achievementWinStreak1, achievementWinStreak2, achievementWinStreak3, achievementWinner1, achievementWinner2,
  achievementWinner3, achievementDomination1, achievementDomination2, achievementDomination3, achievementBuzzsaw1,
  achievementBuzzsaw2, achievementBuzzsaw3, achievementBooster1, achievementBooster2, achievementBooster3,
  achievementSuperCrate, achievementGiantSuperCrate, achievementGiantLegendaryCrate, achievementHoverbot,
  achievementNoThought, achievementPacifist, achievementSuperHeavyweight, achievementSuperLightweight,
  achievementUltimateRobot
};
// clang-format on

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
