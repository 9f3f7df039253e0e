#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Stage.h"
#include "support/Frames.h"

namespace clank {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs AllPairs(const std::vector<BroadBox>& boxes) {
  Pairs pairs;
  for (int first = 0; first < std::ssize(boxes); ++first) {
    for (int second = first + 1; second < std::ssize(boxes); ++second) {
      const bool isWanted = boxes[first].isWanted || boxes[second].isWanted;
      if (isWanted && boxes[first].bounds.Meets(boxes[second].bounds)) pairs.emplace_back(first, second);
    }
  }
  return pairs;
}

// Corners on a coarse grid, so that boxes share faces, edges and whole extents, or just off it; some flat, some
// endless, some NaN.
std::vector<BroadBox> RandomBoxes(std::mt19937& random, int count, const Vec3& spread, bool isOnGrid) {
  std::uniform_real_distribution<float> jitter(0, isOnGrid ? 0 : 0.2f);
  std::uniform_int_distribution<int> step(0, 8);
  std::uniform_int_distribution<int> size(0, 3);
  std::uniform_int_distribution<int> oddity(0, 40);
  std::vector<BroadBox> boxes;
  for (int index = 0; index < count; ++index) {
    const Vec3 low = Vec3(step(random), step(random), step(random)) * spread * 0.25f + jitter(random);
    Bounds bounds{low, low + Vec3(size(random), size(random), size(random)) * 0.5f};
    const int odd = oddity(random);
    if (odd == 0) bounds.high.y = std::numeric_limits<float>::quiet_NaN();
    if (odd == 1) bounds.low.x = std::numeric_limits<float>::quiet_NaN();
    if (odd == 2) bounds.low.z = -std::numeric_limits<float>::infinity();
    if (odd == 3) bounds = {Vec3{-100}, Vec3{100}};
    boxes.push_back({bounds, random() % 3 == 0});
  }
  return boxes;
}

TEST(BroadPhase, FindsExactlyThePairsThatAllAgainstAllFinds) {
  std::mt19937 random(7);
  BroadPhase phase;
  // Spread along each axis in turn, and in a heap.
  for (const Vec3 spread : {Vec3{12, 1, 1}, Vec3{1, 12, 1}, Vec3{1, 1, 12}, Vec3{1}, Vec3{0}}) {
    for (int scene = 0; scene < 50; ++scene) {
      const std::vector<BroadBox> boxes = RandomBoxes(random, scene % 7 == 0 ? scene / 7 : 60, spread, scene % 2 == 0);
      Pairs found = phase.Meetings(boxes);
      std::ranges::sort(found);
      ASSERT_EQ(found, AllPairs(boxes)) << "scene " << scene << " spread along " << spread.x << "," << spread.y << ","
                                        << spread.z;
    }
  }
}

// Random scenes of triggers and other colliders that jump about, turn off and on again: each entry is told exactly
// when the all-against-all overlap of the world shapes says that a pair has begun to touch.
std::vector<std::string> contacts;

struct Listener : Component {
  void OnTriggerEnter(Collider& other) override { contacts.push_back(Node().Name() + ">" + other.Node().Name()); }
};

TEST(BroadPhase, TriggerContactsAreThoseOfAllAgainstAll) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-4, 4);
  std::uniform_real_distribution<float> length(0.1f, 1.5f);
  std::uniform_real_distribution<float> degrees(0, 360);
  constexpr ECollider kKinds[] = {ECollider::Trigger, ECollider::Passive, ECollider::Solid};

  struct Thing {
    GameObject* object;
    Collider* collider;
    /// Rises with each switching on, as the order in which they were switched on.
    int serial;
  };
  std::vector<Thing> things;
  int serials = 0;
  for (int index = 0; index < 60; ++index) {
    const float size = length(random);
    const Volume shapes[] = {Volume::Sphere(size), Volume::Box(Vec3(size, length(random), length(random))),
                             Volume::Capsule(size / 3, {0, 0, 0}, {0, size, size})};
    const ECollider kind = kKinds[random() % 3];
    GameObject& object = test::Place("thing" + std::to_string(index), {place(random), place(random), place(random)},
                                     shapes[random() % 3], kind);
    object.SetRotation(Euler(degrees(random), degrees(random), degrees(random)));
    object.AddComponent<Listener>();
    things.push_back({&object, object.GetComponent<Collider>().Get(), ++serials});
  }

  std::set<std::pair<const Thing*, const Thing*>> wasTouching;
  for (int step = 0; step < 40; ++step) {
    for (Thing& thing : things) {
      const int roll = static_cast<int>(random() % 10);
      if (roll == 0) {
        thing.object->SetActive(!thing.object->IsActive());
        thing.serial = ++serials;
      }
      // Far enough to count as put there, so that only where it ends matters.
      if (roll < 5) {
        const Vec3 from = thing.object->Position();
        Vec3 to;
        do to = {place(random), place(random), place(random)};
        while (glm::distance(from, to) < 3.5f);
        thing.object->SetPosition(to);
      }
    }

    std::set<std::pair<const Thing*, const Thing*>> touching;
    std::vector<std::string> expected;
    for (const Thing& a : things) {
      for (const Thing& b : things) {
        if (!a.object->IsActive() || !b.object->IsActive() || !a.collider->IsTrigger()) continue;
        // Of two triggers the older notices the younger.
        if (b.collider->IsTrigger() && b.serial <= a.serial) continue;
        if (!Overlap(a.collider->WorldShape(), b.collider->WorldShape())) continue;
        touching.emplace(&a, &b);
        if (wasTouching.contains({&a, &b})) continue;
        expected.push_back(a.object->Name() + ">" + b.object->Name());
        expected.push_back(b.object->Name() + ">" + a.object->Name());
      }
    }
    wasTouching = touching;

    test::RunFrames(2);
    std::ranges::sort(expected);
    std::ranges::sort(contacts);
    ASSERT_EQ(std::exchange(contacts, {}), expected) << "step " << step;
  }
}

}  // namespace
}  // namespace clank
