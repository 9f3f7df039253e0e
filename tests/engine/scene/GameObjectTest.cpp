/*
 * Pins down the geometry of the object tree: the sense of the angles, how scale and mirroring pass
 * from parent to child, and what a change of parent preserves. Poses are compared by where they
 * carry a point, within a tolerance. The last test covers lookup by name or path.
 */
#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace clank {
namespace {

MATCHER_P(IsNear, expected, "") {
  return glm::distance(arg, expected) < 1e-3f;
}

TEST(GameObject, AnglesFollowTheLeftHandedWorldAndReadBack) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
  // The triples are compared as rotations, because different angles can describe the same turn.
  // The yaw must also come back within a full circle, 270 and not -90.
  for (const Vec3 angles : {Vec3{0, 270, 0}, Vec3{38.5, 90, 10}, Vec3{350, 181, 285}}) {
    EXPECT_THAT(Euler(EulerAngles(Euler(angles))) * Vec3(1, 2, 3), IsNear(Euler(angles) * Vec3(1, 2, 3)));
    EXPECT_NEAR(EulerAngles(Euler(angles)).y, angles.y, 1e-3);
  }
}

TEST(GameObject, AMirroredParentMirrorsItsChildrensTurns) {
  GameObject& mount = Scene::Level().CreateChild("mount");
  GameObject& weapon = mount.CreateChild("weapon");
  GameObject& tip = weapon.CreateChild("tip");
  weapon.SetLocalRotation(Euler(20, -75, -75));
  tip.SetLocalPosition({0.1, 0.2, 1});
  const Vec3 unmirrored = tip.Position();

  // The mount has no turn or offset of its own, so its mirroring flips just the y of the tip's
  // world position.
  mount.SetLocalScale({1, -1, 1});
  EXPECT_THAT(tip.Position(), IsNear(unmirrored * Vec3(1, -1, 1)));
}

TEST(GameObject, ReparentingKeepsTheWorldPose) {
  GameObject& from = Scene::Level().CreateChild("from");
  GameObject& to = Scene::Level().CreateChild("to");
  GameObject& moved = from.CreateChild("moved");
  from.SetLocalPose({{1, 2, 3}, Euler(10, 90, 0), Vec3{1.5}});
  to.SetLocalPose({{-4, 0, 1}, Euler(0, 200, 30), {2, -2, 2}});
  moved.SetLocalPose({{0, 1, 0}, Euler(5, 15, 25)});
  const Vec3 corner = moved.WorldPose().Apply(Vec3{1, 2, 3});

  moved.SetParent(to);
  EXPECT_THAT(moved.WorldPose().Apply(Vec3{1, 2, 3}), IsNear(corner));
  // moved is now below to, so this would close a loop in the tree.
  EXPECT_THROW(to.SetParent(moved), std::logic_error);
}

TEST(GameObject, FindTakesTheNearestAndNamesFileAndItemWhenThereIsNone) {
  GameObject& screen = Scene::Level().CreateChild("screen");
  screen.SetOrigin("content/ui/Shop.qml");
  GameObject& deep = screen.CreateChild("row").CreateChild("price");
  GameObject& near = screen.CreateChild("price");

  // The price in the row was created first, but the direct child is fewer levels down and wins;
  // the deeper one needs its path.
  EXPECT_EQ(screen.Find("price"), &near);
  EXPECT_EQ(screen.Find("row/price"), &deep);
  EXPECT_THAT([&] { screen.Find("buy"); },
              testing::ThrowsMessage<std::runtime_error>("content/ui/Shop.qml: screen has no item named \"buy\""));
}

}  // namespace
}  // namespace clank
