#pragma once

#include "core/parts/CustomMachineData.h"

namespace clank {

/// Picks whom the player fights next from the robots that have been downloaded. A robot that would make an unfair fight
/// leaves only its names, and the fight then makes a random one. A base of PlayFabLogin.
struct OpponentChoice {
  /// For the fight of a series after `index` fights. False when the series is over, or when that member is not ready,
  /// which loads a new bracket.
  static bool SetChampionshipFightOpponent(int index);
  /// An empty pool is loaded again, and the last opponent stays.
  static void RandomizeQuickFightOpponent();

  /// Against the player's current robot. The limits widen with tier and mastery.
  static bool IsOpponentOverPowered(const CustomMachineData& machineData);
  /// Never before the first reincarnation.
  static bool IsOpponentUnderPowered(const CustomMachineData& machineData);
};

}  // namespace clank
