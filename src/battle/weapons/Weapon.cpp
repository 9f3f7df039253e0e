/*
 * Runs a fighter's weapon as one of three kinds, chosen by m_WeaponType: ranged, energy shield or
 * melee. Init supplies the owner, part and type that the other methods depend on. For a ranged
 * weapon, Update fills a timer, and Fire hands the current m_MinDamage to pooled projectiles. For
 * a melee weapon, Update turns movement into m_Speed, from which a touch derives its damage and
 * force. A shield spends m_MinDamage on the shots it stops.
 */
#include "battle/weapons/Weapon.h"

#include "battle/effects/PoolingManager.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/raid/BossRaid.h"
#include "battle/rig/WeaponMounting.h"
#include "battle/weapons/HurtBox.h"
#include "battle/weapons/Projectile.h"
#include "core/parts/PartTables.h"
#include "engine/base/Enum.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Random.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

// A weapon of weight 30 has a cool-down of 1.5 s after hitting a fighter.
constexpr float kWeightPerCoolDownSecond = 20;
constexpr float kSpeedPerDistance = 15;
constexpr float kWeakestBlow = 0.25f;
constexpr float kStrongestBlow = 1.5f;
constexpr float kMostSwingForce = 50;

/// The share of its interval that a ranged weapon has behind it when the match starts.
constexpr float kHeadStart = 0.2f;
constexpr float kSlowestFireRate = 0.5f;
constexpr float kMuzzleShiftLeft = 0.35f;

// These are positions among the children of the weapon's model, so the order of children in the
// model matters.
constexpr int kChargeChild = 0;
constexpr int kFieldChild = 1;

}  // namespace

Weapon& Weapon::Create(GameObject& parent) {
  GameObject& object = parent.CreateChild("Weapon");
  object.AddComponent<RigidBody>();
  return object.AddComponent<Weapon>();
}

void Weapon::Init(RobotCharacter& owner, GameObject& parent, const PartPtr& partData) {
  m_Owner = owner;
  m_PartData = partData;
  m_Mount = parent;
  Node().SetParent(parent);
  Node().SetLocalPose({});
  m_Model = Model::Instantiate(Node(), fmt::format("Weapon/{}", EnumName(partData->m_WeaponIndex)));

  const WeaponDataStruct& row = PartTables::m_Data[partData->m_WeaponIndex];
  m_MinDamage = m_InitMinDamage = static_cast<float>(partData->GetMinDamageTotal());
  m_MaxDamage = m_InitMaxDamage = static_cast<float>(partData->GetMaxDamageTotal());
  m_Weight = static_cast<float>(partData->GetWeightTotal());
  m_KnockbackForce = static_cast<float>(partData->GetKnockbackAmount());
  m_ElementType = partData->GetElementType();
  m_ElementDamage = partData->GetElementDamage();
  m_WeaponType = partData->GetWeaponType();
  m_CameraShakeMultiplier = row.m_CameraShakeMultiplier + 1;
  m_CoolDown.m_HasHitRefreshTime = m_Weight / kWeightPerCoolDownSecond;

  if (partData->m_WeaponSlot == EPartSlot::LShoulderWeapon || partData->m_WeaponSlot == EPartSlot::RShoulderWeapon) {
    FitToShoulder(Node(), partData->m_WeaponIndex);
  }
  if (IsRanged()) {
    // The row's fireRate is the time between shots, not a frequency. With 2 s the timer starts at
    // 0.4, and the first shot comes 1.6 s into the match if nothing slows the fighter.
    m_ProjectileFireTimer = kHeadStart * row.m_ProjectileData.fireRate;
    if (row.m_ProjectileData.hasChargeFX) m_ChargeFXTransform = m_Model->Child(kChargeChild);
    ShowCharge(0);
  }
}

