/*
 * Sets up a fight and carries it to its start. Awake clears the lists and subscribes to the
 * events, Start resets the match state, and the event for loaded game data leads through Init to
 * the main menu or to InitFight, which fills the sides as the fight's row asks. TapScreenStartGame
 * then starts the robots in m_ActiveRobots. Fights that field only the chosen take the player's
 * squad out of that list during setup and add the selected robots at the tap. Update runs the
 * match timer and sinks the walls.
 */
#include <algorithm>

#include "battle/camera/CameraMovement.h"
#include "battle/display/SwitchRobotGroup.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/FightEvents.h"
#include "core/fights/FightTypes.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

// A tag team's main robots must be deployed before their partners.
constexpr float kDeployDelay = 0.2f;
constexpr float kPartnerDeployDelay = 0.21f;
constexpr float kUndergroundSawDelay = 30;
constexpr float kSunkenWallY = -10;
constexpr float kWallSinkRate = 2;

void Prepare(RobotCharacter& robot) {
  robot.Node().SetActive(true);
  robot.InitLoadLevelFinished();
}

/// The first slot from `first` on whose robot has a core, or `otherwise`.
int FirstWithCore(const RobotList& robots, int first, int otherwise) {
  // With cores in slots 0 and 2, a search from 1 finds 2. A start past the end skips the loop and
  // gives `otherwise`, so callers may pass the last slot plus one.
  for (int slot = first; slot < std::ssize(robots); ++slot) {
    if (robots[slot]->m_Machine.HasCore()) return slot;
  }
  return otherwise;
}

}  // namespace

// An empty reference is ignored, so callers can pass groups that a level does not have.
void CGameMode::Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

// The blades come as a pair: the left one stands for both, and the right one must be set with it.
// A level without blades gives an empty list, which turns the loops over it into no-ops.
std::vector<Ref<TimeUpSawBlade>> CGameMode::SawBlades() const {
  return m_SawBladeLeft ? std::vector{m_SawBladeLeft, m_SawBladeRight} : std::vector<Ref<TimeUpSawBlade>>{};
}

void CGameMode::AddToRobotList(RobotCharacter& robot, bool isPlayer) {
  m_ActiveRobots.emplace_back(robot);
  (isPlayer ? m_ActiveRobotsPlayer : m_ActiveRobotsEnemy).emplace_back(robot);
}

// The side is read from m_IsPlayer, so that flag must be right before the robot is passed in.
void CGameMode::SetPlayerRobot(RobotCharacter& robot) {
  (robot.m_IsPlayer ? m_PlayerTransform : m_EnemyTransform) = robot.m_Movement->Node();
  (robot.m_IsPlayer ? m_CurrentPlayerRobot : m_CurrentEnemyRobot) = robot;
}

void CGameMode::Awake() {
  for (RobotList* list : {&m_ActiveRobots, &m_ActiveRobotsPlayer, &m_ActiveRobotsEnemy, &m_DestroyedRobots})
    list->clear();
  Show(m_TagTeamStatUI, !CPlayerData::m_IsDisableFightUI);
  for (const auto& group :
       {m_ChampionshipUI, m_ChampionshipStartScreen, m_ChampionshipSkipMatchBtn, m_ChampionshipWinCountInfoGroup}) {
    Show(group, false);
  }

  // The guest drives its own robots through the same lists as the host.
  if (GameInstance::m_IsOnlinePlay && !GameInstance::m_IsServerHost && !m_PlayerRobotListClient.empty()) {
    m_PlayerRobotList = m_PlayerRobotListClient;
    m_EnemyRobotList = m_EnemyRobotListClient;
    // The flags have to follow the exchanged lists, because SetPlayerRobot sorts robots by
    // m_IsPlayer and not by the list they are in.
    for (const auto& robot : m_PlayerRobotList) robot->m_IsPlayer = true;
    for (const auto& robot : m_EnemyRobotList) robot->m_IsPlayer = false;
  }

  ListenWhileEnabled(&CGameMode::CPlayer_OnGameDataFinishLoaded);
  ListenWhileEnabled(&CGameMode::CPlayer_OnFinishHideLoadingScreen);
  ListenWhileEnabled(&CGameMode::CPlayer_OnSawbladeActivated);
}

