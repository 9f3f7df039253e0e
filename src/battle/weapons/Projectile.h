#pragma once

#include "battle/weapons/Hits.h"
#include "core/framework/Behaviour.h"
#include "core/parts/PartRows.h"

namespace clank {

class ProjectileDataHolder;
class RobotCharacter;
struct BasePartDataStruct;

/// A shot in flight along its object's forward axis. The pool owns it, and it returns there by deactivating itself.
class Projectile final : public Behaviour {
 public:
  /// Makes a bare object a projectile, for the pool.
  static Ref<Projectile> Build(GameObject& object);

  /// Launches it from where it stands, as a shot of the weapon object `parent`.
  void Init(RobotCharacter& owner, GameObject& parent, const BasePartDataStruct& partData, float damage);
  /// Ends the flight with its effect, sound and camera shake.
  void DestroyProjectile();

  float GetDamage() const { return m_Damage; }
  /// Whether it is in flight and was fired by another team than that of `robot`.
  bool IsHostileTo(const RobotCharacter& robot) const;

  void OnTriggerEnter(Collider& other) override;

 private:
  void Update() override;
  void OnDisable() override;

  void Recoil() const;
  Vec3 ArcStep();
  void KnockBack(RobotCharacter& victim) const;
  /// The part of a knock-back that comes from the weapon's unimproved damage.
  float ForceOfDamage() const;

  Ref<RobotCharacter> m_Owner;
  Ref<GameObject> m_ParentWeapon;
  /// The model in flight, with its effects and sounds.
  Ref<ProjectileDataHolder> m_ChildMesh;
  ProjectileData m_Data;
  float m_Damage = 10;
  float m_OriginalDamage = 0;
  float m_CameraShakeMultiplier = 1;
  /// It is still running when the object is used again, so a new shot is blind for a moment.
  HitCoolDown m_CoolDown;
  float m_Timer = 0;
  float m_CurrentUpForce = 0;
  float m_Acceleration = 0;
};

}  // namespace clank
