#include "levels/fights/FightLevels.h"

#include "battle/camera/CameraMovement.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/app/FightType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "levels/fights/FightStage.h"
#include "modes/results/EndScreens.h"

namespace clank {
namespace {

using namespace FightType;

void AddPartners(FightStage& stage) {
  CGameMode& match = stage.Match();
  match.m_TagTeamRobotPlayer = stage.AddPartner("Partner", 0);
  match.m_TagTeamRobotEnemy = stage.AddPartner("EnemyPartner", 1);
  match.m_Camera->m_PlayerTag = match.m_TagTeamRobotPlayer->m_Mesh;
  match.m_Camera->m_EnemyTag = match.m_TagTeamRobotEnemy->m_Mesh;
  for (const auto& saw : {match.m_SawBladeLeft, match.m_SawBladeRight}) {
    saw->m_PlayerRobotTag = match.m_TagTeamRobotPlayer;
    saw->m_EnemyRobotTag = match.m_TagTeamRobotEnemy;
  }
}

}  // namespace

void BuildBaseArena(GameObject& level) {
  FightStage stage(level);
  stage.AddSawBlades();
  IsOneOf({kQuickFight, kChampionship, kRankingChallenge}) ? stage.AddPlayerSquad() : stage.AddCurrentRobot();
  stage.AddOpponent();
  if (IsOneOf({kTagTeam})) AddPartners(stage);
  if (IsOneOf({kChampionship})) stage.AddChampionshipDisplay();
  stage.Finish();
}

void BuildTestingGround(GameObject& level) {
  FightStage stage(level);
  stage.AddCurrentRobot();
  RobotCharacter& target = stage.AddOpponent().character;
  target.m_IsTrainingbot = true;
  target.m_Movement->m_StopMovement = true;
  target.m_NameTextTop->SetTerm("Practice target");

  Button& exit = *stage.Display().Find<Button>("exit");
  exit.Node().SetActive(true);
  exit.OnClick(&stage.Match(), &CGameMode::BackToMainMenu);
  stage.Finish();
}

void BuildBossArena(GameObject& level) {
  FightStage stage(level);
  stage.AddSawBlades();
  stage.AddPlayerSquad();
  stage.Match().m_NormalBossRobot = stage.AddOpponent().character.Node();

  const Fighter finalBoss = stage.AddFighter("FinalBoss", {});
  AddFinalBossLogic(finalBoss.body);
  finalBoss.character.Node().SetActive(false);
  stage.Match().m_FinalBossRobot = finalBoss.character;
  stage.Finish();
}

void BuildUndergroundArena(GameObject& level) {
  FightStage stage(level);
  stage.AddSawBlades();
  stage.AddPlayerSquad();
  stage.AddEnemySquad();
  stage.Finish();
  stage.Match().m_WinScreen->m_GameMode = EGameMode::UG;
}

}  // namespace clank