void CGameMode::Start() {
  ResetGameMode();
  if (!GameInstance::m_IsFinalBoss) return;
  // The normal boss is hidden even where no final boss robot is set. Where there is one, the
  // camera's enemy has to change with it.
  Show(m_NormalBossRobot, false);
  if (m_FinalBossRobot) {
    m_FinalBossRobot->Node().SetActive(true);
    m_Camera->m_Enemy = m_FinalBossRobot->m_Mesh;
  }
}

// The lists for the player's and the enemy's side are left alone, and so is m_IsChangingLevel.
void CGameMode::ResetGameMode() {
  m_MatchTimer = 0;
  m_IsMatchOver = m_MatchStarted = m_FinishLoading = m_HasQuitChampionship = m_SawBladeActivated = false;
  m_ActiveRobots.clear();
  m_DestroyedRobots.clear();
}

void CGameMode::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
  // Any value but 0 replaces the scene index, and it must do so before Init reads it.
  if (m_DebugGameMode != 0) GameInstance::m_CurrentSceneIndex = m_DebugGameMode;
  Init();
}

void CGameMode::CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
  if (m_IsMainMenuScreen) AnnounceInMainMenu();
  if (m_ChampionshipUI) AllowChampionshipStart();
}

void CGameMode::CPlayer_OnSawbladeActivated(const CEventPlayer_SawbladeActivated& evt) {
  m_SawBladeActivated = evt.m_IsActivate;
}

void CGameMode::Init() {
  m_FinishLoading = true;
  // The music follows the scene index, whereas the choice of setup below follows
  // m_IsMainMenuScreen.
  const bool isMenu = GameInstance::m_CurrentSceneIndex == FightType::kMainMenu;
  SoundManager::BlendToMusic(isMenu ? "BGM_MainMenu" : "BGM_FightLoop", 1);
  m_IsMainMenuScreen ? InitMainMenu() : InitFight();
}

void CGameMode::InitFight() {
  for (const auto& group : {m_TagTeamStatUI, m_BoostButtonGroup, m_ChampionshipUI}) Show(group, false);
  Show(m_NormalStatUI, !CPlayerData::m_IsDisableFightUI);
  GameInstance::m_PlayerWinLastRound = GameInstance::m_PlayerLostLastRound = false;
  // An ad's reward would make this game's robots stronger than the other game knows: it waits for a fight of one.
  if (!GameInstance::m_IsOnlinePlay && std::exchange(GameInstance::m_InterstitialRewardPowerup, false)) {
    // The flag is already cleared here, so the reward serves one fight. Online, the && stops
    // before the exchange and the flag stays set.
    for (const auto& robot : m_PlayerRobotList) robot->m_IsRewardBot = true;
  }

  const FightTypeRow& fight = FightTypes::Current();
  if (fight.player == EPlayerSide::BaseSquad) InitPlayerSide(CPlayerData::m_CurrentSelectedMachineIndex);
  if (fight.player == EPlayerSide::UndergroundSquad) InitPlayerSide(CPlayerData::m_CurrentSelectedUGMachineIndex);
  if (fight.enemySquad) InitEnemySide();

  if (fight.partners == EPartners::Lent) InitPartnerFight();
  if (fight.series) InitChampionship();
  // Comes after both sides, since the search for the enemy's partner starts from the slot that
  // InitEnemySide has chosen.
  if (fight.partners == EPartners::OwnSquad) InitUGTagPartners();
  if (!fight.sawBlades) {
    for (const auto& saw : SawBlades()) saw->SetEnabled(false);
  }
}

