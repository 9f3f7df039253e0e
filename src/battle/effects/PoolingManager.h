#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/effects/PoolObjectType.h"
#include "core/framework/CSingleton.h"
#include "engine/base/Enum.h"

namespace clank {

class FollowObject;
class PartUI;
class Projectile;

/// Makes a fixed number of each effect, of projectiles and of part cards, and hands out those that are not in use. An
/// object is free exactly when it is inactive. One manager serves the whole run: it fills its pools in its first third
/// of a second, and takes everything back when the level changes.
class PoolingManager final : public CSingleton<PoolingManager> {
 public:
  /// Turns a bare, inactive object into one of a pool's kind, and gives the component that its users want.
  template <class T>
  using Template = std::function<Ref<T>(GameObject& object)>;

  /// Where idle objects are parked.
  static constexpr Vec3 m_DefaultPos{9999, 9999, 0};

  /// Places and shows the first free effect of that kind. Empty when all are playing, and for `none` and `projectile`.
  /// Only `sonicBlasterFX` and `basicHitFX` can follow a target.
  static Ref<GameObject> ActivateObject(PoolObjectType objectType, const Vec3& position, const Quat& rotation,
                                        Ref<GameObject> followTarget = {});
  /// Empty when all are in flight.
  static Ref<Projectile> ActivateProjectilePool(const Vec3& position, const Quat& rotation);
  /// This pool alone grows when it runs out.
  static Ref<PartUI> ActivatePartUI(const Vec3& position, const Quat& rotation);

  /// Parks and hides the object.
  static void DeactivateObject(GameObject& poolObject);
  /// The same, and takes the card out of whatever row it was in.
  static void DeactivatePartUI(Component& partUI);
  /// The object stays where it is in the world.
  void ParentObjectToGroup(GameObject& poolObject) const;

  // Read while the pools are filled, so set them before the manager's first frame.

  int m_SlashHitFXInitCount = 10;
  int m_ProjectileInitCount = 60;
  int m_ExplosionFXInitCount = 10;
  int m_FlameHitFXInitCount = 10;
  int m_RocketHitFXInitCount = 10;
  int m_SonicBlasterFXInitCount = 10;
  int m_BasicHitFXInitCount = 10;
  int m_RobotDestroyedExplosionFXInitCount = 3;
  int m_ShockBurstFXInitCount = 6;
  int m_ShockHitFXInitCount = 10;
  int m_FreezeHitFXInitCount = 10;
  int m_FreezeExplosionFXInitCount = 10;
  int m_ChillMissleHitFXInitCount = 10;
  int m_EnergyExplodeFXInitCount = 10;
  int m_PartUIInitCount = 0;

  /// A pool without its template stays empty.
  Template<Projectile> m_ProjectileTemplate;
  Template<PartUI> m_PartUITemplate;

 private:
  template <class T>
  struct Pooled {
    Ref<GameObject> object;
    Ref<T> component;
  };
  template <class T>
  using Pool = std::vector<Pooled<T>>;

  void Awake() override;
  void Start() override;
  void OnLevelLoaded(std::string_view level) override;

  TimedStep SpawnInitialPool();
  void SpawnKind(PoolObjectType kind, int count);
  template <class T>
  void Spawn(Pool<T>& pool, const Template<T>& build, std::string_view name, int count);
  /// Looks from index `first` on.
  template <class T>
  static Pooled<T> Activate(const Pool<T>& pool, const Vec3& position, const Quat& rotation, std::size_t first = 0);

  Ref<GameObject> m_PoolingObjectGroup;
  /// By PoolObjectType.
  std::array<Pool<FollowObject>, kEnumCount<PoolObjectType>> m_EffectLists;
  Pool<Projectile> m_ProjectileList;
  Pool<PartUI> m_PartUIList;
};

}  // namespace clank
