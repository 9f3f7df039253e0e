/*
 * Moves characters against floors, walls and one another and checks where they end up. Some tests
 * call Move directly; others attach a Walker, which asks for the same velocity in each fixed step
 * while frames run. Expected places follow from the character's radius of 0.5: it stops half a
 * unit from a wall and one unit from another character's centre.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/physics/Stage.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::Place;
using test::RunSeconds;

constexpr float kClose = 0.005f;

struct Walker : Component {
  explicit Walker(const Vec3& perSecond) : velocity(perSecond) {}
  // Move takes a distance, not a speed, hence the fixed time step.
  void FixedUpdate() override { Node().GetComponent<CharacterController>()->Move(velocity * Time::kFixedDeltaTime); }

  Vec3 velocity;
};

CharacterController& Character(const Vec3& position) {
  return Place("character", position).AddComponent<CharacterController>(0.5f, 2.0f);
}

// The wall is 0.1 thick and centred on x, so one at 5.05 has its near face at 5.
GameObject& Wall(float x) {
  return Place("wall", {x, 0, 0}, Volume::Box({0.1f, 40, 10}), ECollider::Solid);
}

TEST(CharacterController, IsStoppedByFloorAndWallAtAnySpeedAndSlidesAlongThem) {
  test::PlaceFloor();
  Wall(5.05f);
  // The limb and the mist stand in the way of the long move below, yet it must get to the wall:
  // passive colliders and triggers do not block.
  Place("limb", {2, 1, 0}, Volume::Sphere(1), ECollider::Passive);
  Place("mist", {3, 1, 0}, Volume::Sphere(1), ECollider::Trigger);
  CharacterController& character = Character({0, 1, 0});

  character.Move({1, -5, 0});
  EXPECT_LT(glm::distance(character.Node().Position(), {1, 0, 0}), kClose);
  character.Move({10, 1, 0});
  EXPECT_LT(glm::distance(character.Node().Position(), {4.5f, 1, 0}), kClose);

  character.SetEnabled(false);
  character.Move({-1, 0, 0});
  EXPECT_NEAR(character.Node().Position().x, 4.5f, kClose);
}

TEST(CharacterController, TwoThatPushHeadOnNeverSlipPastEachOther) {
  test::PlaceFloor();
  // The small offset in z makes the meeting slightly off centre, where two round shapes would tend
  // to slide round each other.
  GameObject& left = Character({-2, 0, 0.01f}).Node();
  GameObject& right = Character({2, 0, 0}).Node();
  left.AddComponent<Walker>(Vec3{2, 0, 0});
  right.AddComponent<Walker>(Vec3{-2, 0, 0});

  RunSeconds(0.5f);
  // After half a second they are still 2 apart at their centres, so neither has slowed down. Once
  // they meet, the velocity has to drop to about 0 although the walkers keep pushing.
  EXPECT_NEAR(left.GetComponent<Collider>()->Velocity().x, 2, kClose);
  RunSeconds(30);
  EXPECT_LT(glm::distance(left.Position(), {-0.5f, 0, 0.01f}), 0.05f);
  EXPECT_LT(glm::distance(right.Position(), {0.5f, 0, 0}), 0.05f);
  EXPECT_NEAR(left.GetComponent<Collider>()->Velocity().x, 0, 0.1f);
}

TEST(CharacterController, SlidesOffAnotherAndIsNeverLeftInsideOne) {
  test::PlaceFloor();
  Character({0, 0, 0});
  GameObject& jumper = Character({0.1f, 3, 0}).Node();
  jumper.AddComponent<Walker>(Vec3{0, -4, 0});
  RunSeconds(3);
  // Landing 0.1 off centre decides the side: the jumper slides down towards +x until it stands a
  // full diameter away.
  EXPECT_LT(glm::distance(jumper.Position(), {1, 0, 0}), 0.05f);

  const GameObject& first = Character({8, 0, 0}).Node();
  const GameObject& second = Character({8, 0, 0}).Node();
  RunSeconds(1);
  // Both start in exactly the same place, so there is no direction between them to separate along,
  // and still they must come apart.
  EXPECT_GT(std::abs(first.Position().x - second.Position().x), 0.95f);
}

TEST(CharacterController, AMovingWallPushesARowOfThem) {
  test::PlaceFloor();
  GameObject& wall = Wall(-1.05f);
  const GameObject& inner = Character({0, 0, 0}).Node();
  const GameObject& outer = Character({1.2f, 0, 0}).Node();
  for (int frame = 0; frame < 180; ++frame) {
    wall.SetPosition(wall.Position() + kRight * Time::kDeltaTime);
    test::RunFrames(1);
  }
  // The wall's face goes from -1 to 2 in the 180 frames. The inner character is then at 2.5, and
  // the outer one, reached on the way, a diameter further on.
  EXPECT_NEAR(inner.Position().x, 2.5f, 0.03f);
  EXPECT_NEAR(outer.Position().x, 3.5f, 0.05f);
}

}  // namespace
}  // namespace clank
