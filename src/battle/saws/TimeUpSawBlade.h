#pragma once

#include <array>

#include "core/framework/Behaviour.h"

namespace clank {

class RobotCharacter;

/// One of the two blades that end a long fight. When time is up it drives in along its right axis, taking its wall with
/// it, and grinds every deployed robot near it.
class TimeUpSawBlade final : public Behaviour {
 public:
  /// Starts the count.
  void SetStartMatch() { m_IsMatchStarted = true; }
  /// The partners are ground too.
  void SetTagTeamMode() { m_IsTagTeamMode = true; }
  /// Sends the blade home. With `autoRestart` it counts again from there, and otherwise it waits for the call below.
  void ResetBuzzSaw(bool autoRestart);
  void ManualRestartBuzzsaw() { m_IsReadyToRestart = true; }
  /// Puts the blade home at once, counting.
  void RestartBuzzsaw();
  /// Sends the blade home for good.
  void SetEndMatch();

  Ref<GameObject> m_HitFX;
  Ref<GameObject> m_Wall;
  Ref<RobotCharacter> m_PlayerRobot, m_EnemyRobot, m_PlayerRobotTag, m_EnemyRobotTag;
  /// Seconds from the start tap.
  float m_SawBladeStartTime = 15;

 private:
  using Robots = std::array<Ref<RobotCharacter>, 4>;

  void Start() override;
  void Update() override;

  Robots RobotsInPlay() const;
  void Count();
  void Advance();
  void Grind();
  void SlideHome();
  void Drive(float distance);

  bool m_IsMatchStarted = false;
  bool m_IsTagTeamMode = false;
  /// Also true while the blade is reset, so that it does not count.
  bool m_IsTimeUp = false;
  bool m_IsStopMove = false;
  bool m_IsReset = false;
  bool m_IsReadyToRestart = false;
  bool m_IsWallParented = false;
  float m_SawBladeStartTimer = 0;
  float m_MoveAmount = 0;
  /// The speed, in units a second.
  float m_MovementMultiplier = 0;
  /// For each of RobotsInPlay, in each frame. Fixed when the blade starts.
  std::array<float, 4> m_Damage{};
  Vec3 m_StartPos{0};
  Vec3 m_WallStartPos{0};
  Ref<GameObject> m_WallParent;
};

}  // namespace clank
