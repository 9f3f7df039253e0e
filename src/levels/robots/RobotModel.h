#pragma once

#include "core/parts/GameMode.h"
#include "engine/scene/GameObject.h"

namespace clank {

class Animator;
class BuildRobotDisplayMesh;
class RobotRigSetup;

/// A skeleton that can be dressed and animated. It stands on its root's origin and faces +z.
struct RobotModel {
  /// Carries the three components. Bones are found below it by the names in content/models/robots/Skeleton.json.
  Ref<GameObject> root;
  Ref<RobotRigSetup> rig;
  Ref<Animator> animator;
  /// Also knows the four weapon mounts.
  Ref<BuildRobotDisplayMesh> weaponDisplay;
};

/// A model that changes only when it is told to. Its root is left inactive, for the caller to add to and switch on.
RobotModel BuildRobotModel(GameObject& parent);

/// A robot on show that changes only when it is told to, such as another player's.
RobotModel BuildDisplayRobot(GameObject& parent);

/// A robot on show that also follows what the player equips in `gameMode`.
RobotModel BuildPlayerDisplayRobot(GameObject& parent, EGameMode gameMode);

}  // namespace clank
