// What lies round the garage: its robot bar, paint shop and collection book, the pilot's skills, and new parts'
// arrival.

#include "battle/menu/MainScreenCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "garage/collection/PartUnlockedScreen.h"
#include "garage/collection/UnlockedPartsScreen.h"
#include "garage/names/RobotRenameUI.h"
#include "garage/paint/ColorSliderScreen.h"
#include "garage/reveal/ItemGainedUIScreen.h"
#include "garage/robots/MachineSwitchUI.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/skills/PilotSkill_UI_Screen.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

// Switches a garage button on and returns it for binding, so that a button is shown where
// something is set up to answer it.
Button& Offer(const InventoryMainUI& garage, std::string_view name) {
  Button& button = *garage.Find<Button>(name);
  button.Node().SetActive(true);
  return button;
}

// Copies the game mode, rig and turntable control from the garage, so the garage must have them
// set by now. Each garage gets its own bar, which therefore changes only that mode's robot.
void AddRobotBar(const InventoryMainUI& garage) {
  auto& selector = Layout::Load<MachineSwitchUI>(*garage.Find("robotBar"), "garage/workshop/RobotBar");
  selector.m_GameMode = garage.m_InventoryGameMode;
  selector.m_RobotRig = garage.m_RobotRigSetup;
  selector.m_RobotDisplayRotate = garage.m_RobotDisplayRotate;
  selector.Node().AddComponent<RobotRenameUI>(garage.m_InventoryGameMode);
}

// One paint screen serves both modes, so it is given both robots and both garages.
void AddPaintShop(StartLevel& start) {
  auto& paint = Layout::Load<ColorSliderScreen>(start.root, "garage/workshop/ColorSliderScreen");
  paint.m_Robot = start.base.robot.rig;
  paint.m_UGRobot = start.underground.robot.rig;
  paint.m_InventoryScreen = start.base.garage;
  paint.m_UGInventoryScreen = start.underground.garage;
  paint.m_MainCamera = start.hangars.camera->Node().GetComponent<MainScreenCamera>();
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.garage->m_ColorSliderScreen = paint;
    // The press goes to the garage, not to the paint screen, so the garage needs the link set just
    // above.
    Offer(*mode.garage, "paint").OnClick(mode.garage, &InventoryMainUI::OpenCustomizeScreen);
  }
}

void AddPilotSkills(StartLevel& start) {
  auto& skills = Layout::Load<PilotSkill_UI_Screen>(start.root, "garage/skills/PilotSkillScreen");
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Offer("pilotSkills").OnClick(&skills, &PilotSkill_UI_Screen::OpenScreen);
    // The order is base, then underground, as in the loop.
    skills.m_UpgradeIndicators.push_back(mode.menu->Find("skillPoints"));
  }
}

}  // namespace

// Needs the menus and garages of both modes in start, so it has to run after AddMainMenus and
// AddGarages.
void AddWorkshop(StartLevel& start) {
  auto& book = Layout::Load<UnlockedPartsScreen>(start.root, "garage/collection/UnlockedPartsScreen");
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    AddRobotBar(*mode.garage);
    Offer(*mode.garage, "book").OnClick(&book, &UnlockedPartsScreen::OpenScreen);
  }
  AddPaintShop(start);
  AddPilotSkills(start);
  // Nothing is bound here, but the tutorial later finds this screen by name under the root.
  Layout::Load<ItemGainedUIScreen>(start.root, "garage/reveal/ItemGainedUIScreen");
  Layout::Load<PartUnlockedScreen>(start.root, "garage/collection/PartUnlockedScreen");
}

}  // namespace clank
