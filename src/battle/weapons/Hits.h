#pragma once

// What weapons and projectiles have in common when they hit.

namespace clank {

/// After a hit, no other counts until the refresh time has passed.
struct HitCoolDown {
  /// Call it once a frame.
  void Advance();

  bool m_HasHit = false;
  float m_HasHitRefreshTimer = 0;
  float m_HasHitRefreshTime = 0.1f;
};

/// Shakes the camera for a blow or a shot of this speed. Slow ones do not shake it.
void ShakeCameraForSpeed(float speed, float multiplier);

}  // namespace clank
