#include "engine/host/Host.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

constexpr int kFrames = 3000;

// With the pointer resting on the canvas, so that each frame has a hit test.
double MicrosecondsPerFrame(Host& host, const std::function<void(int frame)>& change) {
  Input::Post({.type = InputEvent::EType::PointerMove, .position = {960, 540}});
  const double seconds = SecondsTaken([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      change(frame);
      host.Step();
    }
  });
  return seconds / kFrames * 1e6;
}

// A busy screen without a window: at rest, with a bar that drains, and with a text that changes in every frame.
Figures MeasureScreen() {
  Content::Overlay(CLANKFRAY_FIXTURES "/content");
  Host host;
  GameObject& gallery = Layout::Load(Scene::Level(), "samples/Gallery");
  const Ref<Label> coins = gallery.Find<Label>("coins");
  const Ref<Image> bar = gallery.Find<Image>("bar");
  return {
      {"rest_us", MicrosecondsPerFrame(host, [](int) {})},
      {"bar_us", MicrosecondsPerFrame(host, [&](int frame) { bar->SetFill(1 - static_cast<float>(frame) / kFrames); })},
      {"text_us", MicrosecondsPerFrame(host, [&](int frame) { coins->SetText(std::to_string(frame)); })}};
}

// A full inventory without a window: making its cards, scrolling them and destroying them.
Figures MeasureCards() {
  constexpr int kCards = 700;
  Content::Overlay(CLANKFRAY_FIXTURES "/content");
  Host host;
  GameObject& row = *Layout::Load(Scene::Level(), "samples/Board").Find("strip");
  const double memoryBefore = ResidentMegabytes();

  Figures figures;
  figures["load_ms"] = 1e3 * SecondsTaken([&] {
                         for (int card = 0; card < kCards; ++card)
                           Layout::Load(row, "samples/Card").SetLocalPosition({280 * card, 0, 0});
                         host.Step();
                       });
  figures["memory_mb"] = ResidentMegabytes() - memoryBefore;
  figures["scroll_us"] = MicrosecondsPerFrame(host, [&](int frame) { row.SetLocalPosition({-frame, 0, 0}); });
  figures["destroy_ms"] = 1e3 * SecondsTaken([&] {
                            row.Destroy();
                            host.Step();
                          });
  return figures;
}

void ScreenFrame(benchmark::State& state) {
  Report(state, MeasureScreen);
}
BENCHMARK(ScreenFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void ScreenCards(benchmark::State& state) {
  Report(state, MeasureCards);
}
BENCHMARK(ScreenCards)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank::bench
