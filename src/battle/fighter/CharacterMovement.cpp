/*
 * Adds up several small moves in a physics step: the fall, the fading push, then the walk. The
 * boosts go through Boost to LaunchCharacter, which adds to m_CurrentImpact, and ApplyImpact uses
 * that up over later steps. DetectLanding comes last, because it compares the height after these
 * moves with that of the step before. m_StopMovement ends walking and new boosts, but not a fall
 * or a push under way.
 */
#include "battle/fighter/CharacterMovement.h"

#include <algorithm>

#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/rig/PhysicsLayers.h"
#include "core/events/FightEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"

namespace clank {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;
constexpr float kGroundCheckRadius = 0.1f;
constexpr float kSmallestImpact = 0.1f;
constexpr float kImpactFadeRate = 2;
constexpr float kForcePerSpeed = 10;
constexpr float kBoostForce = 100;
constexpr float kUpwardFlamePitch = 38.5f;
// Left is 270, and the 5 degrees of slack take up rounding when a rotation is turned back into
// angles.
constexpr float kLeastLeftYaw = 265;
/// A fall that slows by this much in one step has met the ground.
constexpr float kLandingJolt = 0.05f;

}  // namespace

void CharacterMovement::Start() {
  m_CharacterController = Node().GetComponent<CharacterController>();
  m_GroundCheckerObj = Find("GroundChecker");
  m_LastPosY = Node().Position().y;
}

void CharacterMovement::FixedUpdate() {
  if (!CGameMode::m_MatchStarted) return;
  if (m_CharacterController->IsEnabled()) {
    ApplyGravity();
    ApplyImpact();
  }
  RunBoostWindow();
  Walk();
  DetectLanding();
}

void CharacterMovement::ApplyGravity() {
  if (m_DisableGravity ||
      Physics::CheckSphere(m_GroundCheckerObj->Position(), kGroundCheckRadius, 1u << kGroundLayer)) {
    return;
  }
  m_GravityForce += Physics::kGravity * kStep;
  m_CharacterController->Move(m_GravityForce * kStep);
}

void CharacterMovement::ApplyImpact() {
  if (glm::length(m_CurrentImpact) <= kSmallestImpact) return;
  m_CharacterController->Move(m_CurrentImpact * kStep);
  // A boost of force 100 starts at 10 units a second. As each step takes off twice the distance
  // just moved, the push covers about (10 - 0.1) / 2 = 4.95 units before it is dropped.
  m_CurrentImpact *= 1 - kImpactFadeRate * kStep;
}

void CharacterMovement::RunBoostWindow() {
  if (!m_IsBoosting) return;
  m_BoostTimer += kStep;
  // Wipes out the fall speed built up so far, so that an upward boost does not have to fight it.
  m_GravityForce = Vec3{0};
  if (m_BoostTimer >= m_BoostAirTime) {
    m_IsBoosting = false;
    m_BoostTimer = 0;
  }
}

void CharacterMovement::Walk() {
  if (m_StopMovement) return;
  const bool isSteered = !m_IsAI && CPlayerData::m_IsManualControlMode;
  const Vec3 heading = isSteered ? m_MoveDirection * m_MoveAmount : Node().Forward();
  m_CharacterController->Move(heading * kStep * m_MoveSpeed * m_DebuffSlowModifier);
}

void CharacterMovement::DetectLanding() {
  const float height = Node().Position().y;
  const float rise = height - m_LastPosY;
  // Falling 0.12 in one step and 0.04 in the next is a jolt of 0.08, which counts as a landing; a
  // steady fall gives none.
  if (rise < 0 && rise - m_LastDeltaY > kLandingJolt) m_RobotCharacter->OnLanded();
  m_LastDeltaY = rise;
  m_LastPosY = height;
}

void CharacterMovement::StartWalking(float amount) {
  m_MoveAmount = amount;
  // Taken from the robot's own object, not the one that TurnTo rotates, so left and right keep
  // their meaning whichever way the fighter faces.
  m_MoveDirection = m_RobotCharacter->Node().Forward();
}

void CharacterMovement::LaunchCharacter(const Vec3& direction, float force, bool resetImpact) {
  if (resetImpact) m_CurrentImpact = Vec3{0};
  Vec3 heading = Normalized(direction);
  // Direction (0.6, -0.8, 0) with force 50 adds (3, 4, 0) to the push.
  heading.y = std::abs(heading.y);
  m_CurrentImpact += heading * force / kForcePerSpeed;
}

bool CharacterMovement::CanBoost() const {
  return CGameMode::m_MatchStarted && !m_StopMovement;
}

void CharacterMovement::Boost(const Vec3& direction, float flamePitch) {
  m_RobotCharacter->OnCharacterBoosted();
  LaunchCharacter(direction, kBoostForce);
  GameObject& flame = m_BoostFX->Node();
  const Vec3 angles = EulerAngles(flame.LocalRotation());
  flame.SetLocalRotation(Euler(flamePitch, angles.y, angles.z));
  m_BoostFX->Play();
}

void CharacterMovement::BoostUp() {
  if (!CanBoost() || m_IsBoosting) return;
  Boost(Node().Up(), kUpwardFlamePitch);
  m_IsBoosting = true;
  if (m_RobotCharacter->m_IsPlayer) CEventManager::QueueEvent(CEventPlayer_BoostUpward{});
}

void CharacterMovement::BoostForward() {
  if (!CanBoost()) return;
  Boost(Node().Forward(), 0);
  if (m_RobotCharacter->m_IsPlayer) CEventManager::QueueEvent(CEventPlayer_BoostForward{});
}

void CharacterMovement::BoostBackward() {
  if (!CanBoost()) return;
  Boost(-Node().Forward(), 0);
  if (m_RobotCharacter->m_IsPlayer) CEventManager::QueueEvent(CEventPlayer_BoostBackward{});
  // The turn comes after the launch, as -Forward() would point the other way once the fighter has
  // turned.
  if (m_CanBoostRotate) TurnTo(IsFacingLeft() ? kFacingRight : kFacingLeft);
}

bool CharacterMovement::IsFacingLeft() const {
  return EulerAngles(Node().Rotation()).y >= kLeastLeftYaw;
}

void CharacterMovement::OnTriggerEnter(Collider& other) {
  if (m_StopMovement) return;
  if (other.Node().Tag() == kLeftWallTag) TurnTo(kFacingRight);
  if (other.Node().Tag() == kRightWallTag) TurnTo(kFacingLeft);
}

void CharacterMovement::TurnTo(float yaw) {
  Node().SetRotation(Euler(0, yaw, 0));
  const Vec3 position = Node().LocalPosition();
  // Puts the fighter back on the fight line and no lower than 0, so (0.2, -0.1, 3) becomes (0, 0,
  // 3). The body is reset after this, so that it snaps to the new place.
  Node().SetLocalPosition({0, std::max(position.y, 0.0f), position.z});
  m_RobotCharacter->ResetBodyDriver();
}

}  // namespace clank
