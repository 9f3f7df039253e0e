// What a new player meets: the choice of account, the name, and the tutorial.

#include "engine/ui/Layout.h"
#include "frontend/startup/StartPlayerNameScreen.h"
#include "frontend/tutorial/TutorialManager.h"
#include "garage/names/PlayerRenameUI.h"
#include "levels/menu/StartLevel.h"

namespace clank {

void AddFirstRun(StartLevel& start) {
  // Two layouts, because the no-connection screen lies between them.
  GameObject& pages = start.root.CreateChild("FirstRun");
  Layout::Load(pages, "frontend/startup/NamePage").Find("rename")->AddComponent<PlayerRenameUI>();
  Layout::Load(pages, "frontend/startup/AccountChoice");
  auto& screen = pages.AddComponent<StartPlayerNameScreen>();
  screen.m_Tutorial = start.root.CreateChild("Tutorial").AddComponent<TutorialManager>();
}

}  // namespace clank
