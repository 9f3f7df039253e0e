#pragma once

#include "core/parts/GameMode.h"

namespace clank {

/// A rolled part tier. Each roll fills the record anew.
struct CrateGradeStar {
  static constexpr int kMaxGradeStar = 23;

  /// Five for each grade, plus the stars.
  int m_GradeStar = 0;
  int m_Grade = 0;
  int m_Stars = 0;
  /// The pilot's skill added one of the stars.
  bool m_IsExtraStarSkill = false;

  /// Base and mastery: from `tierMinReduction` below `tier` up to it, and never above the player's rank. Underground:
  /// one to five stars by fixed odds, lowered by less than `tierMinReduction` and raised by less than `tierAddAmount`.
  void RandomizeGradeStar(EGameMode gameMode, int tier, bool usePilotSkill, int tierMinReduction, int tierAddAmount);

  /// One to five stars by these chances in per cent, the best tried first, and at most `maxGrade` before the pilot's
  /// star. Says whether it came out at exactly `maxGrade`.
  bool UGRandomizeGradeStar(int maxGrade, int grade1Chance, int grade2Chance, int grade3Chance, int grade4Chance,
                            int grade5Chance, bool usePilotSkill);

 private:
  void AddPilotStar(int draw);
  void Settle(int maxGradeStar);
};

}  // namespace clank
