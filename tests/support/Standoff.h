#pragma once

#include "battle/fighter/CharacterMovement.h"
#include "fixtures/Duel.h"
#include "support/Frames.h"

namespace clank::test {

/// A running duel in which neither robot boosts by itself or is thrown back, and both can take a great many hits.
inline Duel StartSparring(const CustomMachineData& player = PlainRobot(),
                          const CustomMachineData& enemy = PlainRobot()) {
  StartHost();
  const Duel duel = Duel::SetUp(player, enemy);
  for (RobotCharacter* robot : {&duel.player, &duel.enemy}) {
    robot->m_Movement->m_IsAI = false;
    robot->m_WeightPercent = 0;
    robot->m_HP = robot->m_HPMax = 10000;
  }
  Duel::Start();
  return duel;
}

/// The same, with both standing still this far apart.
inline Duel StartStandoff(float distance, const CustomMachineData& player = PlainRobot(),
                          const CustomMachineData& enemy = PlainRobot()) {
  const Duel duel = StartSparring(player, enemy);
  for (RobotCharacter* robot : {&duel.player, &duel.enemy}) {
    robot->m_Movement->m_MoveSpeed = 0;
    robot->m_Mesh->SetPosition({robot->m_IsPlayer ? -distance / 2 : distance / 2, 0, 0});
  }
  return duel;
}

inline float DamageTaken(const RobotCharacter& robot) {
  return robot.m_HPMax - robot.m_HP;
}

}  // namespace clank::test
