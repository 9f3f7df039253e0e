/*
 * Pins the table of fight types by turning each row into one line of text and comparing it with a
 * written list. Describe sets the format, so its field order and the expected strings have to
 * change together. A second test covers numbers just outside the table, for which the lookup still
 * returns a row.
 */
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
  // The bars separate place, player and win rule, then streak, career and points, then payout, end
  // screen and title, then the return level. A title of 2 with canBeOnline set reads "title 2
  // online".
  return fmt::format("{} {} {} | {} {} {} | {} {} title {}{} | {}", EnumName(row.level), EnumName(row.player),
                     EnumName(row.winRule), EnumName(row.streak), career, EnumName(row.globalPoints),
                     EnumName(row.payout), EnumName(row.endScreen), row.title, row.canBeOnline ? " online" : "",
                     EnumName(row.returnLevel));
}

// Written from what the battle, its results and the end screens did for each number before they read the table.
TEST(FightTypes, EachRowKeepsWhatItsFightDid) {
  // Title -1 stands in the rows whose title is not 0, 1 or 2.
  const std::pair<int, std::string_view> expected[] = {
      {kTestingGround, "RobotTestingGround CurrentRobot LastStanding | None base None | Nothing None title -1 | Start"},
      {kMainMenu, "Start CurrentRobot LastStanding | None base None | Nothing None title -1 | Start"},
      {kTournament, "Robot CurrentRobot LastStanding | None base PerRank | Tournament VerdictBanner title -1 | Start"},
      {kQuickFight,
       "Robot BaseSquad LastStanding | WinsAndLosses base PerRank | QuickFight WinCounter title -1 | Start"},
      {kTagTeam, "Robot CurrentRobot LastPairStanding | None base PerRank | TagTeam None title -1 | Start"},
      {kChampionship, "Robot BaseSquad LastStanding | WinsAndLosses base PerRank | Championship None title -1 | Start"},
      {kStoryBoss,
       "RobotBoss BaseSquad BossWithReserves | WinsOnly base BossPerRank | StoryBoss BossDefeated "
       "title -1 | Start"},
      {kRankingChallenge,
       "Robot BaseSquad LastStanding | WinsOnly base ChallengeStake | Challenge None title -1 | Start"},
      {kUGLeague, "RobotUG UndergroundSquad Relay | WinsAndLosses underground None | League None title -1 | Start"},
      {kUGThreeASide,
       "RobotUG UndergroundSquad Relay | WinsAndLosses underground None | Underground WinCounter "
       "title 2 online | Start"},
      {kUGDuel,
       "RobotUG UndergroundSquad Duel | WinsAndLosses underground None | Underground WinCounter "
       "title 0 online | Start"},
      {kUGTagTeam,
       "RobotUG UndergroundSquad TagTeams | WinsAndLosses underground None | Underground "
       "WinCounter title 1 | Start"},
      {kUGGiant,
       "RobotUG UndergroundSquad Giant | WinsAndLosses underground None | Underground WinCounter "
       "title -1 online | Start"},
      {kBossRaid, "RobotBossRaid UndergroundSquad Raid | WinsOnly underground None | Raid None title -1 | Start"},
  };
  // Comparing the sizes first makes a row added without an expectation fail, since the loop visits
  // only the listed numbers.
  ASSERT_EQ(FightTypes::All().size(), std::size(expected));
  for (const auto& [type, description] : expected) {
    // Of also answers for numbers it does not know, so the row's own type shows that the right one
    // was found.
    EXPECT_EQ(FightTypes::Of(type).type, type);
    EXPECT_EQ(Describe(FightTypes::Of(type)), description) << FightTypes::Of(type).name;
  }
}

TEST(FightTypes, ANumberBeyondTheTableIsAPlainFight) {
  // The nearest numbers on either side of the first and last type, where an off-by-one in the
  // bounds check would show.
  for (const int number : {kTestingGround - 1, kBossRaid + 1}) {
    EXPECT_EQ(FightTypes::Of(number).name, "unlisted");
    EXPECT_EQ(FightTypes::Of(number).payout, EPayout::Nothing);
  }
}

}  // namespace
}  // namespace clank::test
