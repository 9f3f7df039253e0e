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

// Four weapons, two of them firing.
CustomMachineData ShowRobot() {
  CustomMachineData robot = PlainRobot();
  robot.stars = 11;
  robot.LWeapon = EWeapon::Axe;
  robot.RWeapon = EWeapon::Spinner;
  robot.LShoulderWeapon = EWeapon::Laser;
  robot.RShoulderWeapon = EWeapon::MiniMissle;
  robot.chip = EChip::Slice;
  robot.chip2 = EChip::DualPunch;
  return robot;
}

Duel SetUpShowFight() {
  return Duel::SetUp(ShowRobot(), ShowRobot());
}

/// Plays the fight that has been set up to its end, or for at most `longest` frames. Gives the real seconds that a
/// frame took on average.
double PlayToTheEnd(const std::function<void()>& runFrame, int longest) {
  Duel::Start();
  int frames = 0;
  const double seconds = SecondsTaken([&] {
    for (; !CGameMode::m_IsMatchOver && frames < longest; ++frames) runFrame();
  });
  return seconds / frames;
}

/// Plays the show fight to its end. Gives the real seconds that a frame took on average.
double PlayShowFight(const std::function<void()>& runFrame) {
  SetUpShowFight();
  return PlayToTheEnd(runFrame, kLongestFight);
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

// The show robot three times a side, one after another.
void ThreeASide(benchmark::State& state) {
  Report(state, []() -> Figures {
    constexpr int kFights = 5;
    Random::Seed(1);
    Host host;
    const CustomMachineData robot = ShowRobot();
    double perFrame = 0;
    double destroyed = 0;
    double unfinished = 0;
    for (int fight = 0; fight < kFights; ++fight) {
      SetUpThreeASide({robot, robot, robot}, {robot, robot, robot});
      perFrame += PlayToTheEnd([&] { host.Step(); }, 3 * kLongestFight) / kFights;
      destroyed += static_cast<double>(CGameMode::m_DestroyedRobots.size()) / kFights;
      unfinished += !CGameMode::m_IsMatchOver;
    }
    return {{"x_realtime", Time::kDeltaTime / perFrame}, {"robots_destroyed", destroyed}, {"unfinished", unfinished}};
  });
}
BENCHMARK(ThreeASide)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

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
