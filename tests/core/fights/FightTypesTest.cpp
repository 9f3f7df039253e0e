#include "core/fights/FightTypes.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace clank::test {
namespace {

using namespace FightType;

/// The columns that decide where a fight is played, how it ends, what it pays and counts for, and where it leads.
std::string Describe(const FightTypeRow& row) {
  const std::string_view career = row.underground ? "underground" : "base";
  return fmt::format("{} {} {} | {} {} {} | {} {} title {}{} | {}", EnumName(row.level), EnumName(row.player),
                     EnumName(row.winRule), EnumName(row.streak), career, EnumName(row.globalPoints),
                     EnumName(row.payout), EnumName(row.endScreen), row.title, row.canBeOnline ? " online" : "",
                     EnumName(row.returnLevel));
}

// Written from what the battle, its results and the end screens did for each number before they read the table.
TEST(FightTypes, EachRowKeepsWhatItsFightDid) {
  const std::pair<int, std::string_view> expected[] = {
      {kTestingGround,
       "RobotTestingGround kCurrentRobot kLastStanding | kNone base kNone | kNothing kNone title -1 | Start"},
      {kMainMenu, "Start kCurrentRobot kLastStanding | kNone base kNone | kNothing kNone title -1 | Start"},
      {kTournament,
       "Robot kCurrentRobot kLastStanding | kNone base kPerRank | kTournament kVerdictBanner title -1 | Start"},
      {kQuickFight,
       "Robot kBaseSquad kLastStanding | kWinsAndLosses base kPerRank | kQuickFight kWinCounter title -1 | Start"},
      {kTagTeam, "Robot kCurrentRobot kLastPairStanding | kNone base kPerRank | kTagTeam kNone title -1 | Start"},
      {kChampionship,
       "Robot kBaseSquad kLastStanding | kWinsAndLosses base kPerRank | kChampionship kNone title -1 | Start"},
      {kStoryBoss,
       "RobotBoss kBaseSquad kBossWithReserves | kWinsOnly base kBossPerRank | kStoryBoss kBossDefeated "
       "title -1 | Start"},
      {kRankingChallenge,
       "Robot kBaseSquad kLastStanding | kWinsOnly base kChallengeStake | kChallenge kNone title -1 | Start"},
      {kUGLeague,
       "RobotUG kUndergroundSquad kRelay | kWinsAndLosses underground kNone | kLeague kNone title -1 | Start"},
      {kUGThreeASide,
       "RobotUG kUndergroundSquad kRelay | kWinsAndLosses underground kNone | kUnderground kWinCounter "
       "title 2 online | Start"},
      {kUGDuel,
       "RobotUG kUndergroundSquad kDuel | kWinsAndLosses underground kNone | kUnderground kWinCounter "
       "title 0 online | Start"},
      {kUGTagTeam,
       "RobotUG kUndergroundSquad kTagTeams | kWinsAndLosses underground kNone | kUnderground "
       "kWinCounter title 1 | Start"},
      {kUGGiant,
       "RobotUG kUndergroundSquad kGiant | kWinsAndLosses underground kNone | kUnderground kWinCounter "
       "title -1 online | Start"},
      {kBossRaid, "RobotBossRaid kUndergroundSquad kRaid | kWinsOnly underground kNone | kRaid kNone title -1 | Start"},
  };
  ASSERT_EQ(FightTypes::All().size(), std::size(expected));
  for (const auto& [type, description] : expected) {
    EXPECT_EQ(FightTypes::Of(type).type, type);
    EXPECT_EQ(Describe(FightTypes::Of(type)), description) << FightTypes::Of(type).name;
  }
}

TEST(FightTypes, ANumberBeyondTheTableIsAPlainFight) {
  for (const int number : {kTestingGround - 1, kBossRaid + 1}) {
    EXPECT_EQ(FightTypes::Of(number).name, "unlisted");
    EXPECT_EQ(FightTypes::Of(number).payout, EPayout::kNothing);
  }
}

}  // namespace
}  // namespace clank::test
