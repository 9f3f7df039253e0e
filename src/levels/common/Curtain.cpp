/*
 * Loads the loading screen's layout as a child of the level's object.
 */
#include "levels/common/Curtain.h"

#include "engine/ui/Layout.h"
#include "frontend/startup/LoadingScreen.h"

namespace clank {

void AddCurtain(GameObject& level) {
  Layout::Load<LoadingScreen>(level, "frontend/startup/LoadingScreen");
}

}  // namespace clank
