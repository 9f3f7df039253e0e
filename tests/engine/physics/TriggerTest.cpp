/*
 * Moves small colliders about and compares which trigger contacts are reported, to whom and in
 * what order. Listeners append "receiver>other" to one shared list while frames run. Step() runs
 * the frames and takes the list away, so an expectation covers just the contacts since the step
 * before.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Stage.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::Place;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> contacts;

// Two frames always hold a physics step.
std::vector<std::string> Step() {
  test::RunFrames(2);
  return std::exchange(contacts, {});
}

struct Listener : Component {
  explicit Listener(std::function<void()> react = [] {}) : then(std::move(react)) {}

  // The contact is noted before the reaction runs, so it is on the list even when the reaction
  // destroys either object.
  void OnTriggerEnter(Collider& other) override {
    contacts.push_back(Node().Name() + ">" + other.Node().Name());
    then();
  }

  std::function<void()> then;
};

GameObject& Listening(GameObject& object) {
  object.AddComponent<Listener>();
  return object;
}

const Volume kBall = Volume::Sphere(0.2f);
const Volume kPlate = Volume::Box({0.05f, 2, 2});

TEST(Trigger, TellsBothSidesOnceForEachEntry) {
  GameObject& blade = Listening(Place("blade", {-1, 0, 0}, kBall, ECollider::Trigger));
  Listening(Place("body", {0, 0, 0}, kBall, ECollider::Passive));
  Listening(Place("arm", {0, 0.35f, 0}, kBall, ECollider::Solid));
  EXPECT_THAT(Step(), IsEmpty()) << "neither body nor arm is a trigger";

  // Centres 0.3 apart are closer than the two radii, 0.2 + 0.2, while arm is about 0.46 away and
  // stays out.
  blade.SetPosition({-0.3f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("blade>body", "body>blade"));
  blade.SetPosition({-0.25f, 0, 0});
  EXPECT_THAT(Step(), IsEmpty()) << "it stays inside";
  blade.SetPosition({-1, 0, 0});
  EXPECT_THAT(Step(), IsEmpty());
  blade.SetPosition({-0.3f, 0, 0});
  EXPECT_EQ(Step().size(), 2u);

  blade.SetActive(false);
  blade.SetActive(true);
  EXPECT_EQ(Step().size(), 2u) << "switched on, it touches everything anew";
}

// A contact goes to the collider's own object and to the nearest one above with a RigidBody. model
// has no body and fighter is above weapon, so neither hears of it.
TEST(Trigger, ReportsToTheNearestOwnerAndNoHigher) {
  GameObject& fighter = Listening(Place("fighter", {0, 0, 0}));
  fighter.AddComponent<RigidBody>();
  GameObject& weapon = Listening(Place("weapon", {0, 0, 0}, fighter));
  weapon.AddComponent<RigidBody>();
  GameObject& model = Listening(Place("model", {0, 0, 0}, weapon));
  Listening(Place("edge", {0, 0, 0}, kBall, ECollider::Trigger, model));
  Listening(Place("shot", {0, 0, 0}, kBall, ECollider::Trigger));

  EXPECT_THAT(Step(), ElementsAre("edge>shot", "weapon>shot", "shot>edge"));
}

TEST(Trigger, FollowsScaleAndMirrors) {
  GameObject& mount = Place("mount", {0, 0, 0});
  mount.SetLocalPose({.rotation = Euler(0, 90, 0), .scale = {1.5f, -1.5f, 1.5f}});
  // The capsule's end (0, 1, 1) scales to (0, -1.5, 1.5) and turns to (1.5, -1.5, 0). Contact
  // there reaches 0.1 * 1.5 + 0.2 = 0.35: mirrored is 0.28 away, beyond 0.42.
  Listening(Place("blade", {0, 0, 0}, Volume::Capsule(0.1f, {0, 0, 0}, {0, 1, 1}), ECollider::Trigger, mount));
  Place("mirrored", {1.7f, -1.7f, 0}, kBall, ECollider::Passive);
  Place("unmirrored", {1.5f, 1.5f, 0}, kBall, ECollider::Passive);
  Place("beyond", {1.8f, -1.8f, 0}, kBall, ECollider::Passive);

  EXPECT_THAT(Step(), ElementsAre("blade>mirrored"));
}

TEST(Trigger, SweepsFastShapesInTheOrderOfMeetingButNotTeleports) {
  Place("far", {0.6f, 0, 0}, kPlate, ECollider::Passive);
  Place("near", {-0.6f, 0, 0}, kPlate, ECollider::Trigger);
  GameObject& shot = Listening(Place("shot", {-1.2f, 0, 0}, Volume::Sphere(0.05f), ECollider::Trigger));
  Step();

  // These 2.4 units are swept, and near comes first although far was created first. The 6.2 units
  // to -5 and the 5.6 back count as teleports, which report just an overlap at the end point.
  shot.SetPosition({1.2f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("shot>near", "shot>far"));
  shot.SetPosition({-5, 0, 0});
  EXPECT_THAT(Step(), IsEmpty());
  shot.SetPosition({0.6f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("shot>far"));
}

TEST(Trigger, SweepsASwing) {
  Place("post", {0, 0, 1.5f}, Volume::Sphere(0.1f), ECollider::Passive);
  GameObject& blade =
      Listening(Place("blade", {0, 0, 0}, Volume::Capsule(0.05f, {0, 0, 0}, {0, 0, 2}), ECollider::Trigger));
  // At 25 degrees the blade's axis is 1.5 * sin 25 = 0.63 from the post, and they touch at 0.15,
  // so neither end pose finds it.
  blade.SetRotation(Euler(0, -25, 0));
  Step();
  blade.SetRotation(Euler(0, 25, 0));
  EXPECT_THAT(Step(), ElementsAre("blade>post"));
}

TEST(Trigger, AShotThatEndsOnItsFirstHitHitsNothingElse) {
  GameObject& first = Listening(Place("first", {0, 0, 0}, kBall, ECollider::Passive));
  Listening(Place("second", {0, 0, 0}, kBall, ECollider::Passive));
  GameObject& shot = Place("shot", {0, 0, 0}, kBall, ECollider::Trigger);
  shot.AddComponent<Listener>([&] {
    // Deactivation keeps the shot from meeting second, yet first still gets its half of the pair.
    shot.SetActive(false);
    shot.Destroy();
    first.Destroy();
    Place("spark", {9, 0, 0}, kBall, ECollider::Trigger);
  });

  EXPECT_THAT(Step(), ElementsAre("shot>first", "first>shot"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST(CheckSphere, SeesOnlyTheAskedLayersAndNoTriggers) {
  test::PlaceFloor().SetLayer(9);
  Place("mist", {0, 3, 0}, kBall, ECollider::Trigger).SetLayer(9);

  // With the floor's top at 0, a radius of 0.1 reaches it from 0.09 but not from 0.11.
  EXPECT_TRUE(Physics::CheckSphere({3, 0.09f, 0}, 0.1f, 1 << 9));
  EXPECT_TRUE(Physics::CheckSphere({3, -0.5f, 0}, 0.1f, 1 << 9));
  EXPECT_FALSE(Physics::CheckSphere({3, 0.11f, 0}, 0.1f, 1 << 9));
  EXPECT_FALSE(Physics::CheckSphere({3, 0.09f, 0}, 0.1f, 1 << 10));
  EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 0.1f, 1 << 9));
}

}  // namespace
}  // namespace clank
