/*
 * Flies a pooled shot from launch to impact. Init has to run at each launch, because the flight,
 * the hit and the ending all use the owner, data and model it sets. Update then moves the object,
 * and OnTriggerEnter deals damage and knock-back before DestroyProjectile plays the ending.
 * Deactivating the object leads to OnDisable, which removes the model so that the next launch can
 * bring its own.
 */
#include "battle/weapons/Projectile.h"

#include "battle/effects/PoolingManager.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/raid/BossRaid.h"
#include "battle/rig/PhysicsLayers.h"
#include "battle/weapons/HurtBox.h"
#include "battle/weapons/ProjectileDataHolder.h"
#include "core/parts/PartTables.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

constexpr float kBlindTime = 0.05f;
constexpr float kLaunchVolume = 0.3f;
constexpr float kLaunchPitch = 1.5f;

constexpr float kPointBlank = 2;
/// The share of a knock-back that the shooter feels.
constexpr float kRecoilShare = 0.33f;
constexpr float kMostDamageForce = 50;

// An arcing shot climbs ever more slowly, and then drops ever faster.
constexpr float kArcStartSpeed = 13;
constexpr float kArcStartAcceleration = -50;
constexpr float kArcJerk = 100;
// In 0.4 s the acceleration goes from -50 to about -10, and the climb slows from 13 to about 1.
// After that the acceleration sinks again, so the shot peaks shortly before 0.5 s.
constexpr float kArcClimbTime = 0.4f;

}  // namespace

Ref<Projectile> Projectile::Build(GameObject& object) {
  object.AddComponent<RigidBody>();
  return object.AddComponent<Projectile>();
}

// The object must already have its position and rotation, since the launch effect and the recoil
// read them here.
void Projectile::Init(RobotCharacter& owner, GameObject& parent, const BasePartDataStruct& partData, float damage) {
  m_Owner = owner;
  m_ParentWeapon = parent;
  m_Data = partData.GetProjectileData();
  m_Damage = damage;
  // This feeds the knock-back alone, while the hit deals m_Damage. A multiplier on the weapon's
  // damage therefore does not make the shot push harder.
  m_OriginalDamage = static_cast<float>(partData.GetOriginalDamage());
  m_CameraShakeMultiplier = PartTables::m_Data[partData.m_WeaponIndex].m_CameraShakeMultiplier + 1;
  m_CoolDown.m_HasHitRefreshTime = kBlindTime;
  m_Timer = 0;
  m_CurrentUpForce = kArcStartSpeed;
  m_Acceleration = kArcStartAcceleration;

  // The launch effect and sound below are read from this model's holder, so it has to exist first.
  m_ChildMesh = ProjectileDataHolder::Instantiate(Node(), partData.m_WeaponIndex);
  for (const Ref<ModelBounds>& bounds : m_ChildMesh->Node().GetComponentsInChildren<ModelBounds>()) {
    bounds->Node().AddComponent<Collider>(Volume::Box(bounds->m_Size), ECollider::Trigger);
  }

  PoolingManager::ActivateObject(m_ChildMesh->m_BeginSpawnFX, Node().Position(), Node().Rotation(),
                                 m_Data.followWeapon ? &Node() : nullptr);
  if (!m_ChildMesh->m_BeginSFXName.empty()) {
    SoundManager::PlayAudio(m_ChildMesh->m_BeginSFXName, kLaunchVolume, kLaunchPitch);
  }
  if (m_Data.selfKnockbackForce != 0) Recoil();
}

float Projectile::ForceOfDamage() const {
  // An original damage of 30 gives a force of 900 / 30 = 30. From about 39 upwards the cap of 50
  // applies.
  return Clamp(m_OriginalDamage * m_OriginalDamage / 30, 0.0f, kMostDamageForce);
}

void Projectile::Recoil() const {
  CharacterMovement& shooter = *m_Owner->m_Movement;
  // Dropping z keeps a push along the weapon's own direction in the x-y plane. With a damage force
  // of 30, a self knock-back of 20 and a weight factor of 1, the shooter is launched with 50 *
  // 0.33 = 16.5.
  const Vec3 aim = m_Data.knockbackUseWeaponDirection ? Node().Forward() * Vec3(1, 1, 0) : shooter.Node().Forward();
  shooter.LaunchCharacter(-aim,
                          (ForceOfDamage() + m_Data.selfKnockbackForce) * m_Owner->m_WeightPercent * kRecoilShare);
}

