/*
 * Checks the house players, the opponents that the server itself enters on the league board from a
 * fixed roster. The tests read them as a player would, through the board and the published data,
 * and as the operator would, through the admin commands. Time is moved by setting the clock or by
 * an admin command, and the next request then finds the new season with its opponents entered. The
 * last test takes the house players out of the database and expects the next request to bring them
 * back.
 */
#include <map>
#include <set>

#include "protocol/rules/LeaguePoints.h"
#include "protocol/rules/RobotStrings.h"
#include "protocol/rules/Text.h"
#include "server/ServerTest.h"
#include "server/house/Roster.h"
#include "server/storage/Accounts.h"
#include "server/storage/Names.h"

namespace clank::test {
namespace {

/// 2030-03-01 00:00 UTC, two seasons after the start.
constexpr UtcTime kMarch = 1'898'553'600;

namespace league = protocol::league;

// Adds a way to read the operator's list of house players line by line.
class ServerHouse : public ServerTest {
 protected:
  std::vector<std::string> HouseLines() {
    std::vector<std::string> lines;
    // Split gives views into this text, so it is kept in a variable that outlives the loop.
    const std::string listed = Admin({"house-players"});
    for (const std::string_view line : Split(listed, '\n')) {
      if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
  }
};

TEST_F(ServerHouse, ANewServerHasOpponentsOnEveryRankThatLookLikePlayers) {
  const Player ann = Join("Ann");
  const std::vector<LeaderboardEntry> board = LeagueBoard(ann);
  ExpectEveryLeagueRank(board);
  // Ann has no league points yet and so no row, which leaves exactly the roster on the board.
  EXPECT_EQ(board.size(), server::house::Roster().size());

  std::set<std::string> names;
  for (const LeaderboardEntry& house : board) {
    names.insert(house.DisplayName);
    // The robot string below sets the name between underscores, so an underscore within the name
    // would read as the end of it.
    EXPECT_EQ(house.DisplayName.find_first_of("_,"), std::string::npos) << house.DisplayName;
    EXPECT_TRUE(IsPlainText(house.DisplayName, 3, 25) && server::IsClearName(house.DisplayName)) << house.DisplayName;
    ASSERT_EQ(house.Tags.size(), 1U);
    // The level is the part after the tag's last underscore: a tag ending in ML_3 gives 3.
    // Building the whole tag again from that number checks the rest of it.
    const int mastery = ParseNumber(Split(house.Tags[0], '_').back()).value_or(-1);
    EXPECT_EQ(house.Tags[0], "title.clankfray.ML_" + std::to_string(mastery));

    const TextMap published = ann.Ask(GetUserReadOnlyData{house.PlayFabId, {}}).Data;
    EXPECT_EQ(published.at("MasteryLevel"), std::to_string(mastery));
    // The first robot has no number in its keys, so the three are UGRobotData, UGRobotData2 and
    // UGRobotData3.
    for (const std::string slot : {"", "2", "3"}) {
      const std::string& robot = published.at("UGRobotData" + slot);
      EXPECT_TRUE(IsRobotString(robot, ERobotLeague::Underground)) << robot;
      EXPECT_TRUE(IsRobotColorString(published.at("UGRobotColorData" + slot)));
      EXPECT_THAT(robot, HasSubstr('_' + house.DisplayName + '_' + std::to_string(mastery) + "_1_"));
    }
  }
  // The set drops duplicates, so equal sizes mean that no two house players share a name.
  EXPECT_EQ(names.size(), board.size());

  // A house player's name is taken, as any player's is.
  EXPECT_EQ(Outcome(ann, UpdateUserTitleDisplayName{board.front().DisplayName}), "Conflict");
  // The operator's list of ordinary players leaves the house players out.
  EXPECT_THAT(Admin({"players"}), testing::Not(HasSubstr(board.front().DisplayName)));
}

TEST_F(ServerHouse, EverySeasonEntersThemAgainOnTheirRanksAndKeepsTheLastOne) {
  const Player ann = Join("Ann");
  const std::vector<LeaderboardEntry> january = LeagueBoard(ann);
  // No request is made during season 2, yet the season number follows the calendar: January is 1
  // and March is 3.
  now = kMarch;  // February passed without anybody.
  const std::vector<LeaderboardEntry> march = LeagueBoard(ann);
  EXPECT_EQ(ann.Ask(GetLeaderboard{kLeague}).Version, 3);
  ExpectEveryLeagueRank(march);
  EXPECT_THAT(LeagueBoard(ann, 2), IsEmpty());  // Nobody stood in it, as nothing happened.

  std::map<std::string, int> marchPoints;
  for (const LeaderboardEntry& row : march) marchPoints[row.PlayFabId] = row.StatValue;
  int moved = 0;
  for (const LeaderboardEntry& row : january) {
    ASSERT_TRUE(marchPoints.contains(row.PlayFabId)) << row.DisplayName;
    // The rank is the points divided by 10000, so 123456 and 127000 are both on rank 12. Quotients
    // above the highest rank count as that rank, since points there have no upper step.
    EXPECT_EQ(std::min(marchPoints[row.PlayFabId] / 10000, league::kLegendRank),
              std::min(row.StatValue / 10000, league::kLegendRank));
    // Adds one for each player whose points differ. At least one must, or the new season would be
    // a mere copy of January.
    moved += marchPoints[row.PlayFabId] != row.StatValue;
  }
  EXPECT_GT(moved, 0);

  // By the operator's clock as well.
  Admin({"advance-clock", std::to_string(31 * kSecondsPerDay)});
  // The 31 days lead from the first of March to the first of April, which is season 4.
  EXPECT_EQ(ann.Ask(GetLeaderboard{kLeague}).Version, 4);
  ExpectEveryLeagueRank(LeagueBoard(ann));
  EXPECT_EQ(LeagueBoard(ann, 3).size(), march.size());
}

TEST_F(ServerHouse, TheOperatorListsThemAndSwitchesThemOffAndOn) {
  const Player ann = Join("Ann");
  // Gives Ann a row of her own, so that someone is left on the board once the house players are
  // off.
  ann.Run("AddUGLeagueElo", {{"ugEloPointAdd", 1}});
  const std::vector<std::string> lines = HouseLines();
  ASSERT_EQ(lines.size(), server::house::Roster().size());
  const LeaderboardEntry top = LeagueBoard(ann).front();
  // The list is numbered and ends with the 156th, who stands on the highest rank with points from
  // 500000 to 599999.
  EXPECT_THAT(lines.back(), testing::MatchesRegex(R"(156  [0-9A-F]{16}  rank 51  on   5[0-9]{5}  .+)"));
  EXPECT_THAT(lines.back(), HasSubstr(std::string(server::house::Roster().back().name)));

  Admin({"house-off", top.DisplayName});
  EXPECT_EQ(std::ranges::count(LeagueBoard(ann), top.PlayFabId, &LeaderboardEntry::PlayFabId), 0);
  // A player who is switched off stays in the list with his rank, but a dash takes the place of
  // his points.
  EXPECT_THAT(HouseLines(), testing::Contains(HasSubstr(top.PlayFabId + "  rank 51  off       -")));
  // Ann is an ordinary player, so the command refuses to switch her off.
  EXPECT_THROW(Admin({"house-off", "Ann"}), server::Refusal);

  // Without a name the command is for all of them, and it counts only those it changes: 156 less
  // the one already off.
  EXPECT_EQ(Admin({"house-off"}), "House players switched off: 155\n");
  EXPECT_EQ(LeagueBoard(ann).size(), 1U);
  now = kMarch;
  EXPECT_EQ(LeagueBoard(ann).size(), 0U);  // Nor are they entered in the next season.
  // Named by id this time, where the switching off used the display name. He is back in the
  // running season at once.
  Admin({"house-on", top.PlayFabId});
  EXPECT_EQ(LeagueBoard(ann).size(), 1U);
  EXPECT_EQ(Admin({"house-on"}), "House players switched on: 155\n");
  ExpectEveryLeagueRank(LeagueBoard(ann));
}

TEST_F(ServerHouse, AServerThatRanWithoutThemGetsThemAtOnceAndItsPlayersKeepTheirNames) {
  const Player ann = Join("Ann");
  const std::string taken(server::house::Roster().front().name);
  server::Database db(database);
  // Makes the database look as if it had never had house players: their accounts go, and the
  // season they were last entered for is set to 0. Deleting them first leaves the roster's first
  // name free for Ann.
  db.Transact(server::EAccess::Write, [&] {
    server::Accounts accounts(db);
    for (const std::string& house : db.Values<std::string>("SELECT player FROM house_players")) accounts.Delete(house);
    db.RunOnce("UPDATE calendar SET house_season = 0");
    accounts.Rename(ann.id, taken);
  });
  ann.Run("AddUGLeagueElo", {{"ugEloPointAdd", 1}});

  const std::vector<LeaderboardEntry> board = LeagueBoard(ann);
  // The one row more than the roster is Ann's, from the point she has just earned.
  EXPECT_EQ(board.size(), server::house::Roster().size() + 1);
  ExpectEveryLeagueRank(board);
  EXPECT_EQ(ann.Ask(GetAccountInfo{}).DisplayName, taken);
  // Ann keeps the name, and the house player who would have had it gets " 2" added.
  const auto renamed = std::ranges::find(board, taken + " 2", &LeaderboardEntry::DisplayName);
  ASSERT_NE(renamed, board.end());
  // The robot string has to carry the changed name as well, followed here by mastery level 0.
  const std::string robot = ann.Ask(GetUserReadOnlyData{renamed->PlayFabId, {"UGRobotData"}}).Data.at("UGRobotData");
  EXPECT_THAT(robot, HasSubstr('_' + taken + " 2_0_1_"));
  EXPECT_TRUE(IsRobotString(robot, ERobotLeague::Underground));
}

}  // namespace
}  // namespace clank::test
