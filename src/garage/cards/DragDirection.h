#pragma once

#include "engine/base/Math.h"

namespace clank {

/// Whether a touch that has come from `start` to `now` is flat enough to scroll a row of cards. `x` is where on the
/// canvas it is judged: a move towards the middle has to be flatter, since that is also the way to the robot.
bool IsSidewaysDrag(Vec2 start, Vec2 now, float x);

/// Whether the pointer is `distance` or more from `start`, the distance being for a canvas 1920 wide.
bool HasPointerMoved(Vec2 start, float distance);

}  // namespace clank
