#pragma once

#include <string>

#include "battle/effects/PoolObjectType.h"
#include "core/parts/PartEnums.h"
#include "engine/scene/Component.h"

namespace clank {

/// Sits on the root of a shot's model, and says how that shot begins and ends.
class ProjectileDataHolder final : public Component {
 public:
  /// Adds the model of that weapon's shot as the last child of `parent`, with the values and the trail that
  /// content/tables/Projectiles.json gives it. Throws a ContentError for a weapon that fires nothing.
  static ProjectileDataHolder& Instantiate(GameObject& parent, EWeapon weapon);

  PoolObjectType m_BeginSpawnFX = PoolObjectType::none;
  PoolObjectType m_HitFX = PoolObjectType::none;
  /// Sound ids; empty for silence.
  std::string m_BeginSFXName;
  std::string m_DestroyedSFXName;
};

}  // namespace clank
