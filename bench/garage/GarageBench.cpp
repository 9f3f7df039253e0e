#include <cmath>
#include <stdexcept>

#include "app/launch/Game.h"
#include "core/inventory/InventoryBase.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "fixtures/Profiles.h"
#include "garage/screen/InventoryMainUI.h"
#include "platform/settings/Settings.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

constexpr int kParts = 700;
constexpr int kGestureFrames = 240;
constexpr float kLiftShare = 0.05f;
constexpr float kLift = 110;

/// Presses, follows `path` (from 0 to 1) and lets go. Gives the real milliseconds that a frame took on average.
double TimeGesture(Host& host, Vec2 start, const std::function<Vec2(float)>& path) {
  const double seconds = SecondsTaken([&] {
    Input::Post({.type = InputEvent::EType::PointerDown, .position = start});
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
      host.Step();
      Input::Post({.type = InputEvent::EType::PointerMove, .position = path(frame / float{kGestureFrames})});
    }
    Input::Post({.type = InputEvent::EType::PointerUp, .position = path(1)});
    host.Step();
  });
  return seconds * 1000 / kGestureFrames;
}

// All the parts are in one row. Opening includes building that row, as the first opening after a level change does.
void Garage(benchmark::State& state) {
  Report(state, []() -> Figures {
    InstallProfile("veteran");
    // As on a device where the player answered the first launch's questions long ago.
    Settings::Set("notificationPermission", "allow");
    Settings::Set("gameServiceSignIn", "accept");
    Game game({});
    InstallAccount("veteran");
    Host& host = game.GetHost();
    for (int frame = 0; frame < 15 * Time::kFramesPerSecond; ++frame) host.Step();
    PartList& weapons = InventoryBase::GetInventoryList(EGameMode::BASE).m_WeaponPartList;
    for (int i = 0; i < kParts; ++i) {
      weapons.push_back(MakePart(EPartSlot::Weapon, 1 + i % 70));
      weapons.back()->m_StarsAmount = 1 + i % kStarsPerGrade;
    }

    const Ref<InventoryMainUI> garage = Scene::Level().Find<InventoryMainUI>("Garage");
    const double open = SecondsTaken([&] {
      garage->OpenScreen();
      garage->GoToInventoryGroup(EInventoryIndex::Weapon);
      host.Step();
    });
    // From the first card, lifted straight out of its row, then round and round over the four weapon slots.
    const Vec2 card = Vec2(garage->Cards(EPartSlot::Weapon).at(0)->Node().Position());
    const double drag = TimeGesture(host, card, [&](float t) {
      if (t > 0.5f && !garage->m_IsDraggingPartUI) throw std::runtime_error("No part is being dragged");
      if (t < kLiftShare) return card + Vec2(0, kLift * t / kLiftShare);
      return Vec2(900, 580) + 200.0f * Vec2(std::sin(t * 40), std::cos(t * 40));
    });
    for (int frame = 0; frame < 10; ++frame) host.Step();
    Input::Post({.type = InputEvent::EType::Wheel, .wheel = -100});
    const double scroll = SecondsTaken([&] {
      for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) host.Step();
    });
    return {
        {"open_ms", open * 1000}, {"drag_frame_ms", drag}, {"scroll_frame_ms", scroll * 1000 / Time::kFramesPerSecond}};
  });
}
BENCHMARK(Garage)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank::bench
