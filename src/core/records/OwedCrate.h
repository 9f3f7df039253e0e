#pragma once

#include "core/parts/ECrateType.h"

namespace clank {

/// The reward that a crate is owed for. Its screen opens it, and goes on as it would have.
enum class ECrateReward {
  /// The underground league's season: its reward screen, then the new season's.
  UGLeagueSeason,
  /// The championship round: its prize crate is opened at once, the crates after it are owed.
  ChampionshipRound
};

/// A crate that the player has won and not yet opened, with the coins and gems that come with it. The profile keeps it
/// until the crate is opened, so that one that the game did not live to open is opened at the next menu.
struct OwedCrate {
  ECrateReward reward = ECrateReward::UGLeagueSeason;
  ECrateType crate = ECrateType::None;
  int coins = 0;
  int gems = 0;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("reward", reward);
    visit("crate", crate);
    visit("coins", coins);
    visit("gems", gems);
  }
};

}  // namespace clank
