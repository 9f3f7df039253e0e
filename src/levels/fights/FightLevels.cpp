/*
 * Builds the fight scenes with a FightStage that is local to each builder: what it adds stays in
 * the level, while the stage itself ends with the function. Saw blades go in first where a fight
 * has them, then the robots, then FightStage::Finish, which needs a robot on both sides and
 * creates the win screen. The base arena picks its parts from the current fight's row, while the
 * other builders have a fixed cast.
 */
#include "levels/fights/FightLevels.h"

#include <string>

#include "battle/camera/CameraMovement.h"
#include "battle/display/FightControls.h"
#include "battle/display/HPBar.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/online/RPCInput.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/fights/FightTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchArea.h"
#include "frontend/tutorial/TestingGroundTutorial.h"
#include "frontend/tutorial/TutorialGroup.h"
#include "levels/fights/FightStage.h"
#include "modes/results/EndScreens.h"

namespace clank {
namespace {

/// The test run's tutorial has a list of pages for each of its steps but the last.
constexpr int kTestRunPageLists = 6;

// Uses both saw blades without a null check, so AddSawBlades has to come first. The partners join
// neither robot list; the match, the camera and the blades reach them through their own tag
// fields.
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

// Joins the hints to the display that they lie on. What is looked up through the display belongs
// to the fight's own controls, and what is looked up through the tutorial comes from the hints
// layout.
void AddTestRunTutorial(FightStage& stage) {
  auto& tutorial = Layout::Load<TestingGroundTutorial>(stage.Display(), "frontend/tutorial/TestingGroundHints");
  const GameObject& display = stage.Display();
  tutorial.m_Match = stage.Match();
  tutorial.m_BoostControlGroup = display.Find("boostButtons");
  tutorial.m_BoostLUpButton = display.Find("boostUp");
  tutorial.m_TapStartButtonGroup = display.Find("tapCatcher");
  tutorial.m_TapStartUIGroup = display.Find("tapToStart");
  tutorial.m_TapStartButtonGroupFake = tutorial.Find("tutorialStart");
  tutorial.m_EndTestButton = tutorial.Find("endTest");
  tutorial.m_HiddenDuringTutorial = {display.Find("exit")};
  // The lists are named list0 to list5 and are appended in that order, so an index in
  // m_TutorialGroupList equals its step.
  for (int step = 0; step < kTestRunPageLists; ++step) {
    GameObject& list = *tutorial.Find("list" + std::to_string(step));
    auto& pages = TutorialGroup::AddTo(list, "page", 1);
    // The pages that wait for a boost have no way on of their own.
    if (const Ref<GameObject> next = list.TryFind("next")) {
      next->GetComponent<Button>()->OnClick(&tutorial, &TestingGroundTutorial::NextTutorial);
    }
    tutorial.m_TutorialGroupList.emplace_back(pages);
  }
  tutorial.Find<Button>("tutorialStart")->OnClick(&tutorial, &TestingGroundTutorial::StartTutorial);
  tutorial.Find<Button>("endTest")->OnClick(&stage.Match(), &CGameMode::BackToMainMenu);
}

}  // namespace

void BuildBaseArena(GameObject& level) {
  const FightTypeRow& fight = FightTypes::Current();
  FightStage stage(level);
  // Ahead of the robots, because AddOpponent and AddPartners give the blades their links to them.
  stage.AddSawBlades();
  // Either call fills m_PlayerRobotList, whose first robot Finish needs for the camera.
  fight.player == EPlayerSide::CurrentRobot ? stage.AddCurrentRobot() : stage.AddPlayerSquad();
  stage.AddOpponent();
  if (fight.partners == EPartners::Lent) AddPartners(stage);
  if (fight.series) stage.AddChampionshipDisplay();
  if (fight.endScreen == EEndScreen::VerdictBanner) {
    stage.Match().m_VerdictBanner = Layout::Load<VerdictBanner>(level, "battle/ResultBanner");
  }
  stage.Finish();
}

// This level has no saw blades, so AddOpponent skips linking them. The target is built as an
// ordinary opponent and changed afterwards, once AddFighter has given it the label and the bars
// used below.
void BuildTestingGround(GameObject& level) {
  FightStage stage(level);
  stage.AddCurrentRobot();
  RobotCharacter& target = stage.AddOpponent().character;
  target.m_IsTrainingbot = true;
  target.m_Movement->m_StopMovement = true;
  target.m_NameTextTop->SetTerm("Practice target");
  // The target's bars show only once it stands in the arena; the early test run has none.
  target.m_HPBar->Node().SetActive(false);
  target.m_BoosterBar->Node().SetActive(false);

  Button& exit = *stage.Display().Find<Button>("exit");
  exit.Node().SetActive(true);
  exit.OnClick(&stage.Match(), &CGameMode::BackToMainMenu);
  AddTestRunTutorial(stage);
  stage.Finish();
}

// Two bosses share the level. The first is in the enemy list, so the camera starts on it; the
// final one is in no list, waits inactive and is reached through m_FinalBossRobot.
void BuildBossArena(GameObject& level) {
  FightStage stage(level);
  stage.AddSawBlades();
  stage.AddPlayerSquad();
  stage.Match().m_NormalBossRobot = stage.AddOpponent().character.Node();

  // Made with the same empty setup as the opponent, so it gets the same label and bars: Bar
  // returns the HPBar that is already on the item.
  const Fighter finalBoss = stage.AddFighter("FinalBoss", {});
  AddFinalBossLogic(finalBoss.body);
  finalBoss.character.Node().SetActive(false);
  stage.Match().m_FinalBossRobot = finalBoss.character;
  stage.Match().m_VerdictBanner = Layout::Load<VerdictBanner>(level, "battle/ResultBanner");
  stage.Finish();
}

void BuildUndergroundArena(GameObject& level) {
  FightStage stage(level);
  stage.AddSawBlades();
  stage.AddPlayerSquad();
  stage.AddEnemySquad();
  stage.Finish();
  // The win screen does not exist until Finish has loaded it, so this line cannot move up.
  stage.Match().m_WinScreen->m_GameMode = EGameMode::UG;
}

}  // namespace clank

