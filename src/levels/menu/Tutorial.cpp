// The first-run tutorial over the base menu and its garage: its hints, what each leaves open, and the controls of the
// menu and the garage that move it on.

#include <string>

#include "economy/shop/Shop_UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiElement.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "frontend/tutorial/TutorialGroup.h"
#include "frontend/tutorial/TutorialManager.h"
#include "garage/screen/InventoryMainUI.h"
#include "levels/menu/StartLevel.h"
#include "modes/championship/ChampionshipScreen_UI.h"

namespace clank {
namespace {

// Keeps the garage's buttons for the hints and makes the presses that matter report to the
// tutorial. The garage must be fully built, since each button is looked up by name and used at
// once.
void BindGarage(TutorialManager& tutorial, InventoryMainUI& garage, MainMenuMasterUI& menu) {
  tutorial.m_HeadButton = garage.Find<Button>("tabHead");
  tutorial.m_CoreButton = garage.Find<Button>("tabCore");
  tutorial.m_ArmButton = garage.Find<Button>("tabArm");
  tutorial.m_LegButton = garage.Find<Button>("tabLeg");
  tutorial.m_WeaponButton = garage.Find<Button>("tabWeapon");
  tutorial.m_ChipButton = garage.Find<Button>("tabChip");
  tutorial.m_BackToMainMenuButton = garage.Find<Button>("back");
  tutorial.m_SortButton = garage.Find<Button>("sort");
  tutorial.m_TestRunButton = garage.Find<Button>("testRun");
  tutorial.m_ChipSlotImage = garage.Find("slotChip");

  tutorial.m_CoreButton->OnClick(&tutorial, &TutorialManager::GoToCoreScreen);
  // Head, arm and leg are one step of the tutorial, so their three tabs share a handler, while
  // core, weapon and chip have one each.
  for (const auto& tab : {tutorial.m_HeadButton, tutorial.m_ArmButton, tutorial.m_LegButton}) {
    tab->OnClick(&tutorial, &TutorialManager::GoToHeadArmLegScreen);
  }
  tutorial.m_WeaponButton->OnClick(&tutorial, &TutorialManager::GoToWeaponScreen);
  tutorial.m_ChipButton->OnClick(&tutorial, &TutorialManager::GoToChipScreen);
  // The test run leaves for its level only after the step is saved, and so does the way back.
  tutorial.m_TestRunButton->OnClick(&tutorial, &TutorialManager::ExitInventoryScreen);
  // The back button gets no handler of its own here. Leaving is heard through the garage's
  // m_OnLeft, and ends in the same function as the test run.
  garage.m_OnLeft.Add(&tutorial, &TutorialManager::ExitInventoryScreen);
  // This button lies on the menu, not in the garage, which is why the menu is passed in as well.
  menu.Find<Button>("garage")->OnClick(&tutorial, &TutorialManager::GoToInventoryScreen);
}

// Hands over the menu and the parts of it that the tutorial controls. Of these only the shop
// button gets a handler here; the menu's garage button is bound in BindGarage.
void BindMenu(TutorialManager& tutorial, MainMenuMasterUI& menu) {
  tutorial.m_MainMenuUI = menu;
  tutorial.m_ShopButton = menu.Find("shop");
  menu.Find<Button>("shop")->OnClick(&tutorial, &TutorialManager::GoToShop);
  tutorial.m_TagTeamButton = menu.Find("tagTeam");
  tutorial.m_QuickFightButton = menu.Find("fight");
  tutorial.m_CrateManagerGroup = menu.Find("crateRack");
  tutorial.m_TournamentButton = menu.Find("tournament");
  // The menu items for m_MainMenuHideList. The buttons that hints point at early, "fight", "shop"
  // and "garage", are left out, while "championship" is in, though later hints point at it.
  for (const char* item : {"switchMode", "pilotSkills", "testingGround", "event", "globalStar", "championship"}) {
    tutorial.m_MainMenuHideList.push_back(menu.Find(item));
  }
}

}  // namespace

// Runs late in the build: it needs the base menu and garage from start, and finds the shop,
// championship, crate unlock and item reveal screens by name under the root, so all of them must
// be loaded before it.
void AddTutorial(StartLevel& start) {
  auto& tutorial = Layout::Load<TutorialManager>(start.root, "frontend/tutorial/TutorialHints");
  tutorial.Node().SetName("Tutorial");
  // Left in start for the groups that are added after this one.
  start.tutorial = tutorial;
  MainMenuMasterUI& menu = *start.base.menu;
  InventoryMainUI& garage = *start.base.garage;
  tutorial.m_InventoryScreen = garage;
  BindMenu(tutorial, menu);
  BindGarage(tutorial, garage, menu);

  // The layout's hint groups, hint0 and on, are the steps; the step after the last one ends the tutorial.
  const auto hint = [&tutorial](std::size_t group) { return tutorial.Node().TryFind("hint" + std::to_string(group)); };
  while (const Ref<GameObject> group = hint(tutorial.m_ScreenGroup.size())) tutorial.m_ScreenGroup.push_back(group);
  // The search above stops at the first missing number, so the hints must be numbered without
  // gaps: with hint0, hint1 and hint3 the count would be 2 and hint3 would never be a step. With
  // hint0 to hint16 it is 17, one past the last index.
  tutorial.m_MaxTutorialIndex = static_cast<int>(tutorial.m_ScreenGroup.size());
  // These parts have names without a step number, so the search above does not pick them up and
  // each needs a field.
  tutorial.m_EquipHeadArmLegGroup = tutorial.Find("equipHeadArmLeg");
  tutorial.m_DragHeadArmLegGroup = tutorial.Find("dragHeadArmLeg");
  tutorial.m_EquipWeaponGroup = tutorial.Find("equipWeapon");
  tutorial.m_DragWeaponGroup = tutorial.Find("dragWeapon");
  tutorial.m_EquipChipGroup = tutorial.Find("equipChip");
  tutorial.m_DragChipGroup = tutorial.Find("dragChip");
  tutorial.m_TapIndicatorHead = tutorial.Find("tapHead");
  tutorial.m_TapIndicatorArm = tutorial.Find("tapArm");
  tutorial.m_TapIndicatorLeg = tutorial.Find("tapLeg");
  tutorial.m_TapIndicatorChip = tutorial.Find("tapChip");
  // The pages are numbered from 0, so 3 stands for cratePage0 to cratePage2, the names that the
  // table of targets below uses. A page added to the layout needs a higher count here.
  tutorial.m_CrateTutorialGroup = TutorialGroup::AddTo(*tutorial.Find("cratePages"), "cratePage", 3);
  tutorial.m_TuningTutorialGroup = TutorialGroup::AddTo(*tutorial.Find("tuningPages"), "tuningPage", 4);

  // This button skips the menu's own garage button, so it has to do that button's work too: the
  // menu closes, the garage opens, and only then does the tutorial move on, with the garage
  // already up.
  tutorial.Find<Button>("openGarage")->OnClick(&tutorial, [&menu, &garage, &tutorial] {
    menu.CloseScreen();
    garage.OpenScreen();
    tutorial.GoToInventoryScreen();
  });
  tutorial.Find<Button>("tierMapDone")->OnClick(&tutorial, &TutorialManager::FinishedTierMapScreenTutorial);
  tutorial.Find<Button>("endTutorial")->OnClick(&tutorial, &TutorialManager::EndTutorial);

  // What each hint leaves open. A hint that is not listed blocks nothing.
  tutorial.m_Spotlight = tutorial.Find<UiElement>("spotlight");
  // The order is left, right, bottom, top. It is the only thing that tells the four apart once
  // they are in the list.
  tutorial.m_Shades = {tutorial.Find<UiElement>("shadeLeft"), tutorial.Find<UiElement>("shadeRight"),
                       tutorial.Find<UiElement>("shadeBottom"), tutorial.Find<UiElement>("shadeTop")};
  // Looks up several elements of one screen, in the order given, for hints that leave more than
  // one open.
  const auto in = [](const Component& screen, std::initializer_list<const char*> names) {
    std::vector<Ref<UiElement>> found;
    for (const char* name : names) found.push_back(screen.Find<UiElement>(name));
    return found;
  };
  const GameObject& rack = *menu.Find("crateRack");
  const Ref<Shop_UI> shop = start.root.Find<Shop_UI>("Shop");
  // The Ref is captured by copy, here and in the two lambdas below, because the local variables
  // are gone by the time these are called.
  tutorial.m_CloseShop = [shop] { shop->CloseScreen(); };
  const Ref<ChampionshipScreen_UI> championship = start.root.Find<ChampionshipScreen_UI>("ChampionshipScreen");
  tutorial.m_OpenChampionshipScreen = [championship](bool scrollToPlayer) { championship->OpenScreen(scrollToPlayer); };
  tutorial.m_CloseTierMap = [championship] { championship->CloseTierMapButton(); };
  const Ref<GameObject> unlock = start.root.Find("CrateBoxUnlockScreen");
  const Ref<UiElement> reveal = start.root.Find<UiElement>("ItemGainedUIScreen/screenGroup");
  // Pairs the free crate's prompt with the reveal that is to take its place, the same reveal that
  // hint10 leaves open below.
  tutorial.m_YieldTo = {{tutorial.Find("freeCratePrompt"), reveal->Node()}};
  // An empty list is not the same as no entry: hint0 is listed with nothing, so it leaves nothing
  // open, while an unlisted hint blocks nothing. The drag hints list the shelf as well as the
  // slots, since a drag starts on one and ends on the other.
  tutorial.m_HintTargets = {
      {tutorial.Find("hint0"), {}},
      {tutorial.Find("hint1"), in(garage, {"tabCore"})},
      {tutorial.Find("hint2"), in(garage, {"shelf", "slotCore"})},
      {tutorial.Find("equipHeadArmLeg"), in(garage, {"tabHead", "tabArm", "tabLeg"})},
      {tutorial.Find("dragHeadArmLeg"), in(garage, {"shelf", "slotHead", "slotArm", "slotLeg"})},
      {tutorial.Find("equipWeapon"), in(garage, {"tabWeapon"})},
      {tutorial.Find("dragWeapon"),
       in(garage, {"shelf", "slotLWeapon", "slotRWeapon", "slotLShoulderWeapon", "slotRShoulderWeapon"})},
      {tutorial.Find("equipChip"), in(garage, {"tabChip"})},
      {tutorial.Find("dragChip"), in(garage, {"shelf", "slotChip"})},
      {tutorial.Find("hint6"), in(garage, {"testRun"})},
      {tutorial.Find("hint7"), in(menu, {"fight"})},
      {tutorial.Find("cratePage0"), {rack.Find<UiElement>("slot0")}},
      {tutorial.Find("cratePage1"), {unlock->Find<UiElement>("unlock")}},
      {tutorial.Find("cratePage2"), {unlock->Find<UiElement>("skipTimer/payGem")}},
      {tutorial.Find("hint9"), in(menu, {"shop"})},
      // The crate's reveal lies over the shop, and takes the screen while it shows.
      {tutorial.Find("hint10"), {shop->Find<UiElement>("freeCrate"), reveal}},
      {tutorial.Find("hint11"), in(menu, {"garage"})},
      {tutorial.Find("hint14"), {championship->Find<UiElement>("tierMap")}},
      {tutorial.Find("hint15"), {}},
      {tutorial.Find("hint16"), {}},
  };
  // Each arrow with the element it points at. Some arrows are a child of their hint, as in
  // "hint1/pointer", others are the named node itself, as "tapHead". Two arrows may share a
  // target, as those of the tuning pages do.
  const std::pair<const char*, Ref<UiElement>> pointers[] = {
      {"hint1/pointer", garage.Find<UiElement>("tabCore")},
      {"tapHead", garage.Find<UiElement>("tabHead")},
      {"tapArm", garage.Find<UiElement>("tabArm")},
      {"tapLeg", garage.Find<UiElement>("tabLeg")},
      {"hint4/pointer", garage.Find<UiElement>("tabWeapon")},
      {"tapChip", garage.Find<UiElement>("tabChip")},
      {"hint6/pointer", garage.Find<UiElement>("testRun")},
      {"hint7/pointer", menu.Find<UiElement>("fight")},
      {"cratePage0/pointer", rack.Find<UiElement>("slot0")},
      {"hint9/pointer", menu.Find<UiElement>("shop")},
      {"freeCratePrompt/pointer", shop->Find<UiElement>("freeCrate")},
      {"hint11/pointer", menu.Find<UiElement>("garage")},
      {"tuningPage1/pointer", menu.Find<UiElement>("championship")},
      {"tuningPage3/pointer", menu.Find<UiElement>("championship")},
      {"hint13/pointer", championship->Find<UiElement>("seriesFight")},
      {"hint14/pointer", championship->Find<UiElement>("tierMap")},
  };
  // The crate slot has its neighbours on either side, the free crate the next card of the shop's strip, and the
  // championship's fight the tier map's button.
  const std::pair<Ref<UiElement>, TutorialManager::Pointer::EFacing> fixedFacings[] = {
      {rack.Find<UiElement>("slot0"), TutorialManager::Pointer::kDown},
      {shop->Find<UiElement>("freeCrate"), TutorialManager::Pointer::kUp},
      {championship->Find<UiElement>("seriesFight"), TutorialManager::Pointer::kDown},
  };
  for (const auto& [arrow, target] : pointers) {
    // The reference is only used until the next emplace_back, which may move the list's elements.
    TutorialManager::Pointer& pointer = tutorial.m_Pointers.emplace_back();
    pointer.arrow = tutorial.Find<UiElement>(arrow);
    pointer.target = target;
    for (const auto& [fixedTarget, facing] : fixedFacings) {
      // The match is by target, not by arrow, so any arrow at the same element gets the same
      // facing. "cratePage0/pointer" aims at slot0 and is fixed to kDown; "hint1/pointer" aims at
      // a tab that is not listed and keeps the default.
      if (target == fixedTarget) pointer.fixedFacing = facing;
    }
  }
}

}  // namespace clank
