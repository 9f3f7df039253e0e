// What the server has to say, or that it says nothing.

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/notices/BuildUpdateScreen.h"
#include "frontend/notices/NoInternetConnectionScreen.h"
#include "frontend/notices/ServerTextScreen.h"
#include "levels/menu/StartLevel.h"

namespace clank {

// Loads one news screen, opened by the event button of both menus, and then the update and
// no-connection screens, which need no links here. Both menus must exist beforehand, since their
// buttons are looked up at once.
void AddNotices(StartLevel& start) {
  auto& news = Layout::Load<ServerTextScreen>(start.root, "frontend/notices/ServerTextScreen");
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Find<Button>("event")->OnClick(&news, &ServerTextScreen::OpenGameEventScreen);
  }
  Layout::Load<BuildUpdateScreen>(start.root, "frontend/notices/BuildUpdateScreen");
  Layout::Load<NoInternetConnectionScreen>(start.root, "frontend/notices/NoInternetConnectionScreen");
}

}  // namespace clank
