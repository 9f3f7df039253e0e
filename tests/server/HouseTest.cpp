#include <map>
#include <set>

#include "protocol/rules/RobotStrings.h"
#include "protocol/rules/Text.h"
#include "server/ServerTest.h"
#include "server/house/Roster.h"
#include "server/storage/Accounts.h"
#include "server/storage/Names.h"

namespace clank::test {
namespace {

constexpr const char* kLeague = "UpdateChampLeaderboard3";
constexpr int kLegend = 51;
/// 2030-03-01 00:00 UTC, two seasons after the start.
constexpr UtcTime kMarch = 1'898'553'600;

class ServerHouse : public ServerTest {
 protected:
  /// Everyone on the board, 100 at a time.
  static std::vector<LeaderboardEntry> Board(const Player& player, std::optional<int> version = {}) {
    std::vector<LeaderboardEntry> rows;
    for (int start = 0;; start += kMaxLeaderboardRows) {
      const LeaderboardResult page = player.Ask(GetLeaderboard{kLeague, start, kMaxLeaderboardRows, version});
      rows.insert(rows.end(), page.Leaderboard.begin(), page.Leaderboard.end());
      if (std::ssize(page.Leaderboard) < kMaxLeaderboardRows) return rows;
    }
  }

  /// How many stand on each rank.
  static std::map<int, int> Ranks(const std::vector<LeaderboardEntry>& rows) {
    std::map<int, int> ranks;
    for (const LeaderboardEntry& row : rows) ++ranks[std::min(row.StatValue / 10000, kLegend)];
    return ranks;
  }

  static void ExpectEveryRank(const std::map<int, int>& ranks) {
    ASSERT_EQ(ranks.size(), 51U);
    EXPECT_EQ(ranks.begin()->first, 1);
    for (const auto& [rank, count] : ranks) EXPECT_GE(count, 3) << rank;
  }

