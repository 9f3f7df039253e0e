/*
 * Checks the arena and the hangars as a player meets them. The first test shows each hidden set in
 * turn and expects more to be drawn, and the second pushes a fighter against both walls.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "levels/scenery/Arena.h"
#include "levels/scenery/Hangars.h"
#include "support/Frames.h"

namespace clank {
namespace {

TEST(Scenery, EverySetAddsToThePictureOnceItIsShown) {
  Arena::Build(Scene::Level());
  // The lit hangar is switched off so that it is tried like the other hidden sets.
  Hangars::Build(Scene::Level()).lit->SetActive(false);
  const auto amountShown = [] {
    const DrawList list = DrawList::Gather();
    return list.meshes.size() + list.sprites.size() + (list.key.intensity > 0 ? 1 : 0);
  };
  const std::size_t before = amountShown();

  int count = 0;
  for (const Ref<GameObject>& object : Scene::Level().Subtree()) {
    // Picks the top of each hidden set. An object below a hidden parent would add nothing when
    // switched on alone.
    if (object->IsActive() || !object->Parent()->IsActiveInHierarchy()) continue;
    object->SetActive(true);
    EXPECT_GT(amountShown(), before) << object->Path();
    object->SetActive(false);
    ++count;
  }
  // Backgrounds, lights, saw looks, saw sparks and hangars.
  EXPECT_EQ(count, 10 + 4 + 8 + 2 + 3);
}

// Keeps the tag of the last trigger entered, so the second wall replaces the first.
struct WallFeeler : Component {
  void OnTriggerEnter(Collider& other) override { tag = other.Node().Tag(); }
  std::string tag;
};

TEST(Scenery, SunkenWallsStillStopAFighterAndTellItTheirSide) {
  const Arena arena = Arena::Build(Scene::Level());
  for (const ArenaSide& side : {arena.left, arena.right}) side.wall->SetPosition(side.wall->Position() - kUp * 10.0f);
  GameObject& fighter = Scene::Level().CreateChild("Fighter");
  auto& controller = fighter.AddComponent<CharacterController>(0.5f, 2.0f);
  const auto& feeler = fighter.AddComponent<WallFeeler>();

  for (const auto& [side, tag] : {std::pair(arena.left, "Wall"), std::pair(arena.right, "WallR")}) {
    const Vec3 outwards = -side.sawBlade->Right();
    for (int frame = 0; frame < 90; ++frame) {
      // The downward part keeps the fighter on the ground while it is pushed outwards.
      controller.Move((outwards - kUp) * 0.2f);
      test::RunFrames(1);
    }
    // The controller's radius of 0.5 keeps its centre that far from the wall.
    EXPECT_LT(glm::distance(fighter.Position(), outwards * (Arena::kWallX - 0.5f)), 0.1f);
    EXPECT_EQ(feeler.tag, tag);
  }
}

}  // namespace
}  // namespace clank
