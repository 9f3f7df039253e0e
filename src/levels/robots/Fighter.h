#pragma once

#include "battle/fighter/RobotCharacter.h"
#include "levels/robots/FighterBody.h"

namespace clank {

struct FighterSetup {
  /// The player's own robots, as opposed to opponents and a tag-team partner.
  bool isPlayer = false;
  /// 0 for the player's team, which starts on the left.
  int team = 1;
  /// The side's robot slot from 1 to 3, or 0 for the one that the player has selected.
  int machineIndex = 0;
};

struct Fighter {
  RobotCharacter& character;
  FighterBody body;
};

/// Adds a fighter to a level that is being built, in its team's starting place. The level must still give it its bars
/// and the label for its owner's name.
Fighter BuildFighter(GameObject& level, std::string name, const FighterSetup& setup);

}  // namespace clank