void Weapon::Start() {
  // Without this, the first swing would be measured from the origin.
  m_LastPos = Node().Position();
  if (IsRanged()) return;
  // The triggers get objects of their own, and only now. An opponent puts a hurt box on all that it carries when it is
  // built, and its blades must be no more of a target than the player's.
  for (const Ref<ModelBounds>& bounds : m_Model->GetComponentsInChildren<ModelBounds>()) {
    bounds->Node().CreateChild("Trigger").AddComponent<Collider>(Volume::Box(bounds->m_Size), ECollider::Trigger);
  }
}

void Weapon::EvaluateGigabotStat(float atkMultiplier) {
  // Multiplying the values kept from Init, not the current ones, keeps repeated calls from
  // compounding.
  m_MinDamage = m_InitMinDamage * atkMultiplier;
  m_MaxDamage = m_InitMaxDamage * atkMultiplier;
}

void Weapon::PreparingToBeDestroyed() {
  ShowCharge(0);
  SetEnabled(false);
}

void Weapon::Update() {
  if (!CGameMode::m_MatchStarted) return;
  // Ranged weapons branch off before the check for the end of the match, because
  // EvaluateProjectileFire still has to put out the charge effect then.
  if (IsRanged()) return EvaluateProjectileFire();
  if (CGameMode::m_IsMatchOver) return;

  const Vec3 position = Node().Position();
  // The distance is that of one frame, not of a second. A weight of 6 gives 1, and a move of 0.1
  // adds 1.5, which makes 2.5 and a blow factor of 0.625.
  m_Speed = m_Weight / 30 * 5 + kSpeedPerDistance * glm::distance(std::exchange(m_LastPos, position), position);
  m_CoolDown.Advance();
}

void Weapon::ShowCharge(float scale) {
  if (m_ChargeFXTransform) m_ChargeFXTransform->SetLocalScale(Vec3{scale});
}

void Weapon::EvaluateProjectileFire() {
  if (CGameMode::m_IsMatchOver) return ShowCharge(0);
  const ProjectileData& data = m_PartData->GetProjectileData();
  // A slowed fighter also fires more slowly, but the interval at most doubles. A modifier above 1
  // does not speed it up.
  m_ProjectileFireTimer += Time::kDeltaTime * Clamp(m_Owner->m_Movement->m_DebuffSlowModifier, kSlowestFireRate, 1.0f);
  // The effect grows in step with the timer: 1 s into a 2 s interval with a greatest scale of 3,
  // it stands at 1.5.
  ShowCharge(m_ProjectileFireTimer / data.fireRate * data.chargeFXMaxScale);
  if (m_ProjectileFireTimer < data.fireRate) return;
  m_ProjectileFireTimer = 0;
  Fire();
}

void Weapon::Fire() {
  const ProjectileData& data = m_PartData->GetProjectileData();
  // A mount with a y scale of -1 flips the height of the muzzle and the fixed extra rotation, so
  // one set of offsets serves both orientations.
  const float mirror = m_Mount->LocalScale().y;
  const Vec3& offset = data.spawnPositionOffset;
  const Vec3 muzzle = Node().Position() + Node().Forward() * offset.x + Node().Up() * (offset.y * mirror) +
                      Node().Right() * (offset.z - kMuzzleShiftLeft);

  Vec3 spread = data.randomRotationOffset;
  // Each axis is drawn between minus and plus its own limit, so a limit of 5 gives a turn from -5
  // to 5.
  for (int axis = 0; axis < 3; ++axis) spread[axis] = Random::Float(-spread[axis], spread[axis]);
  const Quat aim = (data.spawnAtWeaponRotation ? Node() : m_Owner->m_Movement->Node()).Rotation() * Euler(spread) *
                   Euler(data.spawnRotationOffset * mirror);

  const auto launch = [&](const Quat& rotation) {
    // The pool may hand back nothing. That shot is then skipped, and the timer has already started
    // over.
    const Ref<Projectile> projectile = PoolingManager::ActivateProjectilePool(muzzle, rotation);
    if (projectile) projectile->Init(*m_Owner, Node(), *m_PartData, m_MinDamage);
  };
  launch(aim);
  // The second shot of a pair leaves from the same muzzle in the opposite direction, with the full
  // damage too.
  if (data.moveType == ProjectileData::kTwin) launch(aim * Euler(0, -180, 0));
}