namespace clank {

// Builds a squad fight like the underground's, then puts RPCInput between the buttons and the
// match, so that presses go to the room's handlers instead of straight to CGameMode.
void BuildNetworkArena(GameObject& level) {
  FightStage stage(level);
  CGameMode& match = stage.Match();
  stage.AddSawBlades();
  // With false the slot buttons stay unbound for the loop at the end. A binding to the match would
  // switch the robot in this game without going through the room.
  stage.AddPlayerSquad(false);
  // Both squads must be complete before the lists are crossed over and walked below.
  stage.AddEnemySquad();
  // Both games stand their robots where the host does: the guest's are on the right, so it fights with the other
  // lists, and every robot takes its orders from the room rather than from a computer.
  match.m_PlayerRobotListClient = match.m_EnemyRobotList;
  match.m_EnemyRobotListClient = match.m_PlayerRobotList;
  // Holds pointers, since naming the lists themselves in the braces would copy them.
  for (const auto* side : {&match.m_PlayerRobotList, &match.m_EnemyRobotList}) {
    for (const Ref<RobotCharacter>& robot : *side) robot->m_Movement->m_IsAI = false;
  }
  stage.Finish();
  match.m_WinScreen->m_GameMode = EGameMode::UG;

  auto& rpc = Layout::Load<RPCInput>(level, "battle/OnlineArena");
  rpc.m_PlayerOBJ = level.CreateChild("HostMarker");
  rpc.m_EnemyOBJ = level.CreateChild("GuestMarker");
  rpc.m_StartTimerCountdownText = rpc.Find<Label>("countdown");
  rpc.m_CountdownGroup = rpc.Find("countdownPanel");
  rpc.m_ReadyButton = rpc.Find("ready");
  rpc.m_VoteGroup = rpc.Find("votes");
  rpc.m_VictoryText = rpc.Find("votes/victory");
  rpc.m_DefeatText = rpc.Find("votes/defeat");
  rpc.Find<Button>("ready")->OnClick(&rpc, &RPCInput::RPC_OnPressPlayerReadyToStartButton);
  rpc.m_RestartButton = rpc.Find<Button>("restart");
  rpc.m_BackButton = rpc.Find<Button>("back");
  rpc.m_RestartButton->OnClick(&rpc, &RPCInput::RPC_OnPressPlayerReadyRestartMatchButton);
  rpc.m_BackButton->OnClick(&rpc, &RPCInput::RPC_OnPressPlayerReadyBackMainMenuButton);

  // The fight starts when both are ready, or when the host forces it: never by a tap here.
  GameObject& display = stage.Display();
  display.GetComponent<FightControls>()->m_IsThroughRoom = true;
  display.Find("tapCatcher")->SetActive(false);
  display.Find("tapToStart")->SetActive(false);
  display.Find<TouchArea>("boostUp")->OnPress(&rpc, &RPCInput::RPC_OnPressBoostUpButton);
  display.Find<TouchArea>("boostLeft")->OnPress(&rpc, &RPCInput::RPC_OnPressBoostLeftButton);
  display.Find<TouchArea>("boostRight")->OnPress(&rpc, &RPCInput::RPC_OnPressBoostRightButton);
  // Slots count from 0 in the call and from 1 in the item names: slot 0 binds "slot1/button" and
  // passes 0.
  for (int slot = 0; slot < CGameMode::kSlotCount; ++slot) {
    display.Find<Button>(fmt::format("slot{}/button", slot + 1))
        ->OnClick(&rpc, &RPCInput::RPC_OnPressSwitchRobotButton, slot);
  }
}

}  // namespace clank
