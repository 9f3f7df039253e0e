/*
 * Opens real windows and judges them from outside, either by reading screenshots back as images or
 * by counting the pictures shown while the host steps in real time. Each test makes its Host
 * before it touches the scene, then builds what it needs in the current level. Pictures may arrive
 * late, so a count that must be zero is taken only after the window has been stepped until it is
 * still.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "engine/host/Host.h"
#include "engine/host/qt/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/EveryFrameDrawn.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace clank {
namespace {

/// A glowing red triangle round (1, 0, 0) that shows only from -z.
MeshRenderer& AddTriangle(const Pose& pose) {
  auto mesh = std::make_shared<Mesh>();
  // Seen from -z, with x to the right and y up, the corners run clockwise: bottom left, top,
  // bottom right. Their order decides which side is the front, so swapping two of them would turn
  // the triangle away.
  for (const Vec3& corner : {Vec3(0.5f, -0.5f, 0), Vec3(1, 0.7f, 0), Vec3(1.5f, -0.5f, 0)}) {
    mesh->vertices.push_back({.position = corner, .normal = -kForward, .surface = ESurface::Glow});
  }
  mesh->triangles = {{0, 1, 2}};
  GameObject& object = Scene::Level().CreateChild("Triangle");
  object.SetLocalPose(pose);
  return object.AddComponent<MeshRenderer>(mesh, std::vector<Material>{{.glow = {1, 0, 0, 1}}});
}

/// Turns its object a little every frame.
class Turner final : public Component {
  void Update() override { Node().SetLocalRotation(Node().LocalRotation() * Euler(0, 0, 1)); }
};

/// Pictures that the window shows while it plays this long in real time.
std::int64_t FramesDrawnIn(Host& host, double seconds) {
  // The count is static and nothing resets it here, so only the difference belongs to this
  // stretch.
  const std::int64_t before = Host::FramesDrawn();
  for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) host.StepInRealTime();
  return Host::FramesDrawn() - before;
}

/// Steps until a third of a second passes without a picture, and gives the pictures drawn until then. A loaded machine
/// can swap a picture a good while after it was asked for.
std::int64_t FramesDrawnUntilStill(Host& host) {
  std::int64_t drawn = 0;
  // Gives up after 20 stretches of 0.3 seconds, about six seconds of play. A window that never
  // rests still returns its count, and the caller's next check for zero then fails.
  for (int tries = 0; tries < 20; ++tries) {
    const std::int64_t more = FramesDrawnIn(host, 0.3);
    if (more == 0) break;
    drawn += more;
  }
  return drawn;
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
    // The point (1, 0, 0) lies inside the triangle, so its pixel shows the face and not an edge.
    // Dividing by the screen size gives a fraction that fits the picture whatever units the screen
    // uses.
    const Vec2 place = Vec2(*camera.WorldToScreenPoint(triangle.Node().WorldPose().Apply(kRight))) / Screen::Size();
    // Image rows count from the top, while the screen's y counts from the bottom: a height of 0.75
    // is row 75 of 300.
    const QColor color = picture.pixelColor(RoundToInt(place.x * 400), RoundToInt((1 - place.y) * 300));
    return color.red() > 200 && color.green() < 120;
  };

  MeshRenderer& turned = AddTriangle({{1, 1, 2}, Euler(20, 30, 40)});
  EXPECT_TRUE(isRed(turned));
  // A negative scale reverses the order of the corners on screen, so the front must still be told
  // correctly. The point tested lands at (-3, 2, 0), away from the first triangle, which is still
  // in the scene.
  EXPECT_TRUE(isRed(AddTriangle({.position = {-2, 2, 0}, .scale = {-1, 1, 1}}))) << "mirrored";
  EXPECT_FALSE(isRed(AddTriangle({{-1, -1, 0}, Euler(0, 180, 0)}))) << "seen from behind";

  turned.SetEnabled(false);
  EXPECT_FALSE(isRed(turned));
  turned.Node().Destroy();
  host.Step();
  EXPECT_TRUE(isRed(AddTriangle({{3, -1, 0}}))) << "after a mesh has been deleted";
}

// Counts of pictures, not times: a slow machine draws fewer, never more.
TEST(Picture, TheWindowIsDrawnWhenSomethingChangesOrMovesAndSeldomOnceLeftAlone) {
  Host host({.window = true, .width = 400, .height = 300});
  Scene::Level().CreateChild("Camera").AddComponent<Camera>().Node().SetLocalPose({{0, 0, -10}});
  MeshRenderer& triangle = AddTriangle({});
  FramesDrawnUntilStill(host);
  EXPECT_EQ(FramesDrawnIn(host, 1), 0) << "still";

  triangle.Node().SetLocalPosition({0, 1, 0});
  // The helper also waits out late pictures, so the zero expected next is not upset by this move.
  EXPECT_GE(FramesDrawnUntilStill(host), 1) << "moved once";
  EXPECT_EQ(FramesDrawnIn(host, 1), 0) << "still after the move";

  // A Qt animation, which the game never hears of.
  QQmlComponent blinker(&Stage::Qml());
  blinker.setData(
      "import QtQuick\nRectangle { width: 40; height: 40; SequentialAnimation on opacity { "
      "loops: Animation.Infinite; NumberAnimation { to: 0.2 } NumberAnimation { to: 1 } } }",
      {});
  // The parent is given at creation because a Qt Quick item is drawn only inside a window's item
  // tree. Resetting the pointer later deletes the rectangle and its animation.
  std::unique_ptr<QObject> blinking(
      blinker.createWithInitialProperties({{"parent", QVariant::fromValue(&Stage::ScreenLayer())}}));
  ASSERT_TRUE(blinking) << blinker.errorString().toStdString();
  EXPECT_GT(FramesDrawnIn(host, 1), 10) << "animated by Qt";
  blinking.reset();
  FramesDrawnUntilStill(host);
  EXPECT_EQ(FramesDrawnIn(host, 1), 0) << "still again";

  triangle.Node().AddComponent<Turner>();
  // The key press counts as the player's activity. With no further input, the five seconds below
  // let that wear off before the slow rate is measured.
  Input::Post({.type = InputEvent::EType::KeyDown, .key = EKey::Space});
  EXPECT_GT(FramesDrawnIn(host, 1), 10) << "turning while the player plays";
  FramesDrawnIn(host, 5);
  const std::int64_t leftAlone = FramesDrawnIn(host, 2);
  // Ten pictures a second for two seconds, and one more for a picture that falls on the boundary:
  // 21 at most.
  EXPECT_LE(leftAlone, 2 * 10 + 1) << "turning, left alone";
  EXPECT_GE(leftAlone, 2) << "turning, left alone";

  triangle.Node().AddComponent<EveryFrameDrawn>();
  EXPECT_GT(FramesDrawnIn(host, 1), 10) << "turning where every frame counts";
}

TEST(Picture, TextTakesTheScriptFontOfEachLanguageAsItIsChosen) {
  Host host({.window = true, .width = 960, .height = 540});
  Layout::Load(Scene::Level(), "samples/Board").Find<Label>("name")->SetText("直骨今角");
  const TemporaryDirectory folder;
  int shots = 0;
  const auto shot = [&](std::string_view language) {
    Localization::SetCurrentLanguageCode(language);
    host.Step();
    const std::string file = std::string(folder.Path()) + "/" + std::to_string(++shots) + ".png";
    host.Screenshot(file);
    return QImage(QString::fromStdString(file));
  };

  // Japanese and Chinese draw these characters each in their own way.
  const QImage japanese = shot("ja");
  // The same language must give an identical picture, or the difference checked next would prove
  // nothing.
  EXPECT_EQ(shot("ja"), japanese);
  const QImage chinese = shot("zh-CN");
  EXPECT_NE(chinese, japanese);
  EXPECT_EQ(shot("ja"), japanese);
  EXPECT_EQ(shot("zh-CN"), chinese);
  // The language is set by a static call and not on this host, so it is put back for whatever runs
  // next.
  Localization::SetCurrentLanguageCode("en");
}

}  // namespace
}  // namespace clank
