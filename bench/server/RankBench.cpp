#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "engine/storage/DataDirectory.h"
#include "server/storage/Board.h"
#include "server/storage/Calendar.h"
#include "server/storage/Migrations.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

using namespace clank::server;

constexpr int kReads = 200;
// The bare count and the bare page are linear in the rows, so each gets no more than this on each board.
constexpr double kCountSeconds = 20;
// As many rows as a client may ask for.
constexpr int kPageRows = 100;
// About 30 players share each value, so that ties cost what they cost.
constexpr int kValues = 33'331;

// A board of `rows` players as an older server left it, which the migration brings up to date.
double StoredBoard(Database& database, int rows) {
  Migrate(database);
  // Filling so many rows at random places of two indexes is slow beyond belief in SQLite's usual cache.
  if (!database.IsPostgres()) database.RunOnce("PRAGMA cache_size = -1000000");
  database.Transact(EAccess::Write, [&] {
    database.RunOnce("DELETE FROM migrations WHERE version = (SELECT MAX(version) FROM migrations)");
    database.RunOnce("DROP TABLE rank_counts");
    const std::string numbers =
        fmt::format("WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < {}) ", rows);
    database.RunOnce(numbers +
                     "INSERT INTO players (id, name, first_login, last_login)"
                     " SELECT 'P' || n, 'Pilot' || n, 0, 0 FROM numbers");
    database.RunOnce(numbers + fmt::format("INSERT INTO statistics"
                                           " SELECT 'P' || n, {}, {}, -((n % {}) * 7919 % {}), n FROM numbers",
                                           static_cast<int>(EStatistic::Rating), kFirstSeason, kValues, kValues));
  });
  if (!database.IsPostgres()) database.RunOnce("PRAGMA cache_size = -32000");  // The server's own.
  const double seconds = SecondsTaken([&] { Migrate(database); });
  // As its own cleaning would in time, so that the bare count reads the index alone.
  if (database.IsPostgres()) database.RunOnce("VACUUM ANALYZE");
  return seconds;
}

// `read` is given a number from 0 to `rows` - 1 at random.
double SlowestPercentileMs(const std::function<void(int)>& read, int rows, double budget) {
  std::mt19937 random(rows);
  std::vector<double> seconds;
  double spent = 0;
  while (std::ssize(seconds) < kReads && spent < budget) {
    const auto number = static_cast<int>(random() % rows);
    spent += seconds.emplace_back(SecondsTaken([&] { read(number); }));
  }
  std::ranges::sort(seconds);
  return seconds[seconds.size() * 99 / 100] * 1000;
}

void MeasureBoard(Figures& figures, const std::string& name, const std::string& location, int rows) {
  Database database(location);
  const std::string prefix = fmt::format("{}_{}k_", name, rows / 1000);
  figures[prefix + "migrate_s"] = StoredBoard(database, rows);

  const Board board(database, EStatistic::Rating, kFirstSeason);
  const auto playerOf = [](int number) { return "P" + std::to_string(1 + number); };
  const double around = SlowestPercentileMs(
      [&](int number) { database.Transact(EAccess::Read, [&] { board.Around(playerOf(number), 25); }); }, rows,
      kCountSeconds);
  // What the place cost before: counting the rows ahead on the same index.
  const double count = SlowestPercentileMs(
      [&](int number) {
        database.Transact(EAccess::Read, [&] {
          const int value = *board.ValueOf(playerOf(number));
          database.Find<int>("SELECT COUNT(*) FROM statistics WHERE statistic = ? AND season = ? AND negated_value < ?",
                             EStatistic::Rating, kFirstSeason, -value);
        });
      },
      rows, kCountSeconds);
  figures[prefix + "around_p99_ms"] = around;
  figures[prefix + "count_p99_ms"] = count;
  figures[prefix + "around_per_count"] = around / count;

  const double page = SlowestPercentileMs(
      [&](int start) { database.Transact(EAccess::Read, [&] { board.From(start, kPageRows); }); }, rows, kCountSeconds);
  // What a page cost before: skipping the rows ahead of it on the same index.
  const double offset = SlowestPercentileMs(
      [&](int start) {
        database.Transact(EAccess::Read, [&] {
          database.Values<std::string>(
              "SELECT player FROM statistics WHERE statistic = ? AND season = ?"
              " ORDER BY negated_value, arrival, player LIMIT ? OFFSET ?",
              EStatistic::Rating, kFirstSeason, kPageRows, start);
        });
      },
      rows, kCountSeconds);
  figures[prefix + "page_p99_ms"] = page;
  figures[prefix + "offset_p99_ms"] = offset;
  figures[prefix + "page_per_offset"] = page / offset;
}

// CLANKFRAY_BENCH_POSTGRES names the state file of tools/scripts/test-postgres, whose server gets a database per size.
std::optional<std::string> PostgresUrl() {
  const char* stateFile = std::getenv("CLANKFRAY_BENCH_POSTGRES");
  std::string url;
  if (!stateFile || !(std::ifstream(stateFile) >> url)) return std::nullopt;
  return url;
}

void Ranks(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  Report(state, [&] {
    Figures figures;
    MeasureBoard(figures, "sqlite", DataDirectory::PathOf("ranks.db"), rows);
    if (const std::optional<std::string> url = PostgresUrl()) {
      const std::string name = fmt::format("ranks_{}", rows);
      Database(*url + "/postgres").RunOnce("DROP DATABASE IF EXISTS " + name);
      Database(*url + "/postgres").RunOnce("CREATE DATABASE " + name);
      MeasureBoard(figures, "postgres", *url + '/' + name, rows);
    }
    return figures;
  });
}
BENCHMARK(Ranks)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