void Projectile::Update() {
  m_Timer += Time::kDeltaTime;
  // A shot that runs out of time skips DestroyProjectile, so it vanishes without a hit effect,
  // sound or shake.
  if (m_Timer >= m_Data.duration) return Node().SetActive(false);
  m_CoolDown.Advance();

  Vec3 position = Node().Position();
  // The position is rebuilt from the weapon each frame, so the speed below does not add up over
  // time for such a shot. Once the weapon reference is empty, it flies on from where it is.
  if (m_Data.followWeapon && m_ParentWeapon) {
    const Vec3& offset = m_Data.followWeaponOffsetPos;
    position =
        m_ParentWeapon->Position() + Node().Forward() * offset.x + Node().Right() * offset.z + Node().Up() * offset.y;
  }
  position += Node().Forward() * m_Data.speed * Time::kDeltaTime;
  if (m_Data.moveType == ProjectileData::kArc) position += ArcStep();
  Node().SetPosition(position);
  if (position.y < 0) DestroyProjectile();
}

Vec3 Projectile::ArcStep() {
  const float change = kArcJerk * Time::kDeltaTime;
  m_Acceleration += m_Timer <= kArcClimbTime ? change : -change;
  if (m_Acceleration > 0) m_CurrentUpForce = m_Acceleration = 0;
  m_CurrentUpForce += m_Acceleration * Time::kDeltaTime;
  return Node().Up() * m_CurrentUpForce * Time::kDeltaTime;
}

bool Projectile::IsHostileTo(const RobotCharacter& robot) const {
  return IsRunning() && m_Owner && m_Owner->m_TeamIndex != robot.m_TeamIndex;
}

void Projectile::OnTriggerEnter(Collider& other) {
  // Shots still in the air when their shooter dies fly on but no longer hurt anyone.
  if (!m_Owner || m_Owner->m_IsDead || m_CoolDown.m_HasHit || other.Node().Layer() != kHurtLayer) return;
  if (const Ref<HurtBox> bossPart = HurtBox::BossPartOf(other)) {
    bossPart->m_BossRaid->ReceiveDamage(m_Damage, false);
    bossPart->m_BossRaid->ReceiveElementalDamage(m_Data.m_ElementType, m_Data.m_ElementDamage, m_Damage);
    return DestroyProjectile();
  }
  const Ref<RobotCharacter> victim = HurtBox::VictimOf(*m_Owner, other);
  if (!victim) return;

  victim->ReceiveDamage(m_Damage);
  victim->ReceiveElementalDamage(m_Data.m_ElementType, m_Data.m_ElementDamage, m_Damage);
  KnockBack(*victim);
  DestroyProjectile();
}

void Projectile::KnockBack(RobotCharacter& victim) const {
  CharacterMovement& shooter = *m_Owner->m_Movement;
  const float force = ForceOfDamage() + m_Data.knockbackForce;
  Vec3 direction{Node().Forward().x, 0, 0};
  // At point-blank range the shooter's facing sets the direction, and the shooter is pushed back
  // as well. With a total force of 60 and weight factors of 1, the victim gets 60 and the shooter
  // 19.8.
  if (glm::distance(victim.m_Movement->Node().Position(), shooter.Node().Position()) < kPointBlank) {
    direction = shooter.Node().Forward();
    shooter.LaunchCharacter(-direction, force * m_Owner->m_WeightPercent * kRecoilShare);
  }
  victim.m_Movement->LaunchCharacter(direction, force * victim.m_WeightPercent);
}

void Projectile::DestroyProjectile() {
  const ProjectileDataHolder& holder = *m_ChildMesh;
  const PoolObjectType effect = holder.m_HitFX == PoolObjectType::none ? PoolObjectType::basicHitFX : holder.m_HitFX;
  PoolingManager::ActivateObject(effect, Node().Position(), Node().Rotation());
  if (!holder.m_DestroyedSFXName.empty()) SoundManager::PlayAudio(holder.m_DestroyedSFXName);
  ShakeCameraForSpeed(m_Data.speed, m_CameraShakeMultiplier);
  // A second touch before the object is gone finds this set and deals no further damage.
  m_CoolDown.m_HasHit = true;
  Node().SetActive(false);
}

// However the flight ends, the pool's recall included. The object may fly again before this frame is over.
void Projectile::OnDisable() {
  // Emptying the reference first means that a repeated disable finds nothing to remove.
  if (const Ref<ProjectileDataHolder> model = std::exchange(m_ChildMesh, nullptr)) {
    model->Node().SetActive(false);
    model->Node().Destroy();
  }
}

}  // namespace clank
