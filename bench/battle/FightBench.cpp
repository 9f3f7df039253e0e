#include <algorithm>
#include <cmath>

#include "app/launch/Game.h"
#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "fixtures/Duel.h"
#include "fixtures/Profiles.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

constexpr int kLongestFight = 180 * Time::kFramesPerSecond;

// Four weapons a side, two of them firing.
Duel SetUpShowFight() {
  CustomMachineData robot = PlainRobot();
  robot.stars = 11;
  robot.LWeapon = EWeapon::Axe;
  robot.RWeapon = EWeapon::Spinner;
  robot.LShoulderWeapon = EWeapon::Laser;
  robot.RShoulderWeapon = EWeapon::MiniMissle;
  robot.chip = EChip::Slice;
  robot.chip2 = EChip::DualPunch;
  return Duel::SetUp(robot, robot);
}

/// Plays the show fight to its end. Gives the real seconds that a frame took on average.
double PlayShowFight(const std::function<void()>& runFrame) {
  SetUpShowFight();
  Duel::Start();
  int frames = 0;
  const double seconds = SecondsTaken([&] {
    for (; !CGameMode::m_IsMatchOver && frames < kLongestFight; ++frames) runFrame();
  });
  return seconds / frames;
}

void Fight(benchmark::State& state) {
  Report(state, []() -> Figures {
    constexpr int kFights = 20;
    Random::Seed(1);
    Host host;
    double perFrame = 0;
    for (int fight = 0; fight < kFights; ++fight) perFrame += PlayShowFight([&] { host.Step(); }) / kFights;
    return {{"x_realtime", Time::kDeltaTime / perFrame}};
  });
}
BENCHMARK(Fight)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Needs a display. The first frame is that of the whole game, timed from before anything of it exists.
void Render(benchmark::State& state) {
  Report(state, []() -> Figures {
    Random::Seed(1);
    std::optional<Game> game;
    const double firstFrame = SecondsTaken([&] { game.emplace(HostOptions{.window = true}).GetHost().Draw(); });
    Host& host = game->GetHost();
    // Two game frames to a picture, as at 30 pictures a second.
    const double frame = PlayShowFight([&] {
      host.Step();
      host.Step();
      host.Draw();
    });
    return {
        {"first_frame_ms", firstFrame * 1000}, {"frame_ms", frame * 1000}, {"peak_rss_mb", PeakResidentMegabytes()}};
  });
}
BENCHMARK(Render)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Needs a display. Between the menu and a fight, fifty times after twenty to fill the caches.
void LevelChanges(benchmark::State& state) {
  Report(state, []() -> Figures {
    Random::Seed(1);
    InstallProfile("starter");
    Game game({.window = true});
    InstallAccount("starter");
    const auto show = [&] {
      for (int picture = 0; picture < 5; ++picture) {
        for (int frame = 0; frame < Time::kFramesPerSecond / 2; ++frame) game.GetHost().Step();
        game.GetHost().Draw();
      }
    };
    const auto memoryAfter = [&](int changes) {
      for (int change = 0; change < changes; change += 2) {
        SetUpShowFight();
        Duel::Start();
        show();
        GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
        Scene::LoadLevel("Start");
        show();
      }
      return ResidentMegabytes();
    };
    const double before = memoryAfter(20);
    return {{"rss_mb", before}, {"growth_mb", memoryAfter(50) - before}};
  });
}
BENCHMARK(LevelChanges)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank::bench
