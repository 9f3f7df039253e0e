#include "levels/catalogue/Levels.h"

#include "engine/scene/Scene.h"
#include "levels/common/Managers.h"

namespace clank {

void RegisterLevels() {
  Scene::RegisterLevel("Start", AddManagers);
}

}  // namespace clank
