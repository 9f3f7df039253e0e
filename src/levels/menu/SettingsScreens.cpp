// The settings, and the screens that open from there.

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/debug/FPSDisplay.h"
#include "frontend/notices/CloudSyncResetScreen.h"
#include "frontend/settings/DevScreen.h"
#include "frontend/settings/Setting_UI.h"
#include "garage/names/PlayerRenameUI.h"
#include "levels/menu/StartLevel.h"
#include "platform/settings/Settings.h"

namespace clank {

void AddSettings(StartLevel& start) {
  auto& settings = Layout::Load<Setting_UI>(start.root, "frontend/settings/SettingsScreen");
  settings.m_LightGroup1 = start.hangars.lit;
  settings.m_LightGroup2 = start.hangars.dark;
  settings.Find("rename")->AddComponent<PlayerRenameUI>();
  // One settings screen serves both menus. The loop copies each Mode, but the copies refer to the
  // same menus, so the real buttons are bound.
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Offer("settings").OnClick(&settings, &Setting_UI::OpenScreen);
  }

  auto& links = Layout::Load<DevScreen>(start.root, "frontend/settings/DevScreen");
  // The links screen is loaded and bound either way; without links only its button is hidden.
  settings.Find("links")->SetActive(DevScreen::HasLinks());
  settings.Find<Button>("links")->OnClick(&links, &DevScreen::OpenScreen);

  auto& cloud = Layout::Load<CloudSyncResetScreen>(start.root, "frontend/notices/CloudSyncResetScreen");
  settings.Find<Button>("cloudLoad")->OnClick(&cloud, &CloudSyncResetScreen::OpenScreen);

  // Any text in the setting counts, even "0", and it is read once here, so a change shows when the
  // level is next built.
  if (!Settings::Get("showFrameTime").empty()) Layout::Load<FPSDisplay>(start.root, "frontend/debug/FPSDisplay");
}

}  // namespace clank
