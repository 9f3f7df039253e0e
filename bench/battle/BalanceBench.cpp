// Plays many seeded fights between the computer's robots, to find faults and to judge the part tables.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "battle/match/CGameMode.h"
#include "engine/host/Host.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "fixtures/Duel.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

// Fights share a process in groups of fifty, so a crash loses the results of its group and no
// others.
constexpr int kFightsInAProcess = 50;
// In seconds on the game's clock, not in real time.
constexpr int kLongestFight = 180;
constexpr int kHighestTier = 23;
constexpr int kTiersInAGrade = 5;
constexpr float kArenaHalfWidth = 6;

// Mirror gives both sides the same robot, EarlyEven draws two robots of one tier from 1 to 5, and
// GradeApart sets the second robot five tiers above the first.
enum class EPairing { Mirror, EarlyEven, GradeApart };

// Half of the fights are mirror matches, since a bias between the sides takes the most fights to see.
EPairing PairingOf(int fight) {
  constexpr EPairing kRound[] = {EPairing::Mirror, EPairing::EarlyEven, EPairing::Mirror, EPairing::GradeApart};
  return kRound[fight % std::size(kRound)];
}

// Changes sides with each round of four fights. GradeApart comes up at fights 3, 7, 11 and so on,
// so the player has the higher robot in 3, the enemy in 7.
bool IsPlayerTheHigher(int fight) {
  return fight / 4 % 2 == 0;
}

Duel SetUpFight(int fight) {
  // Seeded with the fight's own number before anything is drawn, so that a fight's set-up doesn't
  // depend on those played before it.
  Random::Seed(fight);
  const EPairing pairing = PairingOf(fight);
  // The highest tier for the first robot. GradeApart stops at 23 - 5 = 18, so that the second
  // robot, five tiers up, stays within 23.
  const int highest = pairing == EPairing::Mirror      ? kHighestTier
                      : pairing == EPairing::EarlyEven ? kTiersInAGrade
                                                       : kHighestTier - kTiersInAGrade;
  const int tier = Random::Int(1, highest);
  const CustomMachineData first = RandomRobot(tier);
  if (pairing == EPairing::Mirror) return Duel::SetUp(first, first);
  const CustomMachineData second = RandomRobot(pairing == EPairing::GradeApart ? tier + kTiersInAGrade : tier);
  return IsPlayerTheHigher(fight) ? Duel::SetUp(second, first) : Duel::SetUp(first, second);
}

void Play(int fight, Figures& figures) {
  const Duel duel = SetUpFight(fight);
  Duel::Start();
  const double start = Time::Now();
  bool hasNaN = false;
  bool hasStrayed = false;
  while (!CGameMode::m_IsMatchOver && Time::Now() - start < kLongestFight) {
    Scene::RunFrame();
    for (const RobotCharacter* robot : {&duel.player, &duel.enemy}) {
      const Vec3 place = robot->m_Mesh->Position();
      // A NaN or an infinity in any term carries into the sum, so one test covers the health and
      // both positions.
      hasNaN |= !std::isfinite(robot->m_HP + glm::length(place + robot->m_CoreMesh->Position()));
      hasStrayed |= std::abs(place.x) > kArenaHalfWidth || place.y < -0.2f || std::abs(place.z) > 1;
    }
  }
  // Adds at most one a fight, however many frames showed the fault.
  figures["nans"] += hasNaN;
  figures["outside_arena"] += hasStrayed;
  figures["never_ended"] += !CGameMode::m_IsMatchOver;
  // Keyed by the fight's number, from which Balance works out the pairing again.
  figures[fmt::format("seconds{}", fight)] = Time::Now() - start;
  figures[fmt::format("won{}", fight)] = !duel.player.m_IsDead;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// middle two: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

double Percent(const std::vector<double>& outcomes) {
  return 100.0 * static_cast<double>(std::ranges::count(outcomes, 1.0)) / static_cast<double>(outcomes.size());
}

void Balance(benchmark::State& state) {
  std::vector<double> lengths, earlyLengths, mirrorWins, higherWins;
  state.counters["crashes"] = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // The count is rounded up to whole groups of fifty: 200 fights take 4 processes, 1000 take 20.
    for (int first = 0; first < state.range(); first += kFightsInAProcess) {
      const std::optional<Figures> figures = InOwnProcess([first] {
        const Host host;
        Figures played;
        for (int fight = first; fight < first + kFightsInAProcess; ++fight) Play(fight, played);
        return played;
      });
      // No figures counts as one crash, and the group's fights stay out of the medians and
      // percentages.
      if (!figures) {
        state.counters["crashes"].value += 1;
        continue;
      }

      for (const char* fault : {"nans", "outside_arena", "never_ended"})
        state.counters[fault].value += figures->at(fault);
      for (int fight = first; fight < first + kFightsInAProcess; ++fight) {
        const bool hasPlayerWon = figures->at(fmt::format("won{}", fight)) != 0;
        lengths.push_back(figures->at(fmt::format("seconds{}", fight)));
        if (PairingOf(fight) == EPairing::EarlyEven) earlyLengths.push_back(lengths.back());
        if (PairingOf(fight) == EPairing::Mirror) mirrorWins.push_back(hasPlayerWon);
        // True if the higher robot won on either side: in fight 7 the enemy is the higher, so a
        // lost fight for the player gives false == false, a win for the higher grade.
        if (PairingOf(fight) == EPairing::GradeApart) higherWins.push_back(hasPlayerWon == IsPlayerTheHigher(fight));
      }
    }
  }
  state.counters["median_s"] = Median(lengths);
  state.counters["early_median_s"] = Median(earlyLengths);
  state.counters["mirror_left_win_pct"] = Percent(mirrorWins);
  state.counters["higher_grade_win_pct"] = Percent(higherWins);
}
BENCHMARK(Balance)->Arg(200)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
