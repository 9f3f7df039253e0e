/*
 * Pairs level names with builder functions, which are handed over as pointers and not called here,
 * so registering puts no objects in a scene.
 */
#include "levels/catalogue/Levels.h"

#include "engine/scene/Scene.h"
#include "levels/fights/FightLevels.h"
#include "levels/menu/StartLevel.h"

namespace clank {

void RegisterLevels() {
  Scene::RegisterLevel("Start", StartLevel::Build);
  Scene::RegisterLevel("Robot", BuildBaseArena);
  Scene::RegisterLevel("RobotTestingGround", BuildTestingGround);
  Scene::RegisterLevel("RobotBoss", BuildBossArena);
  Scene::RegisterLevel("RobotUG", BuildUndergroundArena);
  Scene::RegisterLevel("RobotNetwork", BuildNetworkArena);
}

}  // namespace clank
