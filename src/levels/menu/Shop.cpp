// The shop of both modes, with the secret vendor, and the store behind it.

#include "battle/match/CGameMode.h"
#include "economy/shop/Shop_UI.h"
#include "economy/store/Purchaser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "levels/menu/StartLevel.h"

namespace clank {

void AddShop(StartLevel& start) {
  Purchaser::Instance();
  auto& shop = Layout::Load<Shop_UI>(start.root, "economy/shop/Shop");
  // The strip opens at its start, so it must rest there too.
  shop.m_MaxPosX = 0;
  shop.m_MainMenus = {start.base.menu, start.underground.menu};
  shop.m_GameModeController = start.root.Find("GameMode")->GetComponent<CGameMode>();
  shop.m_TimerReachedMainMenuImage = start.base.menu->Find("shopMarker");
  shop.m_TimerReachedMainMenuImageUG = start.underground.menu->Find("shopMarker");
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Offer("shop").OnClick(&shop, &Shop_UI::OpenScreen);
  }

  Button& restore = *start.root.Find<Button>("SettingsScreen/restorePurchases");
  restore.Node().SetActive(Purchaser::CanRestorePurchases());
  restore.OnClick(&shop, Purchaser::RestorePurchases);
}

}  // namespace clank