void CGameMode::InitPlayerSide(int slot) {
  CheckEmptyRobotSwitchButton();
  for (const auto& robot : m_PlayerRobotList) {
    Prepare(*robot);
    // Takes the squad out of the robots that the tap will start; FieldChosenRobots puts the
    // selected ones back. Erasing a robot that is not in the list does nothing.
    if (FightTypes::Current().fieldsOnlyTheChosen) std::erase(m_ActiveRobots, robot);
  }
  // Online, each device works out the other's first robot by the same rule.
  m_CurrentSelectedPlayerRobotIndex = GameInstance::m_IsOnlinePlay ? FirstWithCore(m_PlayerRobotList, 0, 0) : slot;
  StartStep(
      DelaySwitch(&CGameMode::SwitchPlayerRobot, &CGameMode::m_CurrentSelectedPlayerRobotIndex, kDeployDelay, {}));
}

void CGameMode::InitEnemySide() {
  for (const auto& robot : m_EnemyRobotList) Prepare(*robot);
  m_CurrentSelectedEnemyRobotIndex = FirstWithCore(m_EnemyRobotList, 0, 0);
  StartStep(DelaySwitch(&CGameMode::SwitchEnemyRobot, &CGameMode::m_CurrentSelectedEnemyRobotIndex, kDeployDelay, {}));
  // The blades need the enemy's index, so this loop has to follow its choice above. Their player
  // target is set at the tap.
  for (const auto& saw : SawBlades()) {
    saw->m_SawBladeStartTime = kUndergroundSawDelay;
    saw->m_EnemyRobot = SelectedEnemyRobot();
  }
}

void CGameMode::InitUGTagPartners() {
  int& partner = m_CurrentSelectedTagPlayerRobotIndex;
  // The partner is the slot after the chosen one, wrapping from the last to 0, or the one after
  // that if the first has no core. The second candidate is not tested here; FieldChosenRobots
  // leaves a partner without a core out of the fight.
  partner = (CPlayerData::m_CurrentSelectedUGMachineIndex + 1) % kSlotCount;
  if (!m_PlayerRobotList.at(partner)->m_Machine.HasCore()) partner = (partner + 1) % kSlotCount;
  // This search does not wrap. With the first enemy in slot 0 and cores in 0 and 2 it finds 2;
  // with no core further on it falls back to slot 0.
  m_CurrentSelectedTagEnemyRobotIndex = FirstWithCore(m_EnemyRobotList, m_CurrentSelectedEnemyRobotIndex + 1, 0);

  StartStep(DelaySwitch(&CGameMode::SwitchPlayerRobot, &CGameMode::m_CurrentSelectedTagPlayerRobotIndex,
                        kPartnerDeployDelay, {}));
  StartStep(DelaySwitch(&CGameMode::SwitchEnemyRobot, &CGameMode::m_CurrentSelectedTagEnemyRobotIndex,
                        kPartnerDeployDelay, {}));
  for (const auto& saw : SawBlades()) saw->m_EnemyRobotTag = m_EnemyRobotList.at(m_CurrentSelectedTagEnemyRobotIndex);
  EnterTagTeamMode();
}

// The partners are two fixed robots of the level rather than slots of a squad, so no index is
// chosen for them.
void CGameMode::InitPartnerFight() {
  Prepare(*m_TagTeamRobotPlayer);
  Prepare(*m_TagTeamRobotEnemy);
  EnterTagTeamMode();
}

void CGameMode::EnterTagTeamMode() const {
  m_Camera->SetTagTeamMode();
  for (const auto& saw : SawBlades()) saw->SetTagTeamMode();
  Show(m_TagTeamStatUI, !CPlayerData::m_IsDisableFightUI);
  // InitFight has shown the normal display by now, so it is hidden here to leave the tag team's in
  // its place.
  Show(m_NormalStatUI, false);
}

