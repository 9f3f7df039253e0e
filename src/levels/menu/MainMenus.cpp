// Both main menus with their robots, the balances, and the prompts that belong to them.

#include "battle/display/PointPopupDisplay.h"
#include "battle/match/CGameMode.h"
#include "battle/menu/MainScreenCamera.h"
#include "battle/menu/RotateAutoLerpBack.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/fights/FightTypes.h"
#include "economy/currency/LerpCoinGemText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/menu/NoCoreScreen.h"
#include "frontend/menu/OpenLevel.h"
#include "frontend/menu/QuitScreen.h"
#include "frontend/widgets/Motions.h"
#include "frontend/widgets/TextUpdate.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

// Builds both main menus with their display robots, the controller that switches between them, the
// balance bar and a few prompts. AddMainMenus fills start.base and start.underground first,
// because AddController reads both, along with the hangars and the camera that `start` must
// already hold. The base menu and its robot start active, the underground pair inactive. Each row
// here pairs a label of the menu with the kind of text that its TextUpdate is given.
constexpr std::pair<const char*, ETextType> kMenuLabels[] = {{"pilotName", ETextType::PlayerName},
                                                             {"robotName", ETextType::PlayerRobotName},
                                                             {"health", ETextType::HP},
                                                             {"attack", ETextType::AtkPower}};

// The level is looked up from the fight type, so the two values given to OpenLevel come from the
// same entry.
void OfferFight(MainMenuMasterUI& menu, std::string_view entry, int fightType) {
  menu.Offer(entry).Node().AddComponent<OpenLevel>(FightTypes::Of(fightType).level, fightType);
}

// Both modes load one layout and differ by the "underground" property, the name and the game mode.
// The returned Mode holds only the menu and the robot; its garage stays empty until AddGarage sets
// it.
StartLevel::Mode AddMode(GameObject& level, EGameMode mode) {
  const bool isUnderground = mode == EGameMode::UG;
  auto& menu = Layout::Load<MainMenuMasterUI>(level, "frontend/menu/MainMenu", {{"underground", isUnderground}});
  if (isUnderground) menu.Node().SetName("UGMainMenu");
  menu.m_GameMode = mode;
  for (const auto& [label, type] : kMenuLabels) menu.Find(label)->AddComponent<TextUpdate>(type);
  OfferFight(menu, "testingGround", FightType::kTestingGround);

  const RobotModel robot = BuildPlayerDisplayRobot(level, mode);
  robot.root->SetLocalRotation(Euler(0, Hangars::kRobotYaw, 0));
  // Goes with the menu that AddMainMenus switches off: of the two robots only the base one starts
  // active.
  robot.root->SetActive(!isUnderground);
  robot.root->AddComponent<RotateAutoLerpBack>();
  return {menu, robot};
}

// Names every link that is known at this point. The inventoryGroup is left at its default and is
// filled in by AddGarage, once there is a garage.
CGameMode::MenuSet MenuSetOf(const StartLevel::Mode& mode, Ref<GameObject> hangar) {
  return {.menuGroup = mode.menu->Node(), .background = hangar, .menu = mode.menu, .robot = mode.robot.rig};
}

void AddController(StartLevel& start) {
  CGameMode& controller = start.root.CreateChild("GameMode").AddComponent<CGameMode>();
  controller.m_IsMainMenuScreen = true;
  // The sets are built from the modes as they are now, so both menus, both robots and the hangars
  // have to be in place before this.
  controller.m_BaseMenu = MenuSetOf(start.base, start.hangars.base);
  controller.m_UGMenu = MenuSetOf(start.underground, start.hangars.underground);
  start.hangars.camera->Node().AddComponent<MainScreenCamera>();
  start.hangars.camera->Node().AddComponent<LerpToPosition>();
  // It opens the menu before the menu hears that the data are in, so the menu's own set-up has the last word.
  controller.Node().SetSiblingIndex(0);

  Button& goDown = start.base.menu->Offer("switchMode");
  Button& goUp = start.underground.menu->Offer("switchMode");
  controller.m_UGButton = goDown.Node();
  goDown.OnClick(&controller, &CGameMode::SetUGGameMode);
  goUp.OnClick(&controller, &CGameMode::SetBaseGameMode);
  // A second handler on each button, beside the change of mode bound above. The loop goes over
  // pointers so that the buttons themselves are used, not copies.
  for (Button* button : {&goDown, &goUp}) button->OnClick(&controller, CGameMode::PlayChangeGameModeButtonSFX);
}

void AddBalances(GameObject& level) {
  const GameObject& bar = Layout::Load(level, "frontend/menu/BalanceBar");
  bar.Find("coins")->AddComponent<LerpCoinGemText>(ETextType::Coin);
  bar.Find("gems")->AddComponent<LerpCoinGemText>(ETextType::Gem);
}

}  // namespace

// Must run before AddGarages, which needs the two modes, the controller's node and the
// noCoreButton that are set up here.
void AddMainMenus(StartLevel& start) {
  start.base = AddMode(start.root, EGameMode::BASE);
  start.underground = AddMode(start.root, EGameMode::UG);
  start.underground.menu->Node().SetActive(false);

  AddController(start);
  AddBalances(start.root);
  Layout::Load<PointPopupDisplay>(start.root, "battle/PointPopup");
  // Only the confirm button is kept from this screen, as AddGarages later ties it to the garage of
  // the current mode.
  start.noCoreButton = Layout::Load<NoCoreScreen>(start.root, "frontend/menu/NoCoreScreen").Find<Button>("confirm");
  Layout::Load<QuitScreen>(start.root, "frontend/menu/QuitScreen").Node().AddComponent<CloseApp>();
}

}  // namespace clank
