#pragma once

#include "core/parts/PartEnums.h"
#include "engine/scene/GameObject.h"

namespace clank {

// How a weapon sits on its mount, on show and in a fight alike. `object` starts at the mount's origin.

/// Seats a weapon that was made for a shoulder in a cradle below its mount. Any other stays as it is.
void FitToHand(GameObject& object, EWeapon weapon);

/// Applies the weapon's shoulder offsets.
void FitToShoulder(GameObject& object, EWeapon weapon);

}  // namespace clank
