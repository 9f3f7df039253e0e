#pragma once

#include <vector>

#include "core/parts/GameMode.h"
#include "core/parts/PartEnums.h"

namespace clank {

/// The models that the player can find or meet. They open up with the championship tier and the story, and all at once
/// with a reincarnation; underground, the models that the player has earned are added. No pool has fewer than three.
struct UnlockPools {
  static std::vector<EWeapon> EvaluateUnlockedWeapon(EGameMode gameMode);
  static std::vector<EChip> EvaluateUnlockedChip(EGameMode gameMode);
  static std::vector<EHead> EvaluateUnlockedHead(EGameMode gameMode);
  static std::vector<ECore> EvaluateUnlockedCore(EGameMode gameMode);
  static std::vector<EArm> EvaluateUnlockedArm(EGameMode gameMode);
  static std::vector<ELeg> EvaluateUnlockedLeg(EGameMode gameMode);

  /// The weapons that join the pool when the player reaches championship `tier`, in the pool's order. Those of tier 1
  /// are there from the start; a tier that opens none gives an empty list.
  static std::vector<EWeapon> WeaponsOpeningAt(int tier);

  static bool HasReincarnated();
  static bool HasReincarnatedForUG(EGameMode gameMode) { return gameMode == EGameMode::UG && HasReincarnated(); }
};

}  // namespace clank
