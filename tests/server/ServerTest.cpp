/*
 * Runs the server inside the test process: a player's batches go straight to the fixture's service
 * together with the fixture's clock, so moving now changes the time that the next call sees. Admin
 * commands take the same service and clock, while Dump opens the database a second time to read
 * what has been stored. The free functions turn answers, statistics and league pages into plain
 * values that tests can compare.
 */
#include "server/ServerTest.h"

#include <fstream>
#include <map>

#include "engine/storage/DataDirectory.h"
#include "protocol/rules/LeaguePoints.h"
#include "protocol/rules/Secrets.h"
#include "server/admin/Admin.h"

namespace clank::test {

namespace league = protocol::league;

// The lambda keeps the fixture's address and reads now at each call, so a player made earlier
// follows the clock. Such a player must not outlive the fixture.
Player ServerTest::Stranger() {
  return {[this](const std::string& batch) { return service.Handle(batch, now); }};
}

Player ServerTest::Join(const std::string& name) {
  Player player = Player::LogIn(Stranger().line, name + "-device");
  player.Ask(UpdateUserTitleDisplayName{name});
  return player;
}

std::string ServerTest::Admin(const TextList& words) {
  return server::RunAdminCommand(service, words, now);
}

// Builds one SELECT per table that joins its columns into one text. COALESCE is needed because a
// single null would turn the whole joined row into null. The rows are sorted, so the order in
// which they were stored does not show.
std::string ServerTest::Dump() {
  server::Database db(database);
  const char* tables = db.IsPostgres() ? "SELECT tablename FROM pg_tables WHERE schemaname = 'public'"
                                       : "SELECT name FROM sqlite_master WHERE type = 'table'";
  const char* columns = db.IsPostgres() ? "SELECT column_name FROM information_schema.columns WHERE table_name = ?"
                                          " AND table_schema = 'public' ORDER BY ordinal_position"
                                        : "SELECT name FROM pragma_table_info(?)";
  std::string dump;
  for (const std::string& table : db.Values<std::string>(tables)) {
    std::string row = "'" + table + "'";
    for (const std::string& column : db.Values<std::string>(columns, table)) {
      row += " || ' ' || COALESCE(CAST(" + column + " AS TEXT), '')";
    }
    for (const std::string& line : db.Values<std::string>("SELECT " + row + " FROM " + table + " ORDER BY 1")) {
      dump += line + '\n';
    }
  }
  return dump;
}

// Each call draws a random name, so tests do not share rows. The environment variable names a
// file, and the first word in that file is the PostgreSQL address.
std::string ServerTest::NewDatabase() {
  const std::string name = "test_" + NewSecret(8);
  const char* stateFile = std::getenv("CLANKFRAY_TEST_POSTGRES");
  if (!stateFile) return DataDirectory::PathOf("a " + name + ".db");
  std::string url;
  if (!(std::ifstream(stateFile) >> url)) throw std::runtime_error("The tests' PostgreSQL is not running");
  // PostgreSQL creates a database only over a connection to another one, here its usual "postgres"
  // database.
  server::Database(url + "/postgres").RunOnce("CREATE DATABASE " + name);
  return url + '/' + name;
}

std::string Outcome(const Answer& answer) {
  return answer.Failure ? answer.Failure->ErrorCode : "ok";
}

// emplace leaves a key that is already there, so what the caller passes wins over these defaults.
ValueMap Upload(ValueMap arguments) {
  for (const std::string slot : {"", "2", "3"}) {
    arguments.emplace("RobotDataString" + slot, "");
    arguments.emplace("RobotColorDataString" + slot, "");
  }
  arguments.emplace("MasteryUpdate", "-1");
  return arguments;
}

int StatisticOf(const Player& player, const std::string& name) {
  for (const StatisticValue& statistic : player.Ask(GetPlayerStatistics{}).Statistics) {
    if (statistic.StatisticName == name) return statistic.Value;
  }
  return -1;
}

std::vector<LeaderboardEntry> LeagueBoard(const Player& player, std::optional<int> version) {
  std::vector<LeaderboardEntry> rows;
  // A short page ends the loop. With 200 players the third page is empty and ends it.
  for (int start = 0;; start += kMaxLeaderboardRows) {
    const LeaderboardResult page = player.Ask(GetLeaderboard{kLeague, start, kMaxLeaderboardRows, version});
    rows.insert(rows.end(), page.Leaderboard.begin(), page.Leaderboard.end());
    if (std::ssize(page.Leaderboard) < kMaxLeaderboardRows) return rows;
  }
}

void ExpectEveryLeagueRank(const std::vector<LeaderboardEntry>& rows) {
  std::map<int, int> ranks;
  // A value of 34567 counts for rank 3, and anything beyond legend counts as legend. With no key
  // above legend, as many keys as legend's number and 1 as the smallest, no rank between can be
  // missing.
  for (const LeaderboardEntry& row : rows) ++ranks[std::min(row.StatValue / 10000, league::kLegendRank)];
  ASSERT_EQ(ranks.size(), static_cast<std::size_t>(league::kLegendRank));
  EXPECT_EQ(ranks.begin()->first, 1);
  for (const auto& [rank, count] : ranks) EXPECT_GE(count, 3) << rank;
}

}  // namespace clank::test
