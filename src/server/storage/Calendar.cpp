/*
 * Turns UTC times into running month numbers and back, and uses them to decide when the stored
 * season changes. A Calendar reads the single calendar row once; the change of season reads it
 * again under a lock, writes it, then prunes old boards and hands out the winners' places.
 */
#include "server/storage/Calendar.h"

#include <chrono>

#include "server/storage/Board.h"
#include "server/storage/Keys.h"
#include "server/storage/Shelf.h"

namespace clank::server {
namespace {

using namespace std::chrono;

constexpr int kMonthsPerYear = 12;

// March 2024 gives 2024 * 12 + 3 - 1 = 24290, so consecutive months differ by one across years.
int MonthOf(UtcTime time) {
  const year_month_day date{floor<days>(sys_seconds{seconds{time}})};
  return static_cast<int>(date.year()) * kMonthsPerYear + static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

UtcTime StartOf(int monthNumber) {
  const sys_days day{year{0} / January / 1 + months{monthNumber}};
  return sys_seconds{day}.time_since_epoch().count();
}

}  // namespace

UtcTime SystemTime() {
  return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

// The calendar row must exist, or value() throws. m_Now holds only the stored offset until the
// system time is added.
Calendar::Calendar(Database& database, UtcTime systemTime) : m_Database(database) {
  std::tie(m_Now, m_Season, m_SeasonMonth, m_HousePlayersSeason, m_HouseChallengesAt) =
      database
          .FirstRow<UtcTime, int, int, int, UtcTime>(
              "SELECT clock_offset, season, season_month, house_season, house_challenges_at FROM calendar")
          .value();
  m_Now += systemTime;
}

UtcTime Calendar::SeasonEnd() const {
  return StartOf(m_SeasonMonth + 1);
}

void Calendar::StartNewSeason() const {
  const auto [season, seasonMonth] =
      m_Database.Rows<int, int>("SELECT season, season_month FROM calendar" + m_Database.ForUpdate()).at(0);
  const int month = MonthOf(m_Now);
  if (month <= seasonMonth) return;

  // Season 4 begun in month 24290 becomes 7 in month 24293.
  const int next = season < kFirstSeason ? kFirstSeason : season + month - seasonMonth;
  m_Database.Run("UPDATE calendar SET season = ?, season_month = ?", next, month);
  // Last season's board is kept, as the winners are read from it.
  Board::DropSeasonsBefore(m_Database, next - 1);
  RecordSeasonWinners(m_Database);
}

void Calendar::AdvanceClock(UtcTime seconds) {
  m_Database.Run("UPDATE calendar SET clock_offset = clock_offset + ?", seconds);
  m_Now += seconds;
}

int Calendar::HoldSeason(Database& database) {
  return database.Find<int>("SELECT season FROM calendar" + database.ForShare()).value();
}

// Call it after the new season is stored, since last season is found by subtracting one.
void RecordSeasonWinners(Database& database) {
  for (const PlayerId& player : Shelf::PlayersWith(database, EShelf::ReadOnly, keys::kGlobalRank)) {
    Shelf(database, player, EShelf::ReadOnly).Remove(keys::kGlobalRank);
  }
  const Board lastSeason(database, EStatistic::GlobalPoints, Calendar::HoldSeason(database) - 1);
  for (const protocol::LeaderboardEntry& winner : lastSeason.From(0, kSeasonWinners)) {
    Shelf(database, winner.PlayFabId, EShelf::ReadOnly).SetNumber(keys::kGlobalRank, winner.Position + 1);
  }
}

}  // namespace clank::server
