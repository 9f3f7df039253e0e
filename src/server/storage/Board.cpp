#include "server/storage/Board.h"

#include <algorithm>
#include <limits>

#include "server/storage/Calendar.h"
#include "server/storage/Tags.h"

// Values are stored negated, so that the order of rank is the ascending order of (negated_value, arrival, player) and
// one index gives the rows on either side of a player. `arrival` counts the players who have reached that same value.

namespace clank::server {
namespace {

// Other tags tell of purchases, which are nobody else's business.
const std::string kMasteryTagOfP =
    "COALESCE((SELECT t.name FROM tags t WHERE t.player = p.id AND SUBSTR(t.name, 1, 3) = 'ML_'"
    " ORDER BY t.arrival DESC LIMIT 1), '')";

// The page is cut before the join, so that skipped rows cost nothing but the index.
std::string EntriesQuery(const std::string& page) {
  return "SELECT p.id, p.name, -s.negated_value, " + kMasteryTagOfP +
         " FROM (SELECT negated_value, arrival, player FROM statistics WHERE statistic = ? AND season = ? " + page +
         ") s JOIN players p ON p.id = s.player ORDER BY s.negated_value, s.arrival, s.player";
}

const std::string kPageQuery = EntriesQuery("ORDER BY negated_value, arrival, player LIMIT ? OFFSET ?");
const std::string kFromQuery =
    EntriesQuery("AND (negated_value, arrival, player) >= (?, ?, ?) ORDER BY negated_value, arrival, player LIMIT ?");
const std::string kAboveQuery = EntriesQuery(
    "AND (negated_value, arrival, player) < (?, ?, ?) ORDER BY negated_value DESC, arrival DESC, player DESC LIMIT ?");
const std::string kUnrankedQuery = "SELECT p.id, p.name, 0, " + kMasteryTagOfP + " FROM players p WHERE p.id = ?";

template <class... Args>
Board::Entries ReadEntries(Database& database, const std::string& query, const Args&... args) {
  Board::Entries entries;
  for (auto& [player, name, value, tag] : database.Rows<PlayerId, std::string, int, std::string>(query, args...)) {
    entries.push_back({.PlayFabId = std::move(player), .DisplayName = std::move(name), .StatValue = value});
    if (!tag.empty()) entries.back().Tags = {std::string(Tags::kPrefix) + tag};
  }
  return entries;
}

Board::Entries NumberedFrom(int position, Board::Entries entries) {
  for (protocol::LeaderboardEntry& entry : entries) entry.Position = position++;
  return entries;
}

}  // namespace

Board::Board(Database& database, EStatistic statistic)
    : Board(database, statistic,
            kStatistics[static_cast<int>(statistic)].hasSeasons ? Calendar::HoldSeason(database) : kFirstSeason) {}

Board::Board(Database& database, EStatistic statistic, int season)
    : m_Database(database), m_Statistic(statistic), m_Season(season) {}

std::optional<int> Board::ValueOf(const PlayerId& player) const {
  return m_Database.Find<int>("SELECT -negated_value FROM statistics WHERE player = ? AND statistic = ? AND season = ?",
                              player, m_Statistic, m_Season);
}

void Board::Set(const PlayerId& player, int value) const {
  if (ValueOf(player) == value) return;
  m_Database.Run(
      "INSERT INTO statistics VALUES (?, ?, ?, ?, (SELECT COALESCE(MAX(arrival), 0) + 1 FROM statistics"
      " WHERE statistic = ? AND season = ? AND negated_value = ?)) ON CONFLICT (player, statistic, season)"
      " DO UPDATE SET negated_value = excluded.negated_value, arrival = excluded.arrival",
      player, m_Statistic, m_Season, -value, m_Statistic, m_Season, -value);
}

void Board::Add(const PlayerId& player, int amount) const {
  const std::int64_t sum = std::int64_t{ValueOf(player).value_or(0)} + amount;
  Set(player, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void Board::RaiseTo(const PlayerId& player, int value) const {
  Set(player, std::max(value, ValueOf(player).value_or(value)));
}

void Board::Remove(const PlayerId& player) const {
  m_Database.Run("DELETE FROM statistics WHERE player = ? AND statistic = ? AND season = ?", player, m_Statistic,
                 m_Season);
}

Board::Entries Board::From(int position, int count) const {
  return NumberedFrom(position, ReadEntries(m_Database, kPageQuery, m_Statistic, m_Season, count, position));
}

Board::Entries Board::Around(const PlayerId& player, int count) const {
  const auto places = m_Database.Rows<int, std::int64_t>(
      "SELECT negated_value, arrival FROM statistics WHERE player = ? AND statistic = ? AND season = ?", player,
      m_Statistic, m_Season);
  constexpr std::tuple<int, std::int64_t> kBelowAll{std::numeric_limits<int>::max(), 0};
  const auto [negated, arrival] = places.empty() ? kBelowAll : places.front();

  Entries entries = ReadEntries(m_Database, kAboveQuery, m_Statistic, m_Season, negated, arrival, player, count - 1);
  const Entries rest =
      places.empty() ? ReadEntries(m_Database, kUnrankedQuery, player)
                     : ReadEntries(m_Database, kFromQuery, m_Statistic, m_Season, negated, arrival, player, count);
  // Counting is most of the cost on a large board, and comparing one column is much faster than comparing three.
  const int position = *m_Database.Find<int>(
      "SELECT (SELECT COUNT(*) FROM statistics WHERE statistic = ? AND season = ? AND negated_value < ?) + COUNT(*)"
      " FROM statistics WHERE statistic = ? AND season = ? AND negated_value = ? AND (arrival, player) < (?, ?)",
      m_Statistic, m_Season, negated, m_Statistic, m_Season, negated, arrival, player);

  const int above = std::min<int>(std::ssize(entries), std::max<int>(count / 2, count - std::ssize(rest)));
  entries.erase(entries.begin(), entries.end() - above);
  entries.insert(entries.end(), rest.begin(), rest.begin() + std::min<int>(std::ssize(rest), count - above));
  return NumberedFrom(position - above, std::move(entries));
}

void Board::DropSeasonsBefore(Database& database, int season) {
  for (const Statistic& statistic : kStatistics) {
    if (!statistic.hasSeasons) continue;
    database.Run("DELETE FROM statistics WHERE statistic = ? AND season < ?", statistic.id, season);
  }
}

}  // namespace clank::server
