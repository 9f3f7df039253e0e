#pragma once

#include <string>
#include <vector>

#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"

namespace clank {

/// The state of the running fight.
class CGameMode {
 public:
  static void AddToRobotList(RobotCharacter& robot, bool isPlayer) {
    m_ActiveRobots.emplace_back(robot);
    (isPlayer ? m_ActiveRobotsPlayer : m_ActiveRobotsEnemy).emplace_back(robot);
  }
  static void SetPlayerRobot(RobotCharacter& robot) {
    (robot.m_IsPlayer ? m_PlayerTransform : m_EnemyTransform) = robot.m_Movement->Node();
  }
  static void AddToRobotDestroyedList(RobotCharacter& robot) { m_DestroyedRobots.emplace_back(robot); }

  static inline std::vector<Ref<RobotCharacter>> m_ActiveRobots;
  static inline std::vector<Ref<RobotCharacter>> m_ActiveRobotsPlayer;
  static inline std::vector<Ref<RobotCharacter>> m_ActiveRobotsEnemy;
  static inline std::vector<Ref<RobotCharacter>> m_DestroyedRobots;
  static inline Ref<GameObject> m_PlayerTransform;
  static inline Ref<GameObject> m_EnemyTransform;
  /// From the start tap until the fight is reset.
  static inline bool m_MatchStarted = false;
  static inline bool m_IsMatchOver = false;
  static inline bool m_IsChallengingRealPlayer = false;
  static inline std::string m_RealPlayerPlayfabID;
};

}  // namespace clank
