/*
 * Builds the menu level by passing one StartLevel through every group of screens in turn, so a
 * group can rely only on what earlier calls left in it or under the root.
 */
#include "levels/menu/StartLevel.h"

#include "levels/common/Curtain.h"
#include "levels/common/Managers.h"

namespace clank {

void StartLevel::Build(GameObject& level) {
  AddManagers(level);
  StartLevel start{level, Hangars::Build(level)};
  // Within a layer, later screens lie over earlier ones.
  AddMainMenus(start);
  AddCrates(start);
  AddGarages(start);
  AddWorkshop(start);
  AddModes(start);
  AddTagTeam(start);
  AddFightClub(start);
  AddStory(start);
  AddChampionship(start);
  AddUnderground(start);
  AddSettings(start);
  AddServices(start);
  AddOnline(start);
  // Looks up the restore button inside the settings screen, so AddSettings must have run.
  AddShop(start);
  AddTutorial(start);
  AddNotices(start);
  AddEconomyPrompts(start);
  AddFirstRun(start);
  AddFriendScreens(start);
  AddCurtain(level);
}

}  // namespace clank
