#pragma once

namespace clank {

/// What a fighter can stand on.
inline constexpr int kGroundLayer = 9;
/// The body parts that weapons and projectiles can hurt.
inline constexpr int kHurtLayer = 10;

}  // namespace clank
