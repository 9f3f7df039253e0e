// How a player's robot fares against what the game puts in its way: the starter robot in the tutorial's quick
// fights, and a robot of a tier's crates in that tier's championship, quick fights and tournament. The computer drives
// both sides.

#include <fmt/core.h>

#include <algorithm>

#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/generation/PresetRobots.h"
#include "core/profile/CPlayerData.h"
#include "engine/host/Host.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "fixtures/CrateRobot.h"
#include "fixtures/Duel.h"
#include "frontend/story/StoryData.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

constexpr int kLongestFight = 180;
constexpr int kHighestTier = 23;
/// The tutorial's quick fights come before its first crate.
constexpr int kTutorialFightStep = 7;
constexpr int kTutorialWins = 3;
constexpr int kTutorialEnd = 17;
/// The tiers of a free player's first hours.
constexpr int kFirstHoursTiers = 10;

/// What a tier pays: a championship series' crate, and the rack's crates of the quick fights in between, one in nine
/// of them a super crate.
constexpr ECrateType kCratesOfATier[] = {ECrateType::Championship, ECrateType::Normal, ECrateType::Normal,
                                         ECrateType::Normal,       ECrateType::Normal, ECrateType::Super};

/// Plays the fight to its end, or to the longest a fight may last; true when the player's robot is standing.
bool PlayToTheEnd(const Duel& duel) {
  Duel::Start();
  const double start = Time::Now();
  while (!CGameMode::m_IsMatchOver && Time::Now() - start < kLongestFight) Scene::RunFrame();
  return CGameMode::m_IsMatchOver && !duel.player.m_IsDead;
}

int WeaponCount(const MachineStruct& machine) {
  int count = 0;
  for (const auto slot : {&MachineStruct::m_LWeapon, &MachineStruct::m_RWeapon, &MachineStruct::m_LShoulderWeapon,
                          &MachineStruct::m_RShoulderWeapon}) {
    count += machine.*slot && !(machine.*slot)->IsEmptyPart() ? 1 : 0;
  }
  return count;
}

double Percent(double wins, int fights) {
  return fights == 0 ? 0 : 100 * wins / fights;
}

/// The tutorial's quick fights, the first, second and third win in turn, each against a new opponent.
void TutorialFights(benchmark::State& state) {
  const auto fights = static_cast<int>(state.range());
  Report(state, [fights]() -> Figures {
    const Host host;
    Figures figures{{"tutorial_win_pct", 0}, {"tutorial_opponent_hp", 0}, {"tutorial_fight_s", 0}, {"unfinished", 0}};
    for (int fight = 0; fight < fights; ++fight) {
      Random::Seed(fight);
      LaunchAsPlayer(kTutorialFightStep, 1);
      const MachineStruct starter = CrateRobot({});
      CPlayerData::m_WinStreak = fight % kTutorialWins;
      const Duel duel = Duel::SetUpAgainstGame(starter, FightType::kQuickFight);
      figures["tutorial_opponent_hp"] += duel.enemy.m_HPMax / fights;
      const double start = Time::Now();
      const bool hasWon = PlayToTheEnd(duel);
      figures["tutorial_fight_s"] += (Time::Now() - start) / fights;
      figures["unfinished"] += CGameMode::m_IsMatchOver ? 0 : 1;
      figures["tutorial_win_pct"] += Percent(hasWon, fights);
      figures[fmt::format("tutorial_win_pct_fight{}", fight % kTutorialWins + 1)] +=
          Percent(hasWon, (fights + kTutorialWins - 1 - fight % kTutorialWins) / kTutorialWins);
    }
    return figures;
  });
}
BENCHMARK(TutorialFights)->Arg(300)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// For each championship tier, a robot of the tier's crates against the computer members of its bracket.
void ChampionshipTiers(benchmark::State& state) {
  const auto fights = static_cast<int>(state.range());
  state.counters["crashes"] = 0;
  state.counters["unfinished"] = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (int tier = 1; tier <= kHighestTier; ++tier) {
      const std::optional<Figures> figures = InOwnProcess([tier, fights] {
        const Host host;
        Figures played{{"win_pct", 0}, {"hp_ratio", 0}, {"opponent_weapons", 0}, {"unfinished", 0}};
        for (int fight = 0; fight < fights; ++fight) {
          Random::Seed(tier * 1000 + fight);
          LaunchAsPlayer(kTutorialEnd, tier);
          const MachineStruct robot = CrateRobot(kCratesOfATier);
          const Duel duel = Duel::SetUpAgainstGame(robot, FightType::kChampionship);
          played["hp_ratio"] += duel.player.m_HPMax / duel.enemy.m_HPMax / fights;
          played["opponent_weapons"] += static_cast<double>(WeaponCount(duel.enemy.m_Machine)) / fights;
          played["win_pct"] += Percent(PlayToTheEnd(duel), fights);
          played["unfinished"] += CGameMode::m_IsMatchOver ? 0 : 1;
        }
        return played;
      });
      if (!figures) {
        state.counters["crashes"].value += 1;
        continue;
      }
      state.counters["unfinished"].value += figures->at("unfinished");
      state.counters[fmt::format("tier{:02}_win_pct", tier)] = figures->at("win_pct");
      state.counters[fmt::format("tier{:02}_hp_ratio", tier)] = figures->at("hp_ratio");
      state.counters[fmt::format("tier{:02}_opponent_weapons", tier)] = figures->at("opponent_weapons");
    }
  }
}
BENCHMARK(ChampionshipTiers)->Arg(40)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The tournament's opponents of a tier, by their places in its ladder.
std::vector<int> TournamentStepsOf(int tier) {
  std::vector<int> steps;
  const std::vector<CustomMachineData>& ladder = PresetRobots::m_CustomMachineData.Rows();
  for (int step = 0; step < std::ssize(ladder); ++step) {
    if (ladder[static_cast<std::size_t>(step)].stars == tier) steps.push_back(step);
  }
  return steps;
}

