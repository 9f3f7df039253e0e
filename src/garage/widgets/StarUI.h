#pragma once

#include "core/parts/GameMode.h"
#include "engine/scene/Component.h"

namespace clank {

struct BasePartDataStruct;

/// Shows a tier as one to five stars in the colour of its grade. Goes on the object of a StarUI item.
class StarUI final : public Component {
 public:
  /// `amount` is the stars plus five for each grade, so `partGrade` is not needed. Each mode has its own shape of star.
  /// `isExtraStarSkill` outlines the last star, as one that a pilot skill added.
  void SetStarUIAmount(EGameMode gameMode, int amount, int partGrade, bool isExtraStarSkill);
  void ShowPart(const BasePartDataStruct& part);
  void HideAllGroup();
};

}  // namespace clank