void CGameMode::CheckEmptyRobotSwitchButton() const {
  if (CPlayerData::m_CurrentGameMode == EGameMode::MASTERY) return;
  // The underground machines follow the base ones in kMachines, so underground slot 1 is entry
  // kSlotCount + 1.
  const int first = CPlayerData::m_CurrentGameMode == EGameMode::UG ? kSlotCount : 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto& button = m_SwitchRobotGroup[slot];
    if (!button) continue;
    const MachineStruct& machine = *CPlayerData::kMachines[first + slot];
    machine.HasCore() ? button->ShowRobot(machine) : button->SetCurrentDestroyed(true);
  }
}

void CGameMode::TapScreenStartGame() {
  // Before the robots are built there is nobody to start.
  if (m_HasQuitChampionship || !m_CanStartMatch || !m_FinishLoading || m_MatchStarted) return;
  Show(m_TapRaycastWholeScreen, false);
  Show(m_TapToStartScreen, false);
  const FightTypeRow& fight = FightTypes::Current();
  // Must come before the loop over m_ActiveRobots, or the chosen robots would not be started.
  fight.fieldsOnlyTheChosen ? FieldChosenRobots() : CheckEmptyRobotSwitchButton();
  if (fight.series) StartChampionshipMatch();

  // From here a second tap is turned away by the check at the top, and Update begins to count the
  // match time.
  m_MatchStarted = true;
  for (const auto& robot : m_ActiveRobots) robot->StartMatch();
  for (const auto& saw : SawBlades()) {
    // Taken at the tap and not during setup, so the blades get the robot that is selected when the
    // match starts.
    saw->m_PlayerRobot = SelectedPlayerRobot();
    if (IsTagTeamMode()) saw->m_PlayerRobotTag = m_PlayerRobotList.at(m_CurrentSelectedTagPlayerRobotIndex);
    saw->SetStartMatch();
  }

  Show(m_BoostButtonGroup, !CPlayerData::m_IsEnableAutoFight);
  for (const auto& name : m_HeadTopNameList) Show(name, false);
  for (const auto& button : m_ManualModeButtonList) Show(button, CPlayerData::m_IsManualControlMode);
}

void CGameMode::FieldChosenRobots() {
  m_ActiveRobots.emplace_back(SelectedPlayerRobot());
  // Equal indices would put the same robot into the list twice.
  if (IsTagTeamMode() && m_CurrentSelectedTagPlayerRobotIndex != m_CurrentSelectedPlayerRobotIndex) {
    const Ref<RobotCharacter> partner = m_PlayerRobotList.at(m_CurrentSelectedTagPlayerRobotIndex);
    partner->m_Movement->m_IsAI = true;
    // An empty slot that stayed among the living would be taken for the winner.
    if (partner->m_Machine.HasCore()) m_ActiveRobots.push_back(partner);
  }
  for (const auto& button : m_SwitchRobotGroup) {
    if (button) button->Node().SetActive(false);
  }
}

void CGameMode::Update() {
  if ((m_IsMatchOver || m_SawBladeActivated) && m_WallL && m_WallR) {
    // Each frame covers a share of the remaining way, so the walls slow down as they sink. With a
    // frame time of 0.02 the share is 0.04: a wall at 0 goes to -0.4 and then to -0.784. The left
    // wall's height is used for both, which keeps them level.
    const float height = Lerp(m_WallL->Position().y, kSunkenWallY, kWallSinkRate * Time::kDeltaTime);
    for (const auto& wall : {m_WallL, m_WallR}) wall->SetPosition({wall->Position().x, height, wall->Position().z});
  }
  // Counts only between the tap and the end of the match; WinAchievementCheck compares the result
  // with kUltimateWinTime.
  if (m_MatchStarted && !m_IsMatchOver) m_MatchTimer += Time::kDeltaTime;
}

}  // namespace clank
