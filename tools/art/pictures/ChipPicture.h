#pragma once

#include "art/studio/Studio.h"
#include "core/parts/PartEnums.h"

namespace clank::art {

/// A microchip on whose face a robot makes the attack, with trails behind its fists. `None` is a blank chip.
QImage ShootChip(Studio& studio, EChip chip, int side);

}  // namespace clank::art
