/*
 * Tries out small scene components that follow a target, stretch a line, turn an object or hide it
 * after a while. Each test sets up one component, moves its target or lets time pass, and compares
 * the resulting position, scale, rotation or active state.
 */
#include <gtest/gtest.h>

#include "battle/helpers/Followers.h"
#include "battle/helpers/Lifetimes.h"
#include "battle/helpers/Movers.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using test::RunSeconds;

/// Inactive, so that its components can be set up before they wake.
GameObject& HiddenObjectAt(const Vec3& position) {
  GameObject& object = Scene::Level().CreateChild("Object");
  object.SetActive(false);
  object.SetPosition(position);
  return object;
}

TEST(FollowObject, KeepsItsDistanceOrItsHeightWhenAskedTo) {
  struct Case {
    bool maintain;
    bool ignoreY;
    Vec3 expected;
  };
  // The follower starts at {1, 2, 3} and the target moves from the origin to {4, 5, 6}. Plain
  // following takes over the target's position, and ignoring Y keeps the follower's own height of
  // 2. Keeping the distance adds the starting offset, giving {5, 7, 9}, and the ignored height
  // then makes no difference.
  for (const Case& mode : {Case{false, false, {4, 5, 6}}, Case{false, true, {4, 2, 6}}, Case{true, true, {5, 7, 9}}}) {
    GameObject& target = HiddenObjectAt(Vec3(0));
    auto& follow = HiddenObjectAt({1, 2, 3}).AddComponent<FollowObject>();
    follow.m_Target = target;
    follow.m_MaintainCurrentPos = mode.maintain;
    follow.m_IgnoreY = mode.ignoreY;
    // Activated before the target moves, because the distance to keep is the one at waking.
    follow.Node().SetActive(true);
    target.SetPosition({4, 5, 6});
    RunFrames(1);
    EXPECT_EQ(follow.Node().Position(), mode.expected);
  }
}

TEST(FollowDamping, TrailsItsFormerParentAndEndsWithIt) {
  GameObject& target = Scene::Level().CreateChild("Target");
  const Ref<GameObject> trail = target.CreateChild("Trail");
  trail->SetPosition({0, 1, 0});
  trail->AddComponent<FollowDamping>().m_FollowTarget = target;
  // This frame lets the trail leave its parent. As a child it would simply be carried along by the
  // move below.
  RunFrames(1);
  target.SetPosition({3, 0, 0});
  RunFrames(1);
  // In one frame the trail covers a third of the way, 1 of 3, and keeps its own height.
  EXPECT_NEAR(glm::distance(trail->Position(), {1, 1, 0}), 0, 1e-5f);

  target.Destroy();
  RunFrames(2);
  EXPECT_FALSE(trail);
}

TEST(UpdateLineRendererPosition, AddsDashesInPairsAndIgnoresDepth) {
  GameObject& object = Scene::Level().CreateChild("Line");
  const auto& line = object.AddComponent<LineRenderer>();
  auto& stretch = object.AddComponent<UpdateLineRendererPosition>();
  stretch.m_StartPosObject = object;
  // Just below and just above a length of 4, the dashes go from 2 to 4 and never to an odd count.
  // The depth of 9 would make both lines far longer if it were measured.
  for (const Vec2 lengthAndDashes : {Vec2(3.9f, 2), Vec2(4.1f, 4)}) {
    stretch.m_MouseFollowObject = HiddenObjectAt({0, lengthAndDashes.x, 9});
    RunFrames(1);
    EXPECT_EQ(line.TextureScale().x, lengthAndDashes.y);
  }
}

TEST(RotateConstant, TurnsByPhysicsStepsAndNotByFrames) {
  GameObject& object = Scene::Level().CreateChild("Wheel");
  object.AddComponent<RotateConstant>().m_SpeedMultiplier = 2;
  RunSeconds(1);
  // A multiplier of 2 gives 100 degrees in a second. Counting physics steps keeps this the same at
  // any frame rate.
  EXPECT_NEAR(EulerAngles(object.Rotation()).y, 100, 0.01f);
}

TEST(DeactivateAfterTime, WaitsItsFullTimeAgainAfterBeingHiddenEarly) {
  GameObject& object = Scene::Level().CreateChild("Flash");
  object.AddComponent<DeactivateAfterTime>();
  RunSeconds(0.6f);
  object.SetActive(false);
  object.SetActive(true);
  // By now 1.5 seconds have passed since the start, but only 0.9 since the object was shown again.
  // It is still active, so the wait began anew; at 1.1 seconds it is over.
  RunSeconds(0.9f);
  EXPECT_TRUE(object.IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace clank
