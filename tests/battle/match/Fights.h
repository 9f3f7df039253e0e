#pragma once

#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/weapons/Weapon.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "fixtures/Profiles.h"
#include "levels/catalogue/Levels.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/opponents/OpponentRecords.h"
#include "platform/settings/Settings.h"
#include "support/Launch.h"

namespace clank::test {

/// A published robot with an axe in each hand.
inline CustomMachineData Rival() {
  CustomMachineData rival{.m_Name = "Rival",
                          .stars = 1,
                          .core = ECore::Medium,
                          .head = EHead::Medium,
                          .arm = EArm::Medium,
                          .leg = ELeg::Medium};
  rival.LWeapon = rival.RWeapon = EWeapon::Axe;
  rival.chip = EChip::Hammer;
  rival.LWeaponAtk = rival.RWeaponAtk = rival.AtkTotal = 100;
  rival.HP = 1000;
  rival.EN = rival.ENMax = 10;
  rival.isRealPlayerData = true;
  return rival;
}

/// Makes these the robots of every kind of opponent that the server would have named.
inline void FaceOpponents(const std::vector<CustomMachineData>& robots) {
  OpponentRecords::m_ChampionshipMachineData = OpponentRecords::m_GlobalSingleFightMachineData = robots.front();
  const PlayerCustomPlayfabData owner{.playfabID = "RIVAL", .playerName = "Gasket", .machineList = robots};
  OpponentRecords::m_UGLeagueFightPlayerData = OpponentRecords::m_UGQuickFightPlayerData = owner;
  OpponentRecords::m_UGTitleMatchPlayerData = OpponentRecords::m_OnlineMatchPlayerData = owner;
}

/// The veteran, with three robots in each mode, before three rivals and a series of six.
inline void LaunchVeteran() {
  StartHost();
  InstallProfile("veteran");
  Settings::Set("offline", "yes");
  RegisterLevels();
  Launch();
  FaceOpponents({Rival(), Rival(), Rival()});
  ChampionshipBracket::m_ChampMaxPlayerCountPublic = 7;
  GameInstance::m_ChampionshipOpponentCount = 6;
}

inline CGameMode& Match() {
  return *CGameMode::Instance();
}

/// Loads the level of this type of fight, and runs it until it waits for the start tap.
inline void EnterFight(int type) {
  const bool isUnderground = type >= FightType::kUGLeague;
  CPlayerData::m_CurrentGameMode = isUnderground ? EGameMode::UG : EGameMode::BASE;
  GameInstance::m_CurrentSceneIndex = type;
  Scene::LoadLevel(type == FightType::kBossRaid    ? "RobotBossRaid"
                   : isUnderground                 ? "RobotUG"
                   : type == FightType::kStoryBoss ? "RobotBoss"
                                                   : "Robot");
  RunSeconds(3);
}

inline void StartFight(int type) {
  EnterFight(type);
  Match().TapScreenStartGame();
}

inline RobotCharacter& PlayerRobot(int slot) {
  return *Match().m_PlayerRobotList.at(slot);
}

inline RobotCharacter& EnemyRobot(int slot) {
  return *Match().m_EnemyRobotList.at(slot);
}

inline void Wreck(RobotCharacter& robot) {
  robot.ReceiveDamage(robot.m_HPMax);
}

inline void Blunt(RobotCharacter& robot) {
  for (const auto& weapon :
       {robot.m_LWeaponComp, robot.m_RWeaponComp, robot.m_LShoulderWeaponComp, robot.m_RShoulderWeaponComp}) {
    if (weapon) weapon->SetCustomDamage(0);
  }
}

/// Leaves every robot standing where it is, and its blows harmless.
inline void HoldStill() {
  for (const auto* side : {&Match().m_PlayerRobotList, &Match().m_EnemyRobotList}) {
    for (const Ref<RobotCharacter>& robot : *side) {
      robot->m_Movement->StopMovement();
      robot->m_WeightPercent = 0;
      Blunt(*robot);
    }
  }
}

}  // namespace clank::test
