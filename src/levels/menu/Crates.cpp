// The crate rack of each main menu, with its unlock and crate-shop screens and the hint for an empty rack.

#include <string>

#include "economy/crates/CrateBox.h"
#include "economy/crates/CrateBoxShopScreen.h"
#include "economy/crates/CrateBoxUnlockScreen.h"
#include "economy/crates/EmptyCrateIndicator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiClip.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

// Builds a crate rack for each of the two game modes, with an unlock screen and a shop of its own.
// AddCrates calls AddRack once per mode, and the rack takes its mode from the menu, so both menus
// must exist with m_GameMode set. Rack and unlock screen then refer to each other, and the shop
// refers to the rack. WireSlots runs last because a slot needs both: its main button calls the
// rack, its buy button the shop. The number in the view's name, the list index and the argument of
// both clicks are the same, so "slot2" reports 2.
void WireSlots(CrateBox& rack, CrateBoxShopScreen& shop) {
  for (int slot = 0; slot < CrateBox::kSlotCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const Ref<GameObject> view = rack.Find("slot" + std::to_string(slot));
    rack.m_ImageList[i] = view->Find<Image>("crate");
    rack.m_LockImageList[i] = view->Find("lock");
    rack.m_AnimList[i] = view->Find<UiClip>("ready");
    rack.m_EmptyCrateUIList[i] = view->Find("empty");
    rack.m_ButtonList[i] = view->Find<Button>("button");
    rack.m_TimerTextList[i] = view->Find<Label>("timer");
    rack.m_ButtonList[i]->OnClick(&rack, &CrateBox::OnPressCrateBox, slot);
    view->Find<Button>("buy")->OnClick(&shop, &CrateBoxShopScreen::OpenScreen, slot);
  }
}

void AddRack(StartLevel& start, const StartLevel::Mode& mode) {
  auto& rack = Layout::Load<CrateBox>(*mode.menu->Find("crateRack"), "economy/crates/CrateRack");
  rack.m_GameMode = mode.menu->m_GameMode;
  rack.m_InstantCrateImage = rack.Find("instantCrate");
  rack.m_InstantCrateTimerBar = rack.Find("trialBar");
  rack.m_InsantCrateFreeTimerText = rack.Find<Label>("trialTime");
  rack.Node().AddComponent<EmptyCrateIndicator>().m_Indicator = rack.Find("emptyHint");

  auto& unlock = Layout::Load<CrateBoxUnlockScreen>(start.root, "economy/crates/CrateBoxUnlockScreen");
  unlock.m_GameMode = rack.m_GameMode;
  unlock.m_CrateBoxManager = rack;
  rack.m_CrateBoxUnlockScreen = unlock;
  // The countdown's label lies in the unlock screen's layout, so this link has to wait until that
  // screen is loaded.
  rack.m_UnlockScreenTimerText = unlock.Find<Label>("skipTimer/countdown");

  auto& shop = Layout::Load<CrateBoxShopScreen>(start.root, "economy/crates/CrateBoxShopScreen");
  shop.m_GameMode = rack.m_GameMode;
  // Both modes load the same two layouts below the same root; other names for the underground pair
  // let a search by name tell them apart.
  if (rack.m_GameMode == EGameMode::UG) {
    unlock.Node().SetName("UGCrateBoxUnlockScreen");
    shop.Node().SetName("UGCrateBoxShopScreen");
  }
  shop.m_CrateBoxManager = rack;
  WireSlots(rack, shop);
}

}  // namespace

void AddCrates(StartLevel& start) {
  AddRack(start, start.base);
  AddRack(start, start.underground);
}

}  // namespace clank
