// How a player of each band of underground ranks fares against the server's house players of that band, whom the
// league draws as its opponents when nobody else stands near. The computer drives both sides, slot against slot.
//
// The player at a rank:
//   ranks 1-10  the veteran profile's underground robots as they stand: a tier-12 player who has just unlocked the
//               underground and fought a little with what its crates gave (tests/fixtures/profiles/veteran.json);
//   above that  the robots that the game's own generator of opponents builds for a player who climbed there: at
//               championship tier 12, then one tier more for every four ranks up to 23, reincarnated once for every
//               ten ranks past 30, on a streak of a tenth of the rank, with the story passed up to that tier.
// Each band's fights take its house players in turn, and each of their three robots against the player's robot of
// the same slot.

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
#include "fixtures/Duel.h"
#include "frontend/story/StoryData.h"
#include "modes/championship/Championship.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/underground/UndergroundLeague.h"
#include "server/house/Roster.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

namespace house = server::house;

constexpr int kLongestFight = 180;
constexpr int kRanksInABand = 10;
constexpr int kLegendRank = 51;
constexpr int kBands = 6;
constexpr int kFirstUndergroundTier = 12;
constexpr int kTopTier = 23;
constexpr int kLastPlainRank = 30;
constexpr int kTutorialEnd = 17;
constexpr int kVeteransStory = 6;

/// A part as a profile file sets it up: of that tier and level, with nothing rolled.
PartPtr FixturePart(EPartSlot kind, int model, EPartSlot mount, int tier, int level) {
  PartPtr part = MakePart(kind, model);
  (kind == EPartSlot::Chip ? part->m_ChipSlot : part->m_WeaponSlot) = mount;
  part->m_PartGrade = CPlayerData::CalculatePartGradeForumla(tier);
  part->m_StarsAmount = CPlayerData::CalculatePartStarForumla(tier);
  part->m_Level = level;
  part->m_GameMode = EGameMode::UG;
  part->m_IsNew = false;
  return part;
}

/// The veteran profile's underground robots, as its file sets them up.
MachineStruct VeteranRobot(int slot) {
  struct Set {
    int tier, level;
    ECore body;
    EWeapon left, right;
    EChip chip;
  };
  constexpr Set kSets[] = {{4, 3, ECore::Orca, EWeapon::IcePike, EWeapon::SpikeBall, EChip::DualPunch},
                           {3, 2, ECore::Garuda, EWeapon::Flamethrower, EWeapon::Sword, EChip::ShootStance},
                           {3, 1, ECore::Viper, EWeapon::ElectricSpike, EWeapon::Katana, EChip::Hook}};
  const Set& set = kSets[slot];
  const auto body = static_cast<int>(set.body);
  MachineStruct robot;
  robot.CreateEmptyParts();
  robot.m_IsRealPlayerData = true;
  robot.m_Core = FixturePart(EPartSlot::Core, body, EPartSlot::None, set.tier, set.level);
  robot.m_Head = FixturePart(EPartSlot::Head, body, EPartSlot::None, set.tier, set.level);
  robot.m_Arm = FixturePart(EPartSlot::Arm, body, EPartSlot::None, set.tier, set.level);
  robot.m_Leg = FixturePart(EPartSlot::Leg, body, EPartSlot::None, set.tier, set.level);
  robot.m_LWeapon = FixturePart(EPartSlot::Weapon, static_cast<int>(set.left), EPartSlot::LWeapon, set.tier, set.level);
  robot.m_RWeapon =
      FixturePart(EPartSlot::Weapon, static_cast<int>(set.right), EPartSlot::RWeapon, set.tier, set.level);
  robot.m_Chip = FixturePart(EPartSlot::Chip, static_cast<int>(set.chip), EPartSlot::Chip, set.tier, set.level);
  return robot;
}

/// The robot that the game's generator builds for a player who climbed to this rank, as that player's own garage
/// would hold it: the generated models, at the generator's mean tier and level of the body parts.
CustomMachineData ClimbersRobot(int rank) {
  const int tier = std::min(kFirstUndergroundTier + (rank - 1) / 4, kTopTier);
  const int streak = rank / 10;
  CPlayerData::m_TutorialIndex = kTutorialEnd;
  CPlayerData::m_PlayerRank = tier;
  CPlayerData::m_ReincarnationCount = rank <= kLastPlainRank ? 0 : (rank - kLastPlainRank + 9) / 10;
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

/// The veteran in its own garage, at tier 12 with the story it has passed, against a house robot.
Duel FightTheVeteran(int slot, const CustomMachineData& enemy) {
  LaunchAsPlayer(kTutorialEnd, kFirstUndergroundTier);
  CPlayerData::m_CurrentStoryIndex = kVeteransStory;
  CPlayerData::m_ReincarnationCount = 0;
  OpponentRecords::m_GlobalSingleFightMachineData = enemy;
  return Duel::SetUpAgainstGame(VeteranRobot(slot), FightType::kRankingChallenge);
}

/// The house players of a band, by their numbers: ranks 1-10, 11-20, ... 41-50, and the legends.
std::vector<int> MembersOf(int band) {
  std::vector<int> members;
  for (int number = 0; number < std::ssize(house::Roster()); ++number) {
    const int rank = house::Roster()[number].rank;
    const int of = rank >= kLegendRank ? kBands - 1 : (rank - 1) / kRanksInABand;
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
          const Duel duel = band == 0 ? FightTheVeteran(slot, HouseRobot(number, slot))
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
