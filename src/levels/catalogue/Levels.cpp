#include "levels/catalogue/Levels.h"

#include "engine/scene/Scene.h"

namespace clank {

void RegisterLevels() {
  Scene::RegisterLevel("Start", [](GameObject&) {});
}

}  // namespace clank
