/*
 * Builds a shot's model and fills its holder from the weapon's row in a table that is loaded once,
 * on the first call. Effects and sounds that the row leaves out become none or an empty name.
 */
#include "battle/weapons/ProjectileDataHolder.h"

#include "engine/model/Model.h"
#include "engine/render/ParticleEffect.h"
#include "engine/storage/Content.h"

namespace clank {

ProjectileDataHolder& ProjectileDataHolder::Instantiate(GameObject& parent, EWeapon weapon) {
  static const ContentValue table = Content::Load("tables/Projectiles.json");
  const std::string name(EnumName(weapon));
  const ContentValue row = table[name];
  row.AllowOnly({"launchEffect", "hitEffect", "launchSound", "hitSound", "trail"});

  // The enum name is both the row's key and the end of the model's path, so the two must match.
  GameObject& model = Model::Instantiate(parent, "Projectile/P_" + name);
  if (row.Has("trail")) ParticleEffect::Instantiate(model, row["trail"].As<std::string>());

  auto& holder = model.AddComponent<ProjectileDataHolder>();
  holder.m_BeginSpawnFX = row.Get("launchEffect", PoolObjectType::none);
  holder.m_HitFX = row.Get("hitEffect", PoolObjectType::none);
  holder.m_BeginSFXName = row.Get<std::string>("launchSound", "");
  holder.m_DestroyedSFXName = row.Get<std::string>("hitSound", "");
  return holder;
}

}  // namespace clank