/// The story boss who waits at this tier, or -1.
int BossOf(int tier) {
  const std::vector<CustomMachineData>& bosses = PresetRobots::m_BossCustomMachineData.Rows();
  const auto found = std::ranges::find(bosses, tier, &CustomMachineData::stars);
  return found == bosses.end() ? -1 : static_cast<int>(found - bosses.begin());
}

/// For each of the first tiers, a robot of the tier's crates and nothing bought, in the quick fights of a streak of
/// three, against each of the tournament's opponents of that tier, and against the tier's story boss with the parts
/// of the story before him.
void CareerTiers(benchmark::State& state) {
  const auto fights = static_cast<int>(state.range());
  state.counters["crashes"] = 0;
  state.counters["unfinished"] = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (int tier = 1; tier <= kFirstHoursTiers; ++tier) {
      const std::optional<Figures> figures = InOwnProcess([tier, fights] {
        const Host host;
        Figures played{{"quick_win_pct", 0}, {"tournament_win_pct", 0}, {"unfinished", 0}};
        LaunchAsPlayer(kTutorialEnd, tier);
        const std::vector<int> steps = TournamentStepsOf(tier);
        const int boss = BossOf(tier);
        const auto storyBeforeBoss =
            static_cast<int>(std::ranges::count_if(StoryData::m_StoryDataList, [tier](const StoryEntryData& entry) {
              return entry.playerRankRequired < tier;
            }));
        for (int fight = 0; fight < fights; ++fight) {
          Random::Seed(tier * 1000 + fight);
          LaunchAsPlayer(kTutorialEnd, tier);
          const MachineStruct robot = CrateRobot(kCratesOfATier);
          CPlayerData::m_WinStreak = fight % kTutorialWins;
          const bool hasWon = PlayToTheEnd(Duel::SetUpAgainstGame(robot, FightType::kQuickFight));
          played["quick_win_pct"] += Percent(hasWon, fights);
          played["unfinished"] += CGameMode::m_IsMatchOver ? 0 : 1;
          if (boss >= 0) {
            LaunchAsPlayer(kTutorialEnd, tier);
            CPlayerData::m_CurrentStoryIndex = storyBeforeBoss;
            GameInstance::m_CurrentBossIndex = boss;
            const MachineStruct beforeBoss = CrateRobot(kCratesOfATier);
            played["boss_win_pct"] +=
                Percent(PlayToTheEnd(Duel::SetUpAgainstGame(beforeBoss, FightType::kStoryBoss)), fights);
            played["unfinished"] += CGameMode::m_IsMatchOver ? 0 : 1;
          }
          if (steps.empty()) continue;
          LaunchAsPlayer(kTutorialEnd, tier);
          const int step = steps[static_cast<std::size_t>(fight) % steps.size()];
          CPlayerData::m_TournamentWinAmount = step;
          const bool hasBeaten = PlayToTheEnd(Duel::SetUpAgainstGame(robot, FightType::kTournament));
          played["tournament_win_pct"] += Percent(hasBeaten, fights);
          played[fmt::format("step{:02}_win_pct", step + 1)] +=
              Percent(hasBeaten, (fights + std::ssize(steps) - 1 - fight % std::ssize(steps)) / std::ssize(steps));
          played["unfinished"] += CGameMode::m_IsMatchOver ? 0 : 1;
        }
        return played;
      });
      if (!figures) {
        state.counters["crashes"].value += 1;
        continue;
      }
      for (const auto& [name, value] : *figures) {
        if (name == "unfinished") {
          state.counters["unfinished"].value += value;
        } else if (name.starts_with("step")) {
          state.counters["tournament_" + name] = value;
        } else {
          state.counters[fmt::format("tier{:02}_{}", tier, name)] = value;
        }
      }
    }
  }
}
BENCHMARK(CareerTiers)->Arg(40)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
