#include <algorithm>
#include <limits>
#include <random>
#include <thread>
#include <tuple>

#include "server/ServerTest.h"
#include "server/storage/Accounts.h"
#include "server/storage/Board.h"
#include "server/storage/Migrations.h"

namespace clank::test {
namespace {

using server::Board;
using server::EAccess;
using server::EStatistic;

class ServerBoard : public ServerTest {
 protected:
  // Mostly 0 and 1, so that players tie and arrivals run high, and a few far apart, so that every level is used.
  static constexpr int kValues[] = {0, 1, 2, 3, 4, 5, -7, 1 << 20, std::numeric_limits<int>::max()};

  void SetUp() override { server::Migrate(db); }

  void Shuffle(int players, int changes) {
    db.Transact(EAccess::Write, [&] {
      std::mt19937 random(7);
      server::Accounts accounts(db);
      for (int index = 0; index < players; ++index) everyone.push_back(accounts.Create(kStart));
      for (int change = 0; change < changes; ++change) {
        const std::string& player = everyone[random() % everyone.size()];
        const Board board(db, random() % 2 ? EStatistic::Rating : EStatistic::GlobalPoints, 1 + random() % 2);
        const int value = random() % 3 ? static_cast<int>(random() % 2) : kValues[random() % std::size(kValues)];
        const auto way = random() % 8;
        if (way == 0) {
          board.Remove(player);
        } else if (way == 1) {
          board.Add(player, value);
        } else if (way == 2) {
          board.RaiseTo(player, value);
        } else {
          board.Set(player, value);
        }
      }
    });
  }

  // Each player's place as the whole board in order tells it, and the place that a player without a value is given.
  void ExpectPlacesOfAPlainCount() {
    db.Transact(EAccess::Read, [&] {
      for (const EStatistic statistic : {EStatistic::Rating, EStatistic::GlobalPoints}) {
        for (const int season : {1, 2}) {
          const auto ranked = db.Values<std::string>(
              "SELECT player FROM statistics WHERE statistic = ? AND season = ?"
              " ORDER BY negated_value, arrival, player",
              statistic, season);
          const Board board(db, statistic, season);
          for (const std::string& player : everyone) {
            const auto found = std::ranges::find(ranked, player);
            const auto place = found == ranked.end() ? std::ssize(ranked) : found - ranked.begin();
            ASSERT_EQ(board.Around(player, 1).front().Position, place) << player << " in " << season;
          }
        }
      }
    });
  }

  // Pages of several sizes from every start, and past the end, as a plain ordered read of the whole board gives them.
  void ExpectPagesOfAPlainRead() {
    db.Transact(EAccess::Read, [&] {
      for (const EStatistic statistic : {EStatistic::Rating, EStatistic::GlobalPoints}) {
        for (const int season : {1, 2, 3}) {  // Nobody has reached the third.
          const auto ranked = db.Rows<std::string, int>(
              "SELECT player, -negated_value FROM statistics WHERE statistic = ? AND season = ?"
              " ORDER BY negated_value, arrival, player",
              statistic, season);
          const Board board(db, statistic, season);
          for (const int count : {1, 7, 100}) {
            for (int start = 0; start <= std::ssize(ranked) + 1; ++start) {
              std::vector<std::tuple<std::string, int, int>> expected;
              for (int position = start; position < std::min<int>(start + count, std::ssize(ranked)); ++position) {
                expected.emplace_back(std::get<0>(ranked[position]), std::get<1>(ranked[position]), position);
              }
              std::vector<std::tuple<std::string, int, int>> read;
              for (const LeaderboardEntry& entry : board.From(start, count)) {
                read.emplace_back(entry.PlayFabId, entry.StatValue, entry.Position);
              }
              ASSERT_EQ(read, expected) << count << " from " << start << " in " << season;
            }
          }
        }
      }
    });
  }

  server::Database db{database};
  std::vector<std::string> everyone;
};

TEST_F(ServerBoard, PlacesAndPagesAreThoseOfAPlainReadThroughChangesTiesAndDeletions) {
  Shuffle(120, 4000);  // 0 and 1 are reached over 256 times, which crosses the lowest buckets.
  ExpectPlacesOfAPlainCount();
  ExpectPagesOfAPlainRead();

  db.Transact(EAccess::Write, [&] {
    for (int index = 0; index < 20; ++index) server::Accounts(db).Delete(everyone[index]);
    Board::DropSeasonsBefore(db, 2);
  });
  everyone.erase(everyone.begin(), everyone.begin() + 20);
  ExpectPlacesOfAPlainCount();
  ExpectPagesOfAPlainRead();
}

TEST_F(ServerBoard, PlacesStayExactWhileManyWriteAtOnce) {
  Shuffle(80, 0);
  {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < 4; ++writer) {
      writers.emplace_back([&, writer] {
        server::Database own(database);
        std::mt19937 random(writer);
        for (int change = 0; change < 150; ++change) {
          // Each writer has players of its own, as each would have them locked.
          const std::string& player = everyone[writer + 4 * (random() % (everyone.size() / 4))];
          own.Transact(EAccess::Write, [&] { Board(own, EStatistic::Rating, 1).Set(player, random() % 3); });
        }
      });
    }
  }
  ExpectPlacesOfAPlainCount();
}

TEST_F(ServerBoard, AnOlderDatabaseHasItsPlacesCountedWhenItIsMigrated) {
  Shuffle(60, 600);
  db.Transact(EAccess::Write, [&] {
    // Back to the version before the counts: the one that made them, and the friends, groups and nodes that came after.
    const auto version = *db.Find<int>("SELECT MAX(version) FROM migrations");
    db.Run("DELETE FROM migrations WHERE version >= ?", version - 3);
    for (const char* table : {"realtime_presence", "realtime_nodes", "guild_requests", "guild_members", "guilds",
                              "shared_group_members", "shared_group_data", "shared_groups", "friends"}) {
      db.RunOnce(std::string("DROP TABLE ") + table);
    }
    db.RunOnce("DROP TABLE rank_counts");
  });
  server::Migrate(db);
  ExpectPlacesOfAPlainCount();
}

}  // namespace
}  // namespace clank::test
