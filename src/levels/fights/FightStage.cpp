/*
 * Assembles a fight in stages around one CGameMode, which holds the links to nearly everything
 * made here. The constructor lays down the managers, the match, the arena and the display, and
 * connects them. The Add methods then create robots, bind them to the display's items by path, and
 * enter them in the match's lists. Finish comes last, because it reads the first robot of both
 * lists. Item paths are put together from the fight type and the team, so the fight type must be
 * settled before the stage is made and stay the same until it is done.
 */
#include "levels/fights/FightStage.h"

#include "battle/camera/CameraMovement.h"
#include "battle/camera/CameraShake.h"
#include "battle/display/BackgroundManager.h"
#include "battle/display/BoosterButtonUI.h"
#include "battle/display/FightControls.h"
#include "battle/display/HPBar.h"
#include "battle/display/PointPopupDisplay.h"
#include "battle/display/SwitchRobotGroup.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/fights/FightTypes.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"
#include "engine/scene/EveryFrameDrawn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/widgets/TextUpdate.h"
#include "levels/common/Curtain.h"
#include "levels/common/Managers.h"
#include "modes/results/EndScreens.h"
#include "modes/results/UGEndScreenUI.h"
#include "modes/underground/UGRankingUI.h"

namespace clank {
namespace {

constexpr float kFireworksHeight = 4.5f;
constexpr float kFireworksDepth = 3;

// Runs inside the constructor's initialiser list, which puts the managers ahead of the match and
// of all else in the level. The match becomes a direct child of the level, and AddRaidBoss counts
// on that to find the level again.
CGameMode& AddMatch(GameObject& level) {
  AddManagers(level);
  return level.CreateChild("Match").AddComponent<CGameMode>();
}

/// The part of the display that shows this fight's robots.
std::string Stats() {
  // The trailing slash lets callers append the side: team 0 gives "tagStats/player" in a fight
  // with partners and "normalStats/player" in one without.
  return FightTypes::Current().partners != EPartners::None ? "tagStats/" : "normalStats/";
}

std::string StatusOf(int team) {
  return team == 0 ? "player" : "enemy";
}

TimeUpSawBlade& AddSawBlade(const ArenaSide& side) {
  TimeUpSawBlade& saw = side.sawBlade->AddComponent<TimeUpSawBlade>();
  saw.m_HitFX = side.hitFX;
  saw.m_Wall = side.wall;
  return saw;
}

}  // namespace

// Members are initialised in the order of their declaration, so the match exists before the arena
// and the display are built. The body may then use all four.
FightStage::FightStage(GameObject& level)
    : m_Level(level),
      m_Match(AddMatch(level)),
      m_Arena(Arena::Build(level)),
      m_Display(Layout::Load<FightControls>(level, "battle/FightDisplay").Node()) {
  m_Match.m_Camera = m_Arena.camera->Node().AddComponent<CameraMovement>();
  m_Arena.camera->Node().AddComponent<CameraShake>();
  m_Match.m_WallL = m_Arena.left.wall;
  m_Match.m_WallR = m_Arena.right.wall;
  m_Match.m_WallCollisionL = m_Arena.left.wallCollision;
  m_Match.m_WallCollisionR = m_Arena.right.wallCollision;
  AddBackgrounds();
  ConnectDisplay();
}

// Each entry is a pair of the lit object and its dark counterpart, so the two must keep that
// order.
void FightStage::AddBackgrounds() {
  const Arena& arena = m_Arena;
  BackgroundManager& manager = m_Level.CreateChild("Backgrounds").AddComponent<BackgroundManager>();
  manager.m_Backgrounds = {{{arena.training, arena.trainingDark},
                            {arena.normal, arena.normalDark},
                            {arena.championship, arena.championshipDark},
                            {arena.ugFightClubLight, arena.ugFightClubDark},
                            {arena.ugLeagueLight, arena.ugLeagueDark}}};
  manager.m_BaseFittings.push_back({arena.sunlight, arena.darklight});
  manager.m_UGFittings.push_back({arena.ugSunlight, arena.ugDarklight});
  // Together with the sunlight pair above, each fittings list ends with three entries: light, left
  // saw, right saw.
  for (const ArenaSide& side : {arena.left, arena.right}) {
    manager.m_BaseFittings.push_back({side.buzzsaw, side.darkBuzzsaw});
    manager.m_UGFittings.push_back({side.ugBuzzsaw, side.ugDarkBuzzsaw});
  }
}

// Gets the item's HPBar or adds one. ConnectDisplay and AddFighter can ask for the same path, as
// with "tagStats/player/hp" in a tag fight, and both must get the one component; a second on the
// same item would leave the match and the robot holding different bars.
Ref<HPBar> FightStage::Bar(std::string_view path) const {
  GameObject& item = *m_Display.Find(path);
  const Ref<HPBar> bar = item.GetComponent<HPBar>();
  return bar ? bar : item.AddComponent<HPBar>();
}

// Hands the match its display items before there are any robots. The tag team bars are connected
// in all fights, whether or not partners follow, while the bars under normalStats are made later,
// when AddFighter asks for them.
void FightStage::ConnectDisplay() {
  m_Match.m_NormalStatUI = m_Display.Find("normalStats");
  m_Match.m_TagTeamStatUI = m_Display.Find("tagStats");
  m_Match.m_PlayerHPBar = Bar("tagStats/player/hp");
  m_Match.m_PlayerBoosterBar = Bar("tagStats/player/booster");
  m_Match.m_TagTeamPlayerHPBar = Bar("tagStats/playerPartner/hp");
  m_Match.m_TagTeamPlayerBoosterBar = Bar("tagStats/playerPartner/booster");
  m_Match.m_TagTeamEnemyHPBar = Bar("tagStats/enemyPartner/hp");
  m_Match.m_TagTeamEnemyBoosterBar = Bar("tagStats/enemyPartner/booster");

  m_Match.m_TapRaycastWholeScreen = m_Display.Find("tapCatcher");
  m_Match.m_TapToStartScreen = m_Display.Find("tapToStart");
  // Set in the constructor, so AddCurrentRobot can count on it when it hides the slots.
  m_Match.m_SwitchRobotBtnGrp = m_Display.Find("slots");
  m_Match.m_PickNextRobotHint = m_Display.Find("pickNextRobot");
  m_Match.m_BoostButtonGroup = m_Display.Find("boostButtons");
  m_Match.m_ManualModeButtonList = {m_Display.Find("switchChip"), m_Display.Find("attack")};
  for (const char* button : {"boostLeft", "boostRight", "boostUp"})
    m_Display.Find(button)->AddComponent<BoosterButtonUI>();
  m_Display.Find("chipNumber")->AddComponent<TextUpdate>(ETextType::CurrentChipIndex);
}

// Without this call both links stay null. AddOpponent allows for that, but AddPartners in the base
// arena does not.
void FightStage::AddSawBlades() {
  m_Match.m_SawBladeLeft = AddSawBlade(m_Arena.left);
  m_Match.m_SawBladeRight = AddSawBlade(m_Arena.right);
}

void FightStage::AddChampionshipDisplay() {
  const GameObject& display = Layout::Load(m_Level, "battle/ChampionshipDisplay");
  m_Match.m_ChampionshipUI = display.Find("championship");
  m_Match.m_ChampionshipWinDisplayGroup = display.Find("winDisplay");
  m_Match.m_ChampionshipWinCountText = display.Find<Label>("winCount");
  m_Match.m_ChampionshipStartScreen = display.Find("startScreen");
  m_Match.m_ChampionshipMatchCountGroup = display.Find("matchCountGroup");
  m_Match.m_ChampionshipMatchText = display.Find<Label>("matchCount");
  m_Match.m_ChampionshipWinCountInfoGroup = display.Find("winCountInfo");
  m_Match.m_ChampionshipBtmDescriptionGroup = display.Find("bottomDescription");
  m_Match.m_ChampionshipInstantPromoDescriptionText = display.Find<Label>("promotionRule");
  m_Match.m_ChampionshipEndMatchBtn = display.Find<Button>("endSeries");
  m_Match.m_ChampionshipSkipMatchBtn = display.Find("skipMatch");
  m_Match.m_DominationScreen = display.Find("domination");
  m_Match.m_ChampionshipEndMatchBtn->OnClick(&m_Match, &CGameMode::OnPressChampionshipEndButton);
  display.Find<Button>("skipMatch")->OnClick(&m_Match, &CGameMode::OnPressChampionshipSkipButton);

  // The layout that other fights load as a VerdictBanner, here run by a different component.
  m_Match.m_ChampWinScreen = Layout::Load<ChampionshipWinScreenUI>(m_Level, "battle/ResultBanner");
  m_Match.m_ChampionshipEndWinStreakScreen =
      Layout::Load<ChampionshipWinStreakScreenUI>(m_Level, "modes/championship/SeriesEndScreen");
}

// Builds the body, then binds it to the items of its side. Two fighters of one team end up with
// the same bars and label, which suits a squad whose robots are inactive until they are deployed.
// The caller decides on the robot's list and whether it starts active.
Fighter FightStage::AddFighter(std::string name, const FighterSetup& setup) {
  const Fighter fighter = BuildFighter(m_Level, std::move(name), setup);
  RobotCharacter& robot = fighter.character;
  const std::string status = Stats() + StatusOf(setup.team);
  robot.m_HPBar = Bar(status + "/hp");
  robot.m_BoosterBar = Bar(status + "/booster");
  robot.m_NameTextTop = m_Display.Find<Label>(status + "/owner");
  // The label of the partner's owner, such as "tagStats/playerPartner/owner" for team 0.
  if (CGameMode::IsTagTeamMode()) robot.m_NameTextTopTag = m_Display.Find<Label>(status + "Partner/owner");
  // Each fighter adds its overhead name here, including partners and a final boss that are in no
  // robot list.
  m_Match.m_HeadTopNameList.emplace_back(robot.m_NameText->Node());
  return fighter;
}

// The assignment replaces the whole list, so this is a choice instead of AddPlayerSquad and not an
// addition to it.
void FightStage::AddCurrentRobot() {
  m_Match.m_PlayerRobotList = {AddFighter("Player", {.isPlayer = true, .team = 0}).character};
  m_Match.m_SwitchRobotBtnGrp->SetActive(false);
}

void FightStage::AddPlayerSquad(bool switchesHere) {
  for (int slot = 0; slot < CGameMode::kSlotCount; ++slot) {
    // The slot is 0-based and the machine index 1-based: slot 0 becomes "Player1" with machine 1
    // and the item "slot1". Robots are appended in slot order, so a slot is also the robot's index
    // in the list.
    const FighterSetup setup{.isPlayer = true, .team = 0, .machineIndex = slot + 1};
    RobotCharacter& robot = AddFighter(fmt::format("Player{}", slot + 1), setup).character;
    robot.Node().SetActive(false);
    m_Match.m_PlayerRobotList.emplace_back(robot);

    GameObject& button = *m_Display.Find(fmt::format("slot{}", slot + 1));
    m_Match.m_SwitchRobotGroup[slot] = button.AddComponent<SwitchRobotGroup>();
    if (switchesHere)
      button.Find<Button>("button")->OnClick(&m_Match, &CGameMode::OnPressSwitchPlayerRobotButton, slot);
  }
}

Fighter FightStage::AddOpponent() {
  const Fighter opponent = AddFighter("Enemy", {});
  m_Match.m_EnemyRobotList = {opponent.character};
  // Without saw blades there is nothing to link. Blades added after this call would miss the
  // opponent, which is why they go first. One check does for both, as AddSawBlades sets them
  // together.
  if (m_Match.m_SawBladeLeft) {
    m_Match.m_SawBladeLeft->m_EnemyRobot = m_Match.m_SawBladeRight->m_EnemyRobot = opponent.character;
  }
  return opponent;
}

// Like the player's squad, these robots start inactive and are listed in the order of their
// machine numbers. The league's end screen comes with them, so a level that calls this needs no
// separate step for it.
void FightStage::AddEnemySquad() {
  for (int number = 1; number <= CGameMode::kSlotCount; ++number) {
    RobotCharacter& robot = AddFighter(fmt::format("Enemy{}", number), {.machineIndex = number}).character;
    robot.Node().SetActive(false);
    m_Match.m_EnemyRobotList.emplace_back(robot);
  }
  AddUGEndScreen();
}

// The league's result: its rank widget, and fireworks high over the middle of the arena for a win.
void FightStage::AddUGEndScreen() {
  auto& screen = Layout::Load<UGEndScreenUI>(m_Level, "modes/underground/UGEndScreen");
  // The rank widget is a layout of its own, loaded into a slot of the end screen and so shown or
  // hidden with it.
  screen.m_RankingUI = Layout::Load<UGRankingUI>(*screen.Find("rankSlot"), "modes/underground/UGRankWidget");
  screen.m_WinButton = screen.Find("winButtons");
  screen.m_LoseButton = screen.Find("loseButtons");
  GameObject& fireworks = ParticleEffect::Instantiate(m_Level, "undergroundFireworks");
  fireworks.SetPosition({0, kFireworksHeight, kFireworksDepth});
  screen.m_FireworkVFXGrp = fireworks;
  m_Match.m_UGEndScreen = screen;
}

// AddFighter first binds the robot to the main items of its side, and the lines at the end replace
// those with the partner's own. For team 1 in a tag fight the health bar moves from
// "tagStats/enemy/hp" to "tagStats/enemyPartner/hp".
RobotCharacter& FightStage::AddPartner(std::string name, int team) {
  RobotCharacter& robot = AddFighter(std::move(name), {.team = team}).character;
  robot.Node().SetActive(false);
  // Multiplying x by -1 mirrors the shared start place for team 0, so the two partners stand on
  // opposite sides of the middle.
  robot.Node().SetPosition(RobotCharacter::kTagTeamStartPlace * Vec3(team == 0 ? -1 : 1, 1, 1));
  const std::string status = Stats() + StatusOf(team) + "Partner";
  robot.m_HPBar = Bar(status + "/hp");
  robot.m_BoosterBar = Bar(status + "/booster");
  robot.m_NameTextTop = m_Display.Find<Label>(status + "/owner");
  return robot;
}

// Takes the front of both robot lists without a check, so at least one robot a side must have been
// added. The win screen is made here too, and code that sets its mode has to wait until after this
// call.
void FightStage::Finish() {
  m_Match.m_Camera->m_Player = m_Match.m_PlayerRobotList.front()->m_Mesh;
  m_Match.m_Camera->m_Enemy = m_Match.m_EnemyRobotList.front()->m_Mesh;
  m_Match.m_WinScreen = Layout::Load<WinScreenUI>(m_Level, "modes/quickfight/QuickFightEndScreen");
  Layout::Load<PointPopupDisplay>(m_Level, "battle/PointPopup");
  AddCurtain(m_Level);
  m_Level.AddComponent<EveryFrameDrawn>();  // The fight is watched with the hands off.
}

}  // namespace clank
