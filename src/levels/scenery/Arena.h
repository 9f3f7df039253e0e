#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace clank {

/// One end of the fight line.
struct ArenaSide {
  /// Tagged "Wall" on the left and "WallR" on the right. Its colliders still close the arena once it has sunk.
  Ref<GameObject> wall;
  Ref<Collider> wallCollision;

  /// At home, with its right axis pointing into the arena.
  Ref<GameObject> sawBlade;
  /// These are inactive children of the blade: its sparks and its four looks.
  Ref<GameObject> hitFX;
  Ref<GameObject> buzzsaw, darkBuzzsaw, ugBuzzsaw, ugDarkBuzzsaw;
};

/// The stage of a fight, without any behaviour. All lights and backgrounds start inactive: show one of each.
struct Arena {
  /// How far from the centre the walls' inner faces and the parked blades are.
  static constexpr float kWallX = 5.5f;
  static constexpr float kSawBladeX = 8.2f;

  /// Adds the floor, the camera and all of the below to `parent`.
  static Arena Build(GameObject& parent);

  Ref<Camera> camera;
  ArenaSide left, right;
  Ref<GameObject> sunlight, darklight, ugSunlight, ugDarklight;
  Ref<GameObject> training, trainingDark, normal, normalDark, championship, championshipDark;
  Ref<GameObject> ugFightClubLight, ugFightClubDark, ugLeagueLight, ugLeagueDark;
};

}  // namespace clank
