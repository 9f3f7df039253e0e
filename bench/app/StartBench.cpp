#include <sys/resource.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "app/launch/Game.h"
#include "engine/scene/Time.h"
#include "fixtures/Profiles.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSecondsWatched = 10;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

/// The processor time of all this process's threads so far, which a busy machine stretches less than the real time.
double ProcessorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The player's program from the making of its window to the first picture of the level in it, then ten seconds of the
// menu as it comes up, with the longest time between two pictures. With software drawing that is the drawing's own.
Figures MeasureGameStart() {
  InstallProfile("starter");
  const auto start = SteadyClock::now();
  const double startWork = ProcessorMilliseconds();
  Game game({.window = true, .width = kWidth, .height = kHeight}, EWebPace::Background);
  Host& host = game.GetHost();
  const double built = MillisecondsSince(start);
  // What the window showed while the level was being made was blank.
  const std::int64_t blank = Host::FramesDrawn();
  while (Host::FramesDrawn() == blank) host.StepInRealTime();
  const double firstFrame = MillisecondsSince(start);
  const double firstFrameWork = ProcessorMilliseconds() - startWork;
  InstallAccount("starter");

  double longestGap = 0;
  std::int64_t drawn = Host::FramesDrawn();
  auto lastDrawn = SteadyClock::now();
  const auto end = lastDrawn + std::chrono::seconds(kSecondsWatched);
  while (SteadyClock::now() < end) {
    host.StepInRealTime();
    if (Host::FramesDrawn() == drawn) continue;
    drawn = Host::FramesDrawn();
    longestGap = std::max(longestGap, MillisecondsSince(lastDrawn));
    lastDrawn = SteadyClock::now();
  }
  return {{"built_ms", built},
          {"first_frame_ms", firstFrame},
          {"first_frame_cpu_ms", firstFrameWork},
          {"longest_gap_ms", longestGap}};
}

// The game's own work in each frame of the first ten seconds, without drawing: the longest is the hitch that a player
// would see on any display.
Figures MeasureStartFrames() {
  InstallProfile("starter");
  const auto start = SteadyClock::now();
  Game game({.width = kWidth, .height = kHeight}, EWebPace::Background);
  const double built = MillisecondsSince(start);
  InstallAccount("starter");
  Host& host = game.GetHost();
  double longestFrame = 0;
  auto due = SteadyClock::now();
  for (int frame = 0; frame < kSecondsWatched * Time::kFramesPerSecond; ++frame) {
    // In real time, so that the server's answers come in the frames that they would for a player.
    due =
        std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond, SteadyClock::now());
    std::this_thread::sleep_until(due);
    const auto frameStart = SteadyClock::now();
    host.Step();
    longestFrame = std::max(longestFrame, MillisecondsSince(frameStart));
  }
  return {{"built_ms", built}, {"longest_frame_ms", longestFrame}};
}

// What any program of Qt Quick 3D does before its first picture: a window of the same format and size, a lit hangar
// of a hundred and twenty models and a line of text over it.
constexpr char kBareScene[] = R"(
import QtQuick
import QtQuick3D

Item {
  property real turn: 0
  anchors.fill: parent
  View3D {
    anchors.fill: parent
    environment: SceneEnvironment { clearColor: "#202830"; backgroundMode: SceneEnvironment.Color }
    PerspectiveCamera { position: Qt.vector3d(0, 300, 900); eulerRotation.x: -15 }
    DirectionalLight { eulerRotation.x: -40 }
    PointLight { position: Qt.vector3d(0, 400, 200); brightness: 0.5 }
    Model { source: "#Rectangle"; scale: Qt.vector3d(40, 40, 1); eulerRotation.x: -90
            materials: PrincipledMaterial { baseColor: "#556070"; roughness: 0.8 } }
    Repeater3D {
      model: 120
      Model {
        source: index % 2 ? "#Cube" : "#Sphere"
        position: Qt.vector3d((index % 12 - 6) * 90, 50, (Math.floor(index / 12) - 5) * 90)
        eulerRotation.y: turn + index
        scale: Qt.vector3d(0.6, 0.6, 0.6)
        materials: PrincipledMaterial { baseColor: Qt.hsla(index / 120, 0.6, 0.5, 1); metalness: 0.5; roughness: 0.4 }
      }
    }
  }
  Text { anchors.centerIn: parent; text: "Clankfray"; font.pixelSize: 64; color: "white" }
}
)";

struct BareScene {
  explicit BareScene(int width, int height) : application(StartQt()) {
    component.setData(kBareScene, QUrl("bare.qml"));
    scene.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!scene) throw std::runtime_error(component.errorString().toStdString());
    scene->setParentItem(window.contentItem());
    window.resize(width, height);
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++shown; });
    window.show();
  }

  static std::unique_ptr<QGuiApplication> StartQt() {
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
    static char name[] = "bare";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    return std::make_unique<QGuiApplication>(argumentCount, arguments);
  }

  /// Waits until the window has shown one more picture.
  void AwaitPicture() {
    const int before = shown;
    while (shown == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  std::unique_ptr<QGuiApplication> application;
  QQuickWindow window;
  QQmlEngine engine;
  QQmlComponent component{&engine};
  std::unique_ptr<QQuickItem> scene;
  int shown = 0;
};

Figures MeasureBareStart() {
  const auto start = SteadyClock::now();
  const double startWork = ProcessorMilliseconds();
  BareScene bare(kWidth, kHeight);
  bare.AwaitPicture();
  return {{"first_frame_ms", MillisecondsSince(start)}, {"first_frame_cpu_ms", ProcessorMilliseconds() - startWork}};
}

// The bare scene's models all turning, so that every picture differs, in the window that the Render benchmark draws
// the fight in.
Figures MeasureBareFrames() {
  constexpr int kPictures = 300;
  const HostOptions size;
  BareScene bare(size.width, size.height);
  bare.AwaitPicture();
  const double seconds = SecondsTaken([&] {
    for (int picture = 1; picture <= kPictures; ++picture) {
      bare.scene->setProperty("turn", picture);
      bare.AwaitPicture();
    }
  });
  return {{"frame_ms", seconds * 1000 / kPictures}};
}

void StartToMenu(benchmark::State& state) {
  Report(state, MeasureGameStart);
}
BENCHMARK(StartToMenu)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void StartFrames(benchmark::State& state) {
  Report(state, MeasureStartFrames);
}
BENCHMARK(StartFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void StartBare(benchmark::State& state) {
  Report(state, MeasureBareStart);
}
BENCHMARK(StartBare)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void RenderBare(benchmark::State& state) {
  Report(state, MeasureBareFrames);
}
BENCHMARK(RenderBare)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank::bench
