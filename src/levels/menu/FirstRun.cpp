// What a new player meets: the choice of account and the name. The name page starts the tutorial.

#include "engine/ui/Layout.h"
#include "frontend/startup/StartPlayerNameScreen.h"
#include "garage/names/PlayerRenameUI.h"
#include "levels/menu/StartLevel.h"

namespace clank {

void AddFirstRun(StartLevel& start) {
  // Two layouts, because the no-connection screen lies between them.
  GameObject& pages = start.root.CreateChild("FirstRun");
  Layout::Load(pages, "frontend/startup/NamePage").Find("rename")->AddComponent<PlayerRenameUI>();
  Layout::Load(pages, "frontend/startup/AccountChoice");
  auto& screen = pages.AddComponent<StartPlayerNameScreen>();
  screen.m_Tutorial = start.tutorial;
}

}  // namespace clank
