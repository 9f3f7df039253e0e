// Both garages, and the pop-ups that they share.

#include "battle/match/CGameMode.h"
#include "battle/menu/RotateAutoLerpBack.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/fights/FightTypes.h"
#include "core/profile/CPlayerData.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/menu/OpenLevel.h"
#include "garage/info/AllPartInfoUI_Screen.h"
#include "garage/info/PartInfoScreen.h"
#include "garage/info/TapToBuildUI.h"
#include "garage/screen/InventoryMainUI.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

// Builds a garage for each mode, then one part screen and one overview that both share. AddGarage
// stores its garage in the Mode and completes the controller's menu set, so the menus, robots and
// the "GameMode" node must exist first. The shared screens come after both garages because they
// take labels from each. EnterGarage leads from menu to garage, and m_OnLeft leads back. In this
// table an arm or a leg has two rows, one bone for each side.
constexpr std::pair<EPartSlot, const char*> kEquipEffectBones[] = {
    {EPartSlot::Head, "Head"},
    {EPartSlot::Core, "Chest"},
    {EPartSlot::Arm, "ElbowL"},
    {EPartSlot::Arm, "ElbowR"},
    {EPartSlot::Leg, "FootL"},
    {EPartSlot::Leg, "FootR"},
    {EPartSlot::LWeapon, "WristL"},
    {EPartSlot::RWeapon, "WristR"},
    {EPartSlot::LShoulderWeapon, "ShoulderL"},
    {EPartSlot::RShoulderWeapon, "ShoulderR"},
};

// Closes the menu before the garage opens. It reaches both through the Mode, so mode.garage must
// be set by the time it runs.
void EnterGarage(const StartLevel::Mode& mode) {
  mode.menu->CloseScreen();
  mode.garage->OpenScreen();
}

void AddEquipEffects(InventoryMainUI& garage, const GameObject& robot) {
  for (const auto& [slot, bone] : kEquipEffectBones) {
    GameObject& effect = ParticleEffect::Instantiate(*robot.Find(bone), "partEquipped");
    // Kept inactive, so that building the garage does not show the effect.
    effect.SetActive(false);
    // Arm and Leg come up twice in the table, so two effects are added under the same slot, such
    // as "FootL" and "FootR" under Leg.
    garage.m_EquipVFX.emplace(slot, effect.GetComponent<ParticleEffect>());
  }
}

void AddGarage(GameObject& level, StartLevel::Mode& mode, CGameMode::MenuSet& menuSet) {
  auto& garage = Layout::Load<InventoryMainUI>(level, "garage/screen/GarageScreen");
  // Set before the mode is handed to the clicks below, because EnterGarage finds the garage
  // through it.
  mode.garage = garage;
  garage.m_InventoryGameMode = mode.menu->m_GameMode;
  garage.Node().SetName(garage.m_InventoryGameMode == EGameMode::UG ? "UGGarage" : "Garage");
  garage.m_RobotRigSetup = mode.robot.rig;
  garage.m_RobotAnimator = mode.robot.animator;
  garage.m_RobotDisplayRotate = mode.robot.root->GetComponent<RotateAutoLerpBack>();
  AddEquipEffects(garage, *mode.robot.root);
  // The set is a reference to the controller's own, so this fills in the one group that MenuSetOf
  // leaves out.
  menuSet.inventoryGroup = garage.Find("screenGroup");
  const int testRun = FightType::kTestingGround;
  garage.Find("testRun")->AddComponent<OpenLevel>(FightTypes::Of(testRun).level, testRun);

  garage.m_OnLeft.Add(mode.menu, &MainMenuMasterUI::OpenScreen);
  mode.menu->Offer("garage").OnClick(&garage, EnterGarage, mode);
  GameObject& hint = Layout::Load(*mode.menu->Find("screenGroup"), "garage/screen/TapToBuild");
  hint.AddComponent<TapToBuildUI>(*hint.Find("tapToBuild"));
  hint.Find<Button>("tapToBuild")->OnClick(&garage, EnterGarage, mode);
}

std::vector<Ref<Label>> TotalsOf(const InventoryMainUI& garage) {
  return garage.Find("totals")->GetComponentsInChildren<Label>();
}

}  // namespace

void AddGarages(StartLevel& start) {
  const Ref<CGameMode> controller = start.root.Find<CGameMode>("GameMode");
  AddGarage(start.root, start.base, controller->m_BaseMenu);
  AddGarage(start.root, start.underground, controller->m_UGMenu);

  auto& partInfo = Layout::Load<PartInfoScreen>(start.root, "garage/screen/PartInfoScreen");
  auto& overview = Layout::Load<AllPartInfoUI_Screen>(start.root, "garage/screen/AllPartInfoUI_Screen");
  overview.m_FollowParentUI = TotalsOf(*start.base.garage);
  overview.m_FollowUGParentUI = TotalsOf(*start.underground.garage);
  // The braces copy both modes, which works only after AddGarage has put the garages into them;
  // earlier copies would hold empty references.
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.garage->m_PartInfoScreen = partInfo;
    mode.garage->Find<Button>("overview")->OnClick(&overview, &AllPartInfoUI_Screen::OpenScreen);
    // Both garages listen to the same button, so each handler first compares its own mode with the
    // current one. With UG current, the base handler does nothing and the underground one closes
    // its menu and opens its garage. Without the test, one press would open both.
    start.noCoreButton->OnClick(mode.garage, [mode] {
      if (mode.menu->m_GameMode == CPlayerData::m_CurrentGameMode) EnterGarage(mode);
    });
  }
}

}  // namespace clank