void Weapon::OnTriggerEnter(Collider& other) {
  if (!CGameMode::m_MatchStarted || CGameMode::m_IsMatchOver || IsRanged() || m_Owner->m_IsDead ||
      m_CoolDown.m_HasHit) {
    return;
  }
  // The shield branches off before the hurt box lookups, so touching an enemy with it deals no
  // damage.
  if (m_WeaponType == EWeaponType::ENShield) return EvaluateENShield(other);
  if (const Ref<RobotCharacter> victim = HurtBox::VictimOf(*m_Owner, other)) return Strike(*victim, other.Node());
  if (const Ref<HurtBox> bossPart = HurtBox::BossPartOf(other)) StrikeBoss(*bossPart);
}

void Weapon::Strike(RobotCharacter& victim, const GameObject& bodyPart) {
  PoolingManager::ActivateObject(PoolObjectType::basicHitFX, bodyPart.Position(), bodyPart.Rotation());
  victim.ReceiveDamage(BlowFactor() * m_MinDamage);
  // The elemental part gets the plain m_MinDamage, without the blow factor.
  victim.ReceiveElementalDamage(m_ElementType, m_ElementDamage, m_MinDamage);

  // A speed of 2.5 gives 25, to which the weapon's own knock-back is added. The swing's share
  // stops growing at a speed of 5.
  const float force = (Clamp(10 * m_Speed, 0.0f, kMostSwingForce) + m_KnockbackForce) * victim.m_WeightPercent;
  victim.m_Movement->LaunchCharacter({bodyPart.Position().x - Node().Position().x, 0, 0}, force);
  SoundManager::PlayAudio("SFX_DamageHit");
  SoundManager::PlayAudio("SFX_ProjectileHit");
  ShakeCameraForSpeed(m_Speed, m_CameraShakeMultiplier);
  m_CoolDown.m_HasHit = true;
}

float Weapon::BlowFactor() const {
  // The factor stays at 0.25 up to a speed of about 1.6 and reaches 1.5 at about 3.9. In between
  // it grows with the square, so a speed of 3 gives 0.9.
  return Clamp(0.1f * m_Speed * m_Speed, kWeakestBlow, kStrongestBlow);
}

// The boss is not thrown, and takes no cool-down: every new touch hits.
void Weapon::StrikeBoss(const HurtBox& bossPart) {
  const GameObject& at = bossPart.m_BossRaidHitLocation ? *bossPart.m_BossRaidHitLocation : bossPart.Node();
  PoolingManager::ActivateObject(PoolObjectType::basicHitFX, at.Position(), at.Rotation());
  // BossPartOf returns only parts whose m_BossRaid is set, so this needs no check.
  BossRaid& boss = *bossPart.m_BossRaid;
  boss.ReceiveDamage(BlowFactor() * m_MinDamage, false);
  boss.ReceiveElementalDamage(m_ElementType, m_ElementDamage, m_MinDamage);
  SoundManager::PlayAudio("SFX_DamageHit");
  SoundManager::PlayAudio("SFX_ProjectileHit");
  ShakeCameraForSpeed(m_Speed, m_CameraShakeMultiplier);
}

void Weapon::EvaluateENShield(const Collider& other) {
  const Ref<GameObject> field = m_Model->Child(kFieldChild);
  // A shot's colliders sit on its model, below the object that carries the Projectile, hence the
  // search through the parents.
  const Ref<Projectile> projectile = other.Node().GetComponentInParents<Projectile>();
  if (!field->IsActive() || !projectile || !projectile->IsHostileTo(*m_Owner)) return;

  projectile->DestroyProjectile();
  // The spent shot keeps its damage value until its next Init, so it can still be read here. A
  // shield of 100 hit by shots of 40 goes to 60, 20 and -20; the third shot is still swallowed
  // whole, and then the field goes out.
  m_MinDamage -= projectile->GetDamage();
  if (m_MinDamage <= 0) field->SetActive(false);
}

}  // namespace clank
