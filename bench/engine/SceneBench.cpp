#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

struct Spinner final : Component {
  void Update() override { Node().SetRotation(Node().Rotation() * Euler(0, 1, 0)); }
};

// The cost of the frame loop itself, with a thousand objects moving in chains of ten.
Figures MeasureFrames() {
  constexpr int kFrames = 2000;
  for (int chain = 0; chain < 100; ++chain) {
    GameObject* link = &Scene::Level();
    for (int depth = 0; depth < 10; ++depth) link = &link->CreateChild("link").AddComponent<Spinner>().Node();
  }
  const double seconds = SecondsTaken([] {
    for (int frame = 0; frame < kFrames; ++frame) Scene::RunFrame();
  });
  return {{"frame_us", seconds / kFrames * 1e6}};
}

void SceneFrame(benchmark::State& state) {
  Report(state, MeasureFrames);
}
BENCHMARK(SceneFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank::bench
