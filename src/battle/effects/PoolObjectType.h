#pragma once

namespace clank {

/// The kinds of pooled object. Each effect plays the recipe of its name in content/effects/.
enum class PoolObjectType {
  none,
  slashHitFX,
  projectile,
  explosionFX,
  flameHitFX,
  rocketHitFX,
  sonicBlasterFX,
  basicHitFX,
  robotDestroyedExplosionFX,
  shockBurstFX,
  shockHitFX,
  freezeHitFX,
  freezeExplosionFX,
  chillMissleHitFX,
  energyExplodeFX
};

}  // namespace clank