  std::vector<std::string> HouseLines() {
    std::vector<std::string> lines;
    for (const std::string_view line : Split(Admin({"house-players"}), '\n')) {
      if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
  }
};

TEST_F(ServerHouse, ANewServerHasOpponentsOnEveryRankThatLookLikePlayers) {
  const Player ann = Join("Ann");
  const std::vector<LeaderboardEntry> board = Board(ann);
  ExpectEveryRank(Ranks(board));
  EXPECT_EQ(board.size(), server::house::Roster().size());

  std::set<std::string> names;
  for (const LeaderboardEntry& house : board) {
    names.insert(house.DisplayName);
    EXPECT_EQ(house.DisplayName.find_first_of("_,"), std::string::npos) << house.DisplayName;
    EXPECT_TRUE(IsPlainText(house.DisplayName, 3, 25) && server::IsClearName(house.DisplayName)) << house.DisplayName;
    ASSERT_EQ(house.Tags.size(), 1U);
    const int mastery = ParseNumber(Split(house.Tags[0], '_').back()).value_or(-1);
    EXPECT_EQ(house.Tags[0], "title.clankfray.ML_" + std::to_string(mastery));

    const TextMap published = ann.Ask(GetUserReadOnlyData{house.PlayFabId, {}}).Data;
    EXPECT_EQ(published.at("MasteryLevel"), std::to_string(mastery));
    for (const std::string slot : {"", "2", "3"}) {
      const std::string& robot = published.at("UGRobotData" + slot);
      EXPECT_TRUE(IsRobotString(robot, ERobotLeague::Underground)) << robot;
      EXPECT_TRUE(IsRobotColorString(published.at("UGRobotColorData" + slot)));
      EXPECT_THAT(robot, HasSubstr('_' + house.DisplayName + '_' + std::to_string(mastery) + "_1_"));
    }
  }
  EXPECT_EQ(names.size(), board.size());

  // A house player's name is taken, as any player's is.
  EXPECT_EQ(Outcome(ann, UpdateUserTitleDisplayName{board.front().DisplayName}), "Conflict");
  EXPECT_THAT(Admin({"players"}), testing::Not(HasSubstr(board.front().DisplayName)));
}

TEST_F(ServerHouse, EverySeasonEntersThemAgainOnTheirRanksAndKeepsTheLastOne) {
  const Player ann = Join("Ann");
  const std::vector<LeaderboardEntry> january = Board(ann);
  now = kMarch;  // February passed without anybody.
  const std::vector<LeaderboardEntry> march = Board(ann);
  EXPECT_EQ(ann.Ask(GetLeaderboard{kLeague}).Version, 3);
  ExpectEveryRank(Ranks(march));
  EXPECT_THAT(Board(ann, 2), IsEmpty());  // Nobody stood in it, as nothing happened.

  std::map<std::string, int> marchPoints;
  for (const LeaderboardEntry& row : march) marchPoints[row.PlayFabId] = row.StatValue;
  int moved = 0;
  for (const LeaderboardEntry& row : january) {
    ASSERT_TRUE(marchPoints.contains(row.PlayFabId)) << row.DisplayName;
    EXPECT_EQ(std::min(marchPoints[row.PlayFabId] / 10000, kLegend), std::min(row.StatValue / 10000, kLegend));
    moved += marchPoints[row.PlayFabId] != row.StatValue;
  }
  EXPECT_GT(moved, 0);

  // By the operator's clock as well.
  Admin({"advance-clock", std::to_string(31 * kSecondsPerDay)});
  EXPECT_EQ(ann.Ask(GetLeaderboard{kLeague}).Version, 4);
  ExpectEveryRank(Ranks(Board(ann)));
  EXPECT_EQ(Board(ann, 3).size(), march.size());
}

TEST_F(ServerHouse, TheOperatorListsThemAndSwitchesThemOffAndOn) {
  const Player ann = Join("Ann");
  ann.Run("AddUGLeagueElo", {{"ugEloPointAdd", 1}});
  const std::vector<std::string> lines = HouseLines();
  ASSERT_EQ(lines.size(), server::house::Roster().size());
  const LeaderboardEntry top = Board(ann).front();
  EXPECT_THAT(lines.back(), testing::MatchesRegex(R"(156  [0-9A-F]{16}  rank 51  on   5[0-9]{5}  .+)"));
  EXPECT_THAT(lines.back(), HasSubstr(std::string(server::house::Roster().back().name)));

  Admin({"house-off", top.DisplayName});
  EXPECT_EQ(std::ranges::count(Board(ann), top.PlayFabId, &LeaderboardEntry::PlayFabId), 0);
  EXPECT_THAT(HouseLines(), testing::Contains(HasSubstr(top.PlayFabId + "  rank 51  off       -")));
  EXPECT_THROW(Admin({"house-off", "Ann"}), server::Refusal);

  EXPECT_EQ(Admin({"house-off"}), "House players switched off: 155\n");
  EXPECT_EQ(Board(ann).size(), 1U);
  now = kMarch;
  EXPECT_EQ(Board(ann).size(), 0U);  // Nor are they entered in the next season.
  Admin({"house-on", top.PlayFabId});
  EXPECT_EQ(Board(ann).size(), 1U);
  EXPECT_EQ(Admin({"house-on"}), "House players switched on: 155\n");
  ExpectEveryRank(Ranks(Board(ann)));
}

TEST_F(ServerHouse, AServerThatRanWithoutThemGetsThemAtOnceAndItsPlayersKeepTheirNames) {
  const Player ann = Join("Ann");
  const std::string taken(server::house::Roster().front().name);
  server::Database db(database);
  db.Transact(server::EAccess::Write, [&] {
    db.RunOnce("DELETE FROM players WHERE id IN (SELECT player FROM house_players)");
    db.RunOnce("UPDATE calendar SET house_season = 0");
    server::Accounts(db).Rename(ann.id, taken);
  });
  ann.Run("AddUGLeagueElo", {{"ugEloPointAdd", 1}});

  const std::vector<LeaderboardEntry> board = Board(ann);
  EXPECT_EQ(board.size(), server::house::Roster().size() + 1);
  ExpectEveryRank(Ranks(board));
  EXPECT_EQ(ann.Ask(GetAccountInfo{}).DisplayName, taken);
  const auto renamed = std::ranges::find(board, taken + " 2", &LeaderboardEntry::DisplayName);
  ASSERT_NE(renamed, board.end());
  const std::string robot = ann.Ask(GetUserReadOnlyData{renamed->PlayFabId, {"UGRobotData"}}).Data.at("UGRobotData");
  EXPECT_THAT(robot, HasSubstr('_' + taken + " 2_0_1_"));
  EXPECT_TRUE(IsRobotString(robot, ERobotLeague::Underground));
}

}  // namespace
}  // namespace clank::test
