#include "levels/catalogue/Levels.h"

#include "engine/scene/Scene.h"
#include "levels/menu/StartLevel.h"

namespace clank {

void RegisterLevels() {
  Scene::RegisterLevel("Start", StartLevel::Build);
}

}  // namespace clank
