#include <gtest/gtest.h>

#include <QImage>

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"

namespace clank {
namespace {

/// A glowing red triangle round (1, 0, 0) that shows only from -z.
MeshRenderer& AddTriangle(const Pose& pose) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec3& corner : {Vec3(0.5f, -0.5f, 0), Vec3(1, 0.7f, 0), Vec3(1.5f, -0.5f, 0)}) {
    mesh->vertices.push_back({.position = corner, .normal = -kForward, .surface = ESurface::Glow});
  }
  mesh->triangles = {{0, 1, 2}};
  GameObject& object = Scene::Level().CreateChild("Triangle");
  object.SetLocalPose(pose);
  return object.AddComponent<MeshRenderer>(mesh, std::vector<Material>{{.glow = {1, 0, 0, 1}}});
}

TEST(Picture, MeshesAppearRightSideOutWhereTheCameraSays) {
  Host host({.window = true, .width = 400, .height = 300});
  GameObject& eye = Scene::Level().CreateChild("Camera");
  eye.SetLocalPose({{-2, 2, -10}, Euler(10, 12, 5)});
  const Camera& camera = eye.AddComponent<Camera>();
  const TemporaryDirectory folder;
  const auto isRed = [&](const MeshRenderer& triangle) {
    const std::string file = std::string(folder.Path()) + "/picture.png";
    host.Screenshot(file);
    const QImage picture(QString::fromStdString(file));
    const Vec2 place = Vec2(*camera.WorldToScreenPoint(triangle.Node().WorldPose().Apply(kRight))) / Screen::Size();
    const QColor color = picture.pixelColor(RoundToInt(place.x * 400), RoundToInt((1 - place.y) * 300));
    return color.red() > 200 && color.green() < 120;
  };

  MeshRenderer& turned = AddTriangle({{1, 1, 2}, Euler(20, 30, 40)});
  EXPECT_TRUE(isRed(turned));
  EXPECT_TRUE(isRed(AddTriangle({.position = {-2, 2, 0}, .scale = {-1, 1, 1}}))) << "mirrored";
  EXPECT_FALSE(isRed(AddTriangle({{-1, -1, 0}, Euler(0, 180, 0)}))) << "seen from behind";

  turned.SetEnabled(false);
  EXPECT_FALSE(isRed(turned));
  turned.Node().Destroy();
  host.Step();
  EXPECT_TRUE(isRed(AddTriangle({{3, -1, 0}}))) << "after a mesh has been deleted";
}

}  // namespace
}  // namespace clank
