// How a player of each band of underground ranks fares against the server's house players of that band, whom the
// league draws as its opponents when nobody else stands near. The computer drives both sides, slot against slot.
//
// The player at a rank:
//   ranks 1-10  the robot that a player who has just unlocked the underground, at tier 12, builds of its start crate,
//               as the garage's sorting would;
//   above that  the robots that the game's own generator of opponents builds for a player who climbed there: at
//               championship tier 12, then one tier more for every four ranks up to 23, reincarnated once for every
//               ten ranks past 30, on a streak of a tenth of the rank, with the story passed up to that tier.
// Each band's fights take its house players in turn, and each of their three robots against the player's robot.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "backend/records/RobotExchange.h"
#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/generation/CPartGenerator.h"
#include "core/parts/BasePartDataStruct.h"
#include "core/profile/CPlayerData.h"
#include "engine/host/Host.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "fixtures/CrateRobot.h"
#include "fixtures/Duel.h"
#include "frontend/story/StoryData.h"
#include "modes/championship/Championship.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/rules/LeaguePoints.h"
#include "server/house/Roster.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

namespace house = server::house;

namespace league = protocol::league;

constexpr int kLongestFight = 180;
constexpr int kRanksInABand = 10;
constexpr int kBands = 6;
constexpr int kTutorialEnd = 17;

/// What a player who has just unlocked the underground fights with: the robot made of its start crate.
MachineStruct NewcomersRobot() {
  LaunchAsPlayer(kTutorialEnd, house::kFirstUndergroundTier);
  CPlayerData::m_ReincarnationCount = 0;
  const ECrateType crates[] = {ECrateType::UGStartCrate};
  return CrateRobot(crates, EGameMode::UG);
}

/// The robot that the game's generator builds for a player who climbed to this rank, as that player's own garage
/// would hold it: the generated models, at the generator's mean tier and level of the body parts.
CustomMachineData ClimbersRobot(int rank) {
  const int tier = std::min(house::kFirstUndergroundTier + (rank - 1) / 4, house::kTopTier);
  const int streak = rank / 10;
  CPlayerData::m_TutorialIndex = kTutorialEnd;
  CPlayerData::m_PlayerRank = tier;
  CPlayerData::m_ReincarnationCount = rank <= house::kLastPlainRank ? 0 : (rank - house::kLastPlainRank + 9) / 10;
  CPlayerData::m_InternalUGWinStreak = streak;
  Championship::m_ChampionshipTier = tier;
  UndergroundLeague::m_UGLeagueRank = rank;
  StoryData::Load();
  CPlayerData::m_CurrentStoryIndex = static_cast<int>(std::ranges::count_if(
      StoryData::m_StoryDataList, [tier](const StoryEntryData& entry) { return entry.playerRankRequired <= tier; }));
  MachineStruct machine;
  machine.CreateEmptyParts();
  CPartGenerator::CreateMachine(machine, streak, streak, EGameMode::UG);
  CustomMachineData robot = RobotExchange::DescribeParts(machine);
  int tiers = 0;
  int levels = 0;
  for (const BasePartDataStruct* part :
       {machine.m_Core.get(), machine.m_Head.get(), machine.m_Arm.get(), machine.m_Leg.get()}) {
    tiers += part->m_PartGrade * kStarsPerGrade + part->m_StarsAmount;
    levels += part->m_Level;
  }
  robot.stars = std::max(tiers / 4, 1);
  robot.level = levels / 4;
  robot.HP = 0;
  robot.AtkTotal = 0;
  robot.gameMode = EGameMode::UG;
  return robot;
}

CustomMachineData HouseRobot(int number, int slot) {
  std::map<std::string, std::string> colors;
  for (std::size_t each = 0; each < 3; ++each)
    colors[kUGColorKeys[each]] = std::string(house::PublishedRobots()[number][each].colors);
  const std::string_view text = house::PublishedRobots()[number][static_cast<std::size_t>(slot)].text;
  return RobotExchange::DecryptRobotStringDataToMachine(text, colors, slot).value_or(CustomMachineData{});
}

/// The newcomer in its own garage, at the tier that opens the underground, against a house robot.
Duel FightTheNewcomer(const CustomMachineData& enemy) {
  const MachineStruct robot = NewcomersRobot();
  OpponentRecords::m_GlobalSingleFightMachineData = enemy;
  return Duel::SetUpAgainstGame(robot, FightType::kRankingChallenge);
}

/// The house players of a band, by their numbers: ranks 1-10, 11-20, ... 41-50, and the legends.
std::vector<int> MembersOf(int band) {
  std::vector<int> members;
  for (int number = 0; number < std::ssize(house::Roster()); ++number) {
    const int rank = house::Roster()[number].rank;
    const int of = rank >= league::kLegendRank ? kBands - 1 : (rank - 1) / kRanksInABand;
    if (of == band) members.push_back(number);
  }
  return members;
}

void UndergroundBands(benchmark::State& state) {
  const auto fights = static_cast<int>(state.range());
  state.counters["crashes"] = 0;
  state.counters["unfinished"] = 0;
  double played = 0;
  double wall = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (int band = 0; band < kBands; ++band) {
      const std::optional<Figures> figures = InOwnProcess([band, fights] {
        const Host host;
        Figures out{{"win_pct", 0}, {"player_hp", 0}, {"house_hp", 0}, {"unfinished", 0}, {"s", 0}, {"wall", 0}};
        const std::vector<int> members = MembersOf(band);
        for (int fight = 0; fight < fights; ++fight) {
          Random::Seed(band * 1000 + fight);
          const int number = members[static_cast<std::size_t>(fight / 3) % members.size()];
          const int slot = fight % 3;
          const int rank = house::Roster()[number].rank;
          const auto began = std::chrono::steady_clock::now();
          const Duel duel = band == 0 ? FightTheNewcomer(HouseRobot(number, slot))
                                      : Duel::SetUp(ClimbersRobot(rank), HouseRobot(number, slot));
          out["player_hp"] += duel.player.m_HPMax / fights;
          out["house_hp"] += duel.enemy.m_HPMax / fights;
          Duel::Start();
          const double start = Time::Now();
          while (!CGameMode::m_IsMatchOver && Time::Now() - start < kLongestFight) Scene::RunFrame();
          out["s"] += Time::Now() - start;
          out["wall"] += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
          out["unfinished"] += CGameMode::m_IsMatchOver ? 0 : 1;
          out["win_pct"] += CGameMode::m_IsMatchOver && !duel.player.m_IsDead ? 100.0 / fights : 0;
        }
        return out;
      });
      if (!figures) {
        state.counters["crashes"].value += 1;
        continue;
      }
      const std::string name = band == kBands - 1 ? "legend" : fmt::format("ranks{:02}", band * kRanksInABand + 1);
      state.counters[name + "_win_pct"] = figures->at("win_pct");
      state.counters[name + "_player_hp"] = figures->at("player_hp");
      state.counters[name + "_house_hp"] = figures->at("house_hp");
      state.counters["unfinished"].value += figures->at("unfinished");
      played += figures->at("s");
      wall += figures->at("wall");
    }
  }
  state.counters["x_realtime"] = wall > 0 ? played / wall : 0;
}
BENCHMARK(UndergroundBands)->Arg(90)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
