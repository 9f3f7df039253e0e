#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "backend/records/RobotExchange.h"
#include "core/generation/CPartGenerator.h"
#include "engine/scene/Random.h"
#include "modes/Ladder.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/rules/LeaguePoints.h"
#include "server/house/Roster.h"

// The server's house players publish robots that the game's own generator of opponents built for their ranks. The
// server cannot run the generator, so their robots are written into its source, and this test writes them again: when
// the game's rules or tables change, it fails until they are written anew, with
//   CLANKFRAY_WRITE_HOUSE_ROBOTS=$PWD/src/server/house/Robots.cpp ctest --preset release -R HouseRobots.AreThe
// and then clang-format on the file.

namespace clank::test {
namespace {

namespace house = server::house;
using house::Member;

constexpr unsigned kSeed = 1700;

struct Written {
  std::string text;
  std::string colors;
};
using WrittenRobots = std::array<Written, 3>;

// A player of this career meets these opponents when the server has none to offer.
WrittenRobots Build(const Member& member, int number) {
  Random::Seed(kSeed + static_cast<unsigned>(number));
  CPlayerData::m_TutorialIndex = 11;
  CPlayerData::m_PlayerRank = member.championshipTier;
  CPlayerData::m_ReincarnationCount = member.mastery;
  CPlayerData::m_CurrentStoryIndex = member.story;
  CPlayerData::m_InternalUGWinStreak = member.streak;
  CPlayerData::m_UnlockedPartListCore.clear();
  CPlayerData::m_UnlockedPartListHead.clear();
  CPlayerData::m_UnlockedPartListArm.clear();
  CPlayerData::m_UnlockedPartListLeg.clear();
  CPlayerData::m_UnlockedPartListWeapon.clear();
  CPlayerData::m_UnlockedPartListChip.clear();
  Championship::m_ChampionshipTier = member.championshipTier;
  UndergroundLeague::m_UGLeagueRank = member.rank;

  WrittenRobots robots;
  for (std::size_t slot = 0; slot < robots.size(); ++slot) {
    MachineStruct machine;
    machine.CreateEmptyParts();
    CPartGenerator::CreateMachine(machine, member.streak, member.streak, EGameMode::UG);
    machine.m_Name = member.robotNames[slot];
    machine.m_OwnerName = member.name;
    robots[slot] = {RobotExchange::EncryptRobotDataToString(machine, EGameMode::UG),
                    RobotExchange::EncryptRobotColorDataToString(machine)};
  }
  return robots;
}

std::string SourceOf(const std::vector<WrittenRobots>& all) {
  std::string source =
      "// Written by tests/modes/opponents/HouseRobotsTest.cpp with the game's own generator of opponents, for the\n"
      "// careers in Roster.cpp. Write it anew as that test says; do not edit it.\n\n"
      "#include \"server/house/Roster.h\"\n\nnamespace clank::server::house {\nnamespace {\n\n"
      "constexpr Robots kRobots[] = {\n";
  for (std::size_t number = 0; number < all.size(); ++number) {
    source += fmt::format("    // {}\n    {{{{", house::Roster()[number].name);
    for (const Written& robot : all[number]) source += fmt::format("{{\"{}\",\n \"{}\"}},\n", robot.text, robot.colors);
    source += "}},\n";
  }
  source +=
      "};\n\n}  // namespace\n\nstd::span<const Robots> PublishedRobots() {\n  return kRobots;\n}\n\n"
      "}  // namespace clank::server::house\n";
  return source;
}

std::vector<WrittenRobots> BuildAll() {
  std::vector<WrittenRobots> all;
  for (int number = 0; number < std::ssize(house::Roster()); ++number)
    all.push_back(Build(house::Roster()[number], number));
  return all;
}

TEST(HouseRobots, AreTheGamesOwnOpponentsForTheirRanks) {
  const std::vector<WrittenRobots> all = BuildAll();
  if (const char* path = std::getenv("CLANKFRAY_WRITE_HOUSE_ROBOTS")) std::ofstream(path) << SourceOf(all);

  ASSERT_EQ(house::PublishedRobots().size(), all.size());
  for (std::size_t number = 0; number < all.size(); ++number) {
    for (std::size_t slot = 0; slot < all[number].size(); ++slot) {
      const house::Robot& published = house::PublishedRobots()[number][slot];
      EXPECT_EQ(published.text, all[number][slot].text) << house::Roster()[number].name << " " << slot;
      EXPECT_EQ(published.colors, all[number][slot].colors) << house::Roster()[number].name << " " << slot;
    }
  }
}

// Averaged over ten ranks, as one robot may be lucky.
TEST(HouseRobots, DecodeAsPlayersRobotsThatGrowStrongerUpTheRanks) {
  std::map<int, std::pair<long long, int>> strengthByGroup;
  for (std::size_t number = 0; number < house::Roster().size(); ++number) {
    const Member& member = house::Roster()[number];
    std::map<std::string, std::string> published;
    for (std::size_t slot = 0; slot < 3; ++slot) {
      published[kUGColorKeys[slot]] = std::string(house::PublishedRobots()[number][slot].colors);
    }
    for (int slot = 0; slot < 3; ++slot) {
      const std::string_view text = house::PublishedRobots()[number][static_cast<std::size_t>(slot)].text;
      const std::optional<CustomMachineData> robot =
          RobotExchange::DecryptRobotStringDataToMachine(text, published, slot);
      ASSERT_TRUE(robot) << member.name << " " << slot;
      EXPECT_TRUE(IsUsable(*robot));
      EXPECT_EQ(robot->gameMode, EGameMode::UG);
      EXPECT_EQ(robot->m_OwnerName, member.name);
      EXPECT_EQ(robot->masteryLevel, member.mastery);
      EXPECT_NE(robot->m_HeadColorTint, ColorVector3{});
      auto& [sum, count] = strengthByGroup[(member.rank - 1) / 10];
      sum += robot->HP + robot->AtkTotal;
      ++count;
    }
  }
  double last = 0;
  for (const auto& [group, strength] : strengthByGroup) {
    const double mean = static_cast<double>(strength.first) / strength.second;
    EXPECT_GT(mean, last) << "ranks from " << group * 10 + 1;
    last = mean;
  }
}

// A player who has just unlocked the underground meets the first ranks with the robot of its start crate, of some
// 720,000 HP, and wins a little more than half of its fights against house robots of up to 700,000 HP and 570,000 on
// average (clankfray-bench UndergroundBands). Robots built on a longer streak were a third stronger again.
TEST(HouseRobots, OfTheFirstRankAreAFairFightForANewUndergroundPlayer) {
  constexpr int kMostHP = 700'000;
  constexpr int kMostMeanHP = 580'000;
  long long sum = 0;
  int count = 0;
  for (std::size_t number = 0; number < house::Roster().size(); ++number) {
    if (house::Roster()[number].rank != 1) continue;
    std::map<std::string, std::string> colors;
    for (std::size_t slot = 0; slot < 3; ++slot)
      colors[kUGColorKeys[slot]] = std::string(house::PublishedRobots()[number][slot].colors);
    for (int slot = 0; slot < 3; ++slot) {
      const std::optional<CustomMachineData> robot = RobotExchange::DecryptRobotStringDataToMachine(
          house::PublishedRobots()[number][static_cast<std::size_t>(slot)].text, colors, slot);
      ASSERT_TRUE(robot);
      EXPECT_LE(robot->HP, kMostHP) << house::Roster()[number].name << " " << slot;
      sum += robot->HP;
      ++count;
    }
  }
  ASSERT_GT(count, 0);
  EXPECT_LE(sum / count, kMostMeanHP);
}

using HouseOpponents = Ladder;

TEST_F(HouseOpponents, StandAroundANewPlayerOfTheBuiltInServerWithRobotsToFight) {
  Join("Newcomer");
  CallServerFunction("AddUGLeagueElo", {{"ugEloPointAdd", -1}});  // As a sign-in does.
  Settle();
  const protocol::LeaderboardResult board =
      Ask(protocol::GetLeaderboardAroundPlayer{"UpdateChampLeaderboard3", 15, std::nullopt});
  ASSERT_EQ(board.Leaderboard.size(), 15U);
  EXPECT_EQ(board.Leaderboard.back().PlayFabId, Session::m_PlayerPlayFabID);
  EXPECT_EQ(board.Leaderboard.back().StatValue, 15000);
  for (const protocol::LeaderboardEntry& row : board.Leaderboard) EXPECT_LE(row.StatValue / 10000, 5);
  const protocol::LeaderboardEntry& rival = board.Leaderboard[13];
  EXPECT_EQ(rival.StatValue, 15000);
  EXPECT_THAT(rival.Tags, testing::ElementsAre(testing::EndsWith(".ML_0")));

  const auto& heard = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(rival.PlayFabId, 0, EUGFighterDataType::WARHULKKING);
  Settle();
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_TRUE(heard[0].m_IsSuccess);
  const PlayerCustomPlayfabData& record = OpponentRecords::m_UGLeagueFightPlayerData;
  EXPECT_EQ(record.playerName, rival.DisplayName);
  ASSERT_EQ(record.machineList.size(), 3U);
  for (const CustomMachineData& robot : record.machineList) {
    EXPECT_TRUE(IsUsable(robot));
    EXPECT_EQ(robot.m_OwnerName, rival.DisplayName);
  }
}

// The whole league of the built-in server, as a lone player sees it this season and in later ones.
TEST_F(HouseOpponents, FillEveryRankOfTheBuiltInServerInEverySeason) {
  constexpr const char* kLeague = "UpdateChampLeaderboard3";
  Join("Loner");
  const auto season = [] { return Ask(protocol::GetLeaderboard{kLeague, 0, 1, std::nullopt}).Version; };
  const auto playersByRank = [] {
    std::map<int, int> ranks;
    for (int start = 0;; start += protocol::kMaxLeaderboardRows) {
      const protocol::LeaderboardResult page =
          Ask(protocol::GetLeaderboard{kLeague, start, protocol::kMaxLeaderboardRows, std::nullopt});
      for (const protocol::LeaderboardEntry& row : page.Leaderboard)
        ++ranks[std::min(row.StatValue / 10000, protocol::league::kLegendRank)];
      if (std::ssize(page.Leaderboard) < protocol::kMaxLeaderboardRows) return ranks;
    }
  };
  const int first = season();
  for (const int months : {0, 1, 3}) {
    Admin({"advance-clock", std::to_string(months * 31 * 24 * 3600)});
    EXPECT_EQ(season() > first, months > 0);
    const std::map<int, int> ranks = playersByRank();
    ASSERT_EQ(ranks.size(), static_cast<std::size_t>(protocol::league::kLegendRank)) << months;
    for (const auto& [rank, count] : ranks) EXPECT_GE(count, 3) << rank;
  }
}

}  // namespace
}  // namespace clank::test
