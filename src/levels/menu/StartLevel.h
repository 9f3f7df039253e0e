#pragma once

#include "frontend/menu/MainMenuMasterUI.h"
#include "levels/robots/RobotModel.h"
#include "levels/scenery/Hangars.h"

namespace clank {

class InventoryMainUI;
class TutorialManager;

/// The main menu's level while it is being built. Each group of screens has a file in this folder, which takes from
/// here what it needs and leaves what later groups do.
struct StartLevel {
  /// What there is one of for each game mode.
  struct Mode {
    Ref<MainMenuMasterUI> menu;
    /// On the turntable.
    RobotModel robot;
    Ref<InventoryMainUI> garage{};
  };

  static void Build(GameObject& level);

  GameObject& root;
  Hangars hangars;
  Mode base{}, underground{};
  /// The button of the notice that asks for a core.
  Ref<Button> noCoreButton{};
  Ref<TutorialManager> tutorial{};
};

void AddMainMenus(StartLevel& start);
void AddGarages(StartLevel& start);
void AddSettings(StartLevel& start);
void AddNotices(StartLevel& start);
void AddFirstRun(StartLevel& start);
void AddWorkshop(StartLevel& start);
void AddCrates(StartLevel& start);
void AddStory(StartLevel& start);
void AddModes(StartLevel& start);
void AddFightClub(StartLevel& start);
void AddEconomyPrompts(StartLevel& start);
void AddServices(StartLevel& start);
void AddOnline(StartLevel& start);
void AddTutorial(StartLevel& start);
void AddShop(StartLevel& start);
void AddChampionship(StartLevel& start);
void AddUnderground(StartLevel& start);
void AddFriendScreens(StartLevel& start);
void AddTagTeam(StartLevel& start);

}  // namespace clank
