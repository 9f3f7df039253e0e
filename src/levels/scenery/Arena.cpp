/*
 * Builds the fixed stage of a fight: a floor, two mirrored ends with wall and saw blade, a camera,
 * and the lights and backgrounds to choose from. BuildSide makes both ends from the same local
 * layout, and AddFacingInwards turns the right one round so that offsets along local x mean the
 * same on either side. Arena::Build returns references to the parts and keeps no state of its own.
 */
#include "levels/scenery/Arena.h"

#include "battle/rig/PhysicsLayers.h"
#include "engine/render/ParticleEffect.h"
#include "levels/scenery/Sets.h"

namespace clank {
namespace {

constexpr Vec3 kFloorSize{60, 4, 40};
constexpr Vec3 kWallSize{2, 60, 10};
// A thin sheet with the height and depth of the solid wall.
constexpr Vec3 kWallTriggerSize{0.1f, kWallSize.y, kWallSize.z};
constexpr Vec3 kSparksPosition{2, 1.1f, 0};

constexpr Vec3 kCameraPosition{0, 1.85f, -10};
constexpr float kFieldOfView = 38;
// The fight camera widens its own view on a narrow screen.
constexpr float kNarrowestAspect = 1.5f;

/// An object on the fight line whose right axis points to the centre.
GameObject& AddFacingInwards(GameObject& parent, std::string name, float x) {
  GameObject& object = parent.CreateChild(std::move(name));
  // Half a turn of yaw reverses the right axis, so an object at positive x looks back to the
  // centre. One at x = 0 would be turned as well.
  object.SetLocalPose({{x, 0, 0}, x < 0 ? kNoRotation : Euler(0, 180, 0)});
  return object;
}

ArenaSide BuildSide(GameObject& parent, bool isLeft) {
  const float sign = isLeft ? -1 : 1;
  ArenaSide side;

  GameObject& wall = AddFacingInwards(parent, isLeft ? "WallL" : "WallR", sign * Arena::kWallX);
  wall.SetTag(isLeft ? "Wall" : "WallR");
  side.wall = wall;
  // The box is shifted outwards by half its thickness, so its inner face lies exactly on the
  // wall's x. With a thickness of 2, the right wall fills x from 5.5 to 7.5.
  side.wallCollision =
      wall.AddComponent<Collider>(Volume::Box(kWallSize, -kRight * kWallSize / 2.0f), ECollider::Solid);
  // The trigger is centred on that face and so reaches 0.05 into the arena. A fighter stopped by
  // the solid box can still touch it.
  wall.AddComponent<Collider>(Volume::Box(kWallTriggerSize), ECollider::Trigger);
  // Unlike the sets below, the wall's look is needed in every arena and is shown at once.
  AddSet(wall, "Wall").SetActive(true);

  GameObject& blade = AddFacingInwards(parent, isLeft ? "SawBladeLeft" : "SawBladeRight", sign * Arena::kSawBladeX);
  side.sawBlade = blade;
  side.hitFX = ParticleEffect::Instantiate(blade, "sawSparks");
  side.hitFX->SetLocalPosition(kSparksPosition);
  side.hitFX->SetActive(false);
  side.buzzsaw = AddSet(blade, "Buzzsaw");
  side.darkBuzzsaw = AddSet(blade, "DarkBuzzsaw");
  side.ugBuzzsaw = AddSet(blade, "UGBuzzsaw");
  side.ugDarkBuzzsaw = AddSet(blade, "UGDarkBuzzsaw");
  return side;
}

Camera& BuildCamera(GameObject& parent) {
  GameObject& object = parent.CreateChild("Camera");
  object.SetLocalPosition(kCameraPosition);
  Camera& camera = object.AddComponent<Camera>(kFieldOfView);
  camera.SetNarrowestAspect(kNarrowestAspect);
  return camera;
}

}  // namespace

Arena Arena::Build(GameObject& parent) {
  GameObject& floor = parent.CreateChild("Floor");
  floor.SetLayer(kGroundLayer);
  // Sunk by half its height of 4, which puts the top of the floor at y = 0.
  floor.AddComponent<Collider>(Volume::Box(kFloorSize, -kUp * kFloorSize / 2.0f), ECollider::Solid);

  return {.camera = BuildCamera(parent),
          .left = BuildSide(parent, true),
          .right = BuildSide(parent, false),
          .sunlight = AddSet(parent, "Sunlight"),
          .darklight = AddSet(parent, "Darklight"),
          .ugSunlight = AddSet(parent, "UGSunlight"),
          .ugDarklight = AddSet(parent, "UGDarklight"),
          .training = AddSet(parent, "Training"),
          .trainingDark = AddSet(parent, "TrainingDark"),
          .normal = AddSet(parent, "Normal"),
          .normalDark = AddSet(parent, "NormalDark"),
          .championship = AddSet(parent, "Championship"),
          .championshipDark = AddSet(parent, "ChampionshipDark"),
          .ugFightClubLight = AddSet(parent, "UGFightClubLight"),
          .ugFightClubDark = AddSet(parent, "UGFightClubDark"),
          .ugLeagueLight = AddSet(parent, "UGLeagueLight"),
          .ugLeagueDark = AddSet(parent, "UGLeagueDark")};
}

}  // namespace clank
