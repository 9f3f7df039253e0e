/*
 * Builds objects ahead of time and lends them out by switching them on. Start runs
 * SpawnInitialPool, which goes through kKinds and has Spawn fill the lists; the static methods
 * then search those lists through the one instance. No record of loans is kept: the active flag
 * alone tells whether an object is free, so hiding it is what returns it. A request that comes
 * before its pool is filled gets an empty reference, except for part cards, whose pool can grow.
 */
#include "battle/effects/PoolingManager.h"

#include "battle/helpers/Followers.h"
#include "engine/render/ParticleEffect.h"

namespace clank {
namespace {

// Spreads out the work of creating objects: 14 kinds with a wait before each make at least 0.28 s.
constexpr float kSecondsBetweenKinds = 0.02f;
constexpr int kPartUIGrowth = 50;

struct PoolKind {
  PoolObjectType type;
  int PoolingManager::*initCount;
};

// A kind left out of this table gets no objects, so requests for it would come back empty.
constexpr PoolKind kKinds[] = {
    {PoolObjectType::slashHitFX, &PoolingManager::m_SlashHitFXInitCount},
    {PoolObjectType::projectile, &PoolingManager::m_ProjectileInitCount},
    {PoolObjectType::explosionFX, &PoolingManager::m_ExplosionFXInitCount},
    {PoolObjectType::flameHitFX, &PoolingManager::m_FlameHitFXInitCount},
    {PoolObjectType::rocketHitFX, &PoolingManager::m_RocketHitFXInitCount},
    {PoolObjectType::sonicBlasterFX, &PoolingManager::m_SonicBlasterFXInitCount},
    {PoolObjectType::basicHitFX, &PoolingManager::m_BasicHitFXInitCount},
    {PoolObjectType::robotDestroyedExplosionFX, &PoolingManager::m_RobotDestroyedExplosionFXInitCount},
    {PoolObjectType::shockBurstFX, &PoolingManager::m_ShockBurstFXInitCount},
    {PoolObjectType::shockHitFX, &PoolingManager::m_ShockHitFXInitCount},
    {PoolObjectType::freezeHitFX, &PoolingManager::m_FreezeHitFXInitCount},
    {PoolObjectType::freezeExplosionFX, &PoolingManager::m_FreezeExplosionFXInitCount},
    {PoolObjectType::chillMissleHitFX, &PoolingManager::m_ChillMissleHitFXInitCount},
    {PoolObjectType::energyExplodeFX, &PoolingManager::m_EnergyExplodeFXInitCount},
};

/// The effect goes back to its pool by itself, because a ParticleEffect hides its object when it has played.
Ref<FollowObject> BuildEffect(GameObject& object, PoolObjectType kind) {
  // The enumerator's name picks the recipe, so renaming one means renaming its recipe too.
  object.AddComponent<ParticleEffect>(EnumName(kind));
  const bool follows = kind == PoolObjectType::sonicBlasterFX || kind == PoolObjectType::basicHitFX;
  return follows ? &object.AddComponent<FollowObject>() : nullptr;
}

}  // namespace

void PoolingManager::Awake() {
  if (!KeepFirstInstance()) {
    SetEnabled(false);
    return;
  }
  m_PoolingObjectGroup = Scene::Persistent().CreateChild("PoolingObject_Grp");
}

void PoolingManager::Start() {
  StartStep(SpawnInitialPool());
}

void PoolingManager::OnLevelLoaded(std::string_view /*level*/) {
  for (const Ref<GameObject>& object : m_PoolingObjectGroup->Children()) DeactivateObject(*object);
}

TimedStep PoolingManager::SpawnInitialPool() {
  Spawn(m_PartUIList, m_PartUITemplate, "PartUI_Button", m_PartUIInitCount);
  for (const PoolKind& kind : kKinds) {
    co_await Wait(kSecondsBetweenKinds);
    SpawnKind(kind.type, this->*kind.initCount);
  }
}

void PoolingManager::SpawnKind(PoolObjectType kind, int count) {
  // Projectiles have a list of their own, so their slot in m_EffectLists stays empty, like the one
  // for none.
  if (kind == PoolObjectType::projectile) {
    Spawn(m_ProjectileList, m_ProjectileTemplate, "Projectile", count);
  } else {
    const Template<FollowObject> build = [kind](GameObject& object) { return BuildEffect(object, kind); };
    Spawn(m_EffectLists[static_cast<std::size_t>(kind)], build, EnumName(kind), count);
  }
}

template <class T>
void PoolingManager::Spawn(Pool<T>& pool, const Template<T>& build, std::string_view name, int count) {
  if (!build) return;
  for (int i = 0; i < count; ++i) {
    GameObject& object = m_PoolingObjectGroup->CreateChild(std::string(name));
    // Hidden before it is built, because a Template expects an inactive object and an active one
    // would count as in use.
    DeactivateObject(object);
    pool.push_back({object, build(object)});
  }
}

template <class T>
PoolingManager::Pooled<T> PoolingManager::Activate(const Pool<T>& pool, const Vec3& position, const Quat& rotation,
                                                   std::size_t first) {
  for (std::size_t i = first; i < pool.size(); ++i) {
    const Pooled<T> entry = pool[i];
    // A card that was moved into a screen has gone with that screen's level.
    if (!entry.object || entry.object->IsActive()) continue;
    // Placed before it is switched on, so that it is never active at m_DefaultPos.
    entry.object->SetPosition(position);
    entry.object->SetRotation(rotation);
    entry.object->SetActive(true);
    return entry;
  }
  return {};
}

Ref<GameObject> PoolingManager::ActivateObject(PoolObjectType objectType, const Vec3& position, const Quat& rotation,
                                               Ref<GameObject> followTarget) {
  const auto& lists = Instance()->m_EffectLists;
  const auto index = static_cast<std::size_t>(objectType);
  if (index >= lists.size()) return {};

  const Pooled<FollowObject> effect = Activate(lists[index], position, rotation);
  if (followTarget && effect.component) effect.component->SetFollowTarget(followTarget);
  return effect.object;
}

Ref<Projectile> PoolingManager::ActivateProjectilePool(const Vec3& position, const Quat& rotation) {
  return Activate(Instance()->m_ProjectileList, position, rotation).component;
}

Ref<PartUI> PoolingManager::ActivatePartUI(const Vec3& position, const Quat& rotation) {
  PoolingManager& self = *Instance();
  const Pooled<PartUI> card = Activate(self.m_PartUIList, position, rotation);
  if (card.object) return card.component;

  self.Spawn(self.m_PartUIList, self.m_PartUITemplate, "PartUI_Button", kPartUIGrowth);
  // The search starts at the last of the new cards: a pool grown from 0 to 50 gives out index 49.
  // Without a template the list stays empty, size() - 1 wraps round to the largest index, and the
  // result is empty.
  return Activate(self.m_PartUIList, position, rotation, self.m_PartUIList.size() - 1).component;
}

// The object is free from here on and may go to the next request, so its user must let go of it.
void PoolingManager::DeactivateObject(GameObject& poolObject) {
  poolObject.SetPosition(m_DefaultPos);
  poolObject.SetActive(false);
}

void PoolingManager::DeactivatePartUI(Component& partUI) {
  DeactivateObject(partUI.Node());
  // Back in the group, the card no longer goes down with the screen it was in, and OnLevelLoaded
  // reaches it again.
  Instance()->ParentObjectToGroup(partUI.Node());
}

void PoolingManager::ParentObjectToGroup(GameObject& poolObject) const {
  poolObject.SetParent(*m_PoolingObjectGroup);
}

}  // namespace clank
