/*
 * Lists the achievements as a scoped enum in which no member is given a value, so their numbers
 * follow their order from 0.
 */
#pragma once

namespace clank {

/// A member's name is the achievement's id on the game service.
// clang-format off
enum class EAchievementID {
  // Renaming a member changes the id that goes with it. Inserting one in the middle shifts the
  // numbers of those after it: achievementArmedAndReady is 0, achievementKickstartCareer 1.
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

}  // namespace clank
