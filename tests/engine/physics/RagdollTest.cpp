/*
 * Hits, breaks and collapses a small jointed doll, and drops a single rigid body, to check that
 * physics takes over a pose and gives it back when it should. Doll builds the bones and Punch
 * delivers a blow; the tests then let time run and compare poses. Several comparisons are exact,
 * so a pose that merely comes close to its rest does not pass.
 */
#include "engine/physics/Ragdoll.h"

#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Stage.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::Place;
using test::RunSeconds;

// A post with an arm of two bones, standing on the floor.
struct Doll {
  // The body runs after the members below are initialised, so the finished doll is turned and
  // scaled as a whole. Lengths given for the bones therefore count 1.5 times in the world.
  Doll() {
    test::PlaceFloor();
    root.SetLocalPose({.rotation = Euler(0, 90, 0), .scale = Vec3{1.5f}});
  }

  static GameObject& Bone(const Vec3& joint, const Vec3& tip, GameObject& parent) {
    // The capsule begins a tenth of the way from the joint to the tip.
    GameObject& bone = Place("bone", joint, Volume::Capsule(0.1f, tip * 0.1f, tip), ECollider::Passive, parent);
    bone.AddComponent<RagdollBone>(RagdollBone::Settings{});
    return bone;
  }

  float ElbowGap() const { return glm::distance(upperArm.Position(), forearm.Position()); }

  // The order of these members matters: each bone needs its parent to exist, and the ragdoll is
  // added once the bones are in place.
  GameObject& root = Place("doll", {0, 0, 0});
  GameObject& trunk = Bone({0, 0, 0}, {0, 1, 0}, root);
  GameObject& upperArm = Bone({0, 1, 0}, {0.4f, 0, 0}, trunk);
  GameObject& forearm = Bone({0.4f, 0, 0}, {0.4f, 0, 0}, upperArm);
  Ragdoll& ragdoll = root.AddComponent<Ragdoll>();
};

void Punch() {
  GameObject& fist = Place("fist", {-0.6f, 0.8f, 0}, Volume::Sphere(0.1f), ECollider::Trigger);
  RunSeconds(0.05f);
  // The fist jumps from clear of the trunk to overlapping it: the trunk's side is at x = -0.15
  // after scaling, and the fist now reaches -0.1.
  fist.SetPosition({-0.2f, 0.8f, 0});
  RunSeconds(0.12f);
  fist.Destroy();
}

TEST(Ragdoll, GivesWayToABlowAndSpringsBack) {
  Doll doll;
  Place("own weapon", {0, 0.5f, 0}, Volume::Sphere(0.2f), ECollider::Trigger, doll.root);
  Place("resting blade", {0, 0.6f, 0}, Volume::Sphere(0.2f), ECollider::Trigger);
  RunSeconds(0.1f);
  // Neither the doll's own weapon nor a blade that was there from the start and does not move
  // counts as a blow.
  EXPECT_EQ(doll.trunk.LocalRotation(), kNoRotation);

  Punch();
  EXPECT_GT(doll.upperArm.Position().x, 0.1f);
  RunSeconds(3);
  EXPECT_EQ(doll.trunk.LocalRotation(), kNoRotation);

  Punch();
  doll.ragdoll.SetMode(ERagdollMode::Disabled);
  // No frame runs after the mode is set, so the pose must be restored at once, in the middle of
  // the swing.
  EXPECT_EQ(doll.trunk.LocalRotation(), kNoRotation);
}

TEST(Ragdoll, ABrokenLimbFallsInOnePieceAndStaysBehind) {
  Doll doll;
  const float gap = doll.ElbowGap();
  doll.ragdoll.BreakJoint(doll.upperArm);
  RunSeconds(8);

  const Vec3 rest = doll.forearm.Position();
  // A bone lying on the floor has its axis one radius up: 0.1 * 1.5 = 0.15.
  EXPECT_NEAR(rest.y, 0.15f, 0.1f);
  EXPECT_GT(glm::length(rest), 1);
  EXPECT_NEAR(doll.ElbowGap(), gap, 0.02f);
  EXPECT_EQ(doll.trunk.LocalPose(), Pose{});
  EXPECT_FALSE(LooseBody::AnyMoving());

  doll.root.SetLocalPose({{3, 1, 0}, Euler(0, 270, 0), Vec3{1.5f}});
  test::RunFrames(1);
  // The forearm is still below the root in the hierarchy, but moving the root must no longer carry
  // it along.
  EXPECT_LT(glm::distance(doll.forearm.Position(), rest), 1e-3f);
}

TEST(Ragdoll, CollapsesTheSameWayEveryTime) {
  const auto collapse = [] {
    Doll doll;
    doll.ragdoll.Collapse();
    doll.ragdoll.BreakJoint(doll.forearm);
    RunSeconds(3);
    // The pose is copied before the scene is cleared, because the doll merely holds references to
    // its objects. Clearing lets the second run start from the same empty scene, so the results
    // can be compared exactly.
    const Pose pose = doll.upperArm.WorldPose();
    Scene::Clear();
    return pose;
  };
  const Pose first = collapse();
  EXPECT_NEAR(first.position.y, 0.15f, 0.1f);
  EXPECT_EQ(collapse(), first);
}

TEST(RigidBody, StaysPutUntilReleasedAndThenLandsOnTheFloor) {
  test::PlaceFloor();
  GameObject& crate = Place("crate", {0, 2, 0}, Volume::Box({1, 1, 1}, {0, 0.5f, 0}), ECollider::Passive);
  RigidBody& body = crate.AddComponent<RigidBody>();
  RunSeconds(0.5f);
  EXPECT_EQ(crate.Position().y, 2);

  body.Release();
  RunSeconds(4);
  // The box is centred 0.5 above the crate's origin. Checking its world centre holds whichever
  // face it lands on, which the origin's height would not.
  EXPECT_NEAR(crate.GetComponent<Collider>()->WorldShape().center.y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace clank
