// What the device's services add to the menu: the achievements of the game service.

#include "economy/achievements/AchievementManager.h"
#include "engine/ui/Button.h"
#include "levels/menu/StartLevel.h"

namespace clank {

void AddServices(StartLevel& start) {
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Offer("achievements").OnClick(mode.menu.Get(), AchievementManager::ShowAchievementsUI);
  }
}

}  // namespace clank
