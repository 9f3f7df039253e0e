#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class CharacterController;
class ParticleEffect;
class RobotCharacter;

/// Moves one fighter along the fight line in each physics step of a running match: walking, falling, and the fading
/// push of boosts and blows. Its object carries the CharacterController and has a child "GroundChecker".
class CharacterMovement final : public Behaviour {
 public:
  static constexpr float kFacingRight = 90;
  static constexpr float kFacingLeft = 270;
  /// The tags of the triggers that turn a fighter round.
  static constexpr std::string_view kLeftWallTag = "Wall";
  static constexpr std::string_view kRightWallTag = "WallR";

  // Walking under manual control. Otherwise a fighter always walks the way it faces.
  void OnPressLeftButton() { StartWalking(-1); }
  void OnPressRightButton() { StartWalking(1); }
  void OnReleaseButton() { m_MoveAmount = 0; }

  // The fighter pays for these.
  void BoostUp();
  void BoostForward();
  /// Also turns the fighter to face the way it flies.
  void BoostBackward();

  /// Adds `force` / 10 units a second along `direction`, never downwards. It carries the fighter about `force` / 20.
  void LaunchCharacter(const Vec3& direction, float force, bool resetImpact = false);
  bool IsFacingLeft() const;
  /// Ends walking, boosting and turning for the rest of the level.
  void StopMovement() { m_StopMovement = true; }

  void OnTriggerEnter(Collider& other) override;

  Ref<RobotCharacter> m_RobotCharacter;
  Ref<ParticleEffect> m_BoostFX;
  bool m_DisableGravity = false;
  bool m_CanBoostRotate = true;
  /// The computer drives this fighter.
  bool m_IsAI = false;
  bool m_StopMovement = false;
  /// Units a second.
  float m_MoveSpeed = 1.5f;
  /// What ice leaves of the speed, from 0.1 to 1.
  float m_DebuffSlowModifier = 1;

 private:
  void Start() override;
  void FixedUpdate() override;

  void ApplyGravity();
  void ApplyImpact();
  void RunBoostWindow();
  void Walk();
  void DetectLanding();

  void StartWalking(float amount);
  bool CanBoost() const;
  void Boost(const Vec3& direction, float flamePitch);
  void TurnTo(float yaw);

  Ref<CharacterController> m_CharacterController;
  Ref<GameObject> m_GroundCheckerObj;
  /// Both in units a second.
  Vec3 m_CurrentImpact{0};
  Vec3 m_GravityForce{0};
  float m_LastPosY = 0;
  float m_LastDeltaY = 0;
  /// For a moment after an upward boost, the fall speed is held at 0.
  bool m_IsBoosting = false;
  float m_BoostTimer = 0;
  float m_BoostAirTime = 0.05f;
  float m_MoveAmount = 0;
  Vec3 m_MoveDirection{0};
};

}  // namespace clank
