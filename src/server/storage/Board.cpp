#include "server/storage/Board.h"

#include <algorithm>
#include <limits>

#include "server/storage/Calendar.h"
#include "server/storage/Tags.h"

// Values are stored negated, so that the order of rank is the ascending order of (negated_value, arrival, player) and
// one index gives the rows on either side of a player. `arrival` counts the players who have reached that same value.
//
// A player's place is counted in `rank_counts`, a tree of counts over the key of (negated_value, arrival) in 63 bits:
// each row counts the players whose key, shifted right by `shift`, is `bucket`. Summing the buckets before the key's
// own on each level, and the few rows that share its lowest bucket, gives the place with a few hundred index reads,
// however many players are ahead. The same tree, walked down from the top into the bucket that holds a place, finds
// the row at that place as cheaply, so that a page far down the board costs no more than the first.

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

// From the first key of a lowest bucket, skipping no more rows than that bucket holds.
const std::string kPageQuery =
    EntriesQuery("AND (negated_value, arrival) >= (?, ?) ORDER BY negated_value, arrival, player LIMIT ? OFFSET ?");
const std::string kFromQuery =
    EntriesQuery("AND (negated_value, arrival, player) >= (?, ?, ?) ORDER BY negated_value, arrival, player LIMIT ?");
const std::string kAboveQuery = EntriesQuery(
    "AND (negated_value, arrival, player) < (?, ?, ?) ORDER BY negated_value DESC, arrival DESC, player DESC LIMIT ?");
const std::string kUnrankedQuery = "SELECT p.id, p.name, 0, " + kMasteryTagOfP + " FROM players p WHERE p.id = ?";

// The value takes the upper 32 bits of the key and the arrival the lower 31.
constexpr int kArrivalBits = 31;
constexpr std::int64_t kArrivalEnd = std::int64_t{1} << kArrivalBits;
// Each level's buckets split one of the level above into at most 256; the lowest level is the rows themselves.
constexpr int kShifts[] = {8, 16, 24, kArrivalBits, 39, 47, 55};
constexpr int kKeyBits = 63;

std::int64_t KeyOf(int negated, std::int64_t arrival) {
  return ((std::int64_t{negated} - std::numeric_limits<int>::min()) << kArrivalBits) | arrival;
}

struct Place {
  int negated;
  std::int64_t arrival;
};

std::optional<Place> PlaceOf(Database& database, const PlayerId& player, EStatistic statistic, int season) {
  const auto places = database.Rows<int, std::int64_t>(
      "SELECT negated_value, arrival FROM statistics WHERE player = ? AND statistic = ? AND season = ?", player,
      statistic, season);
  if (places.empty()) return std::nullopt;
  return Place{std::get<0>(places.front()), std::get<1>(places.front())};
}

// The rows ahead of (negated, arrival, player), whether or not that player has that place.
std::int64_t CountAhead(Database& database, EStatistic statistic, int season, Place place, const PlayerId& player) {
  const std::int64_t key = KeyOf(place.negated, place.arrival);
  auto count = *database.Find<std::int64_t>(
      "SELECT COUNT(*) FROM statistics WHERE statistic = ? AND season = ? AND negated_value = ? AND arrival >= ?"
      " AND (arrival, player) < (?, ?)",
      statistic, season, place.negated, place.arrival >> kShifts[0] << kShifts[0], place.arrival, player);
  for (std::size_t level = 0; level < std::size(kShifts); ++level) {
    const int shift = kShifts[level];
    const int parentShift = level + 1 < std::size(kShifts) ? kShifts[level + 1] : kKeyBits;
    count += *database.Find<std::int64_t>(
        "SELECT COALESCE(SUM(count), 0) FROM rank_counts WHERE statistic = ? AND season = ? AND shift = ?"
        " AND bucket >= ? AND bucket < ?",
        statistic, season, shift, key >> parentShift << (parentShift - shift), key >> shift);
  }
  return count;
}

// The first key of the lowest bucket that holds the row at `position`, and the rows of that bucket before it; none
// when the board has no more than `position` rows.
struct Start {
  Place first;
  std::int64_t skipped;
};

std::optional<Start> StartOf(Database& database, EStatistic statistic, int season, std::int64_t position) {
  std::int64_t bucket = 0;
  int parentShift = kKeyBits;
  for (auto level = std::rbegin(kShifts); level != std::rend(kShifts); ++level) {
    const int split = parentShift - *level;
    const auto counts = database.Rows<std::int64_t, std::int64_t>(
        "SELECT bucket, count FROM rank_counts WHERE statistic = ? AND season = ? AND shift = ?"
        " AND bucket >= ? AND bucket < ? ORDER BY bucket",
        statistic, season, *level, bucket << split, (bucket + 1) << split);
    auto within = counts.begin();
    for (; within != counts.end() && std::get<1>(*within) <= position; ++within) position -= std::get<1>(*within);
    if (within == counts.end()) return std::nullopt;
    bucket = std::get<0>(*within);
    parentShift = *level;
  }
  const std::int64_t key = bucket << kShifts[0];
  const auto negated = static_cast<int>((key >> kArrivalBits) + std::numeric_limits<int>::min());
  return Start{{negated, key & (kArrivalEnd - 1)}, position};
}

// Moves a player in the tree from one place to another, either of which may be none. Buckets are changed from the
// top down and in ascending order, so that two writers wait for each other rather than deadlock.
void MoveInTree(Database& database, EStatistic statistic, int season, std::optional<Place> from,
                std::optional<Place> to) {
  const auto change = [&](int shift, std::int64_t bucket, int amount) {
    database.Run(
        "INSERT INTO rank_counts VALUES (?, ?, ?, ?, ?) ON CONFLICT (statistic, season, shift, bucket)"
        " DO UPDATE SET count = rank_counts.count + excluded.count",
        statistic, season, shift, bucket, amount);
  };
  for (auto level = std::rbegin(kShifts); level != std::rend(kShifts); ++level) {
    const auto bucketOf = [&](std::optional<Place> place) {
      return place ? std::optional(KeyOf(place->negated, place->arrival) >> *level) : std::nullopt;
    };
    const std::optional<std::int64_t> old = bucketOf(from);
    const std::optional<std::int64_t> now = bucketOf(to);
    if (old == now) continue;
    if (old && (!now || *old < *now)) change(*level, *old, -1);
    if (now) change(*level, *now, 1);
    if (old && now && *old > *now) change(*level, *old, -1);
  }
}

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
  const std::optional<Place> old = PlaceOf(m_Database, player, m_Statistic, m_Season);
  if (old && old->negated == -value) return;
  const Place place{-value, *m_Database.Find<std::int64_t>("SELECT COALESCE(MAX(arrival), 0) + 1 FROM statistics"
                                                           " WHERE statistic = ? AND season = ? AND negated_value = ?",
                                                           m_Statistic, m_Season, -value)};
  if (place.arrival >= kArrivalEnd) throw StorageError("Too many players have reached one value of a leaderboard");
  m_Database.Run(
      "INSERT INTO statistics VALUES (?, ?, ?, ?, ?) ON CONFLICT (player, statistic, season)"
      " DO UPDATE SET negated_value = excluded.negated_value, arrival = excluded.arrival",
      player, m_Statistic, m_Season, place.negated, place.arrival);
  MoveInTree(m_Database, m_Statistic, m_Season, old, place);
}

void Board::Add(const PlayerId& player, int amount) const {
  const std::int64_t sum = std::int64_t{ValueOf(player).value_or(0)} + amount;
  Set(player, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void Board::RaiseTo(const PlayerId& player, int value) const {
  Set(player, std::max(value, ValueOf(player).value_or(value)));
}

void Board::Remove(const PlayerId& player) const {
  const std::optional<Place> old = PlaceOf(m_Database, player, m_Statistic, m_Season);
  if (!old) return;
  m_Database.Run("DELETE FROM statistics WHERE player = ? AND statistic = ? AND season = ?", player, m_Statistic,
                 m_Season);
  MoveInTree(m_Database, m_Statistic, m_Season, old, std::nullopt);
}

void Board::RemoveFromAll(Database& database, const PlayerId& player) {
  for (const auto& [statistic, season] :
       database.Rows<EStatistic, int>("SELECT statistic, season FROM statistics WHERE player = ?", player)) {
    Board(database, statistic, season).Remove(player);
  }
}

Board::Entries Board::From(int position, int count) const {
  const std::optional<Start> start = StartOf(m_Database, m_Statistic, m_Season, position);
  if (!start) return {};
  return NumberedFrom(position, ReadEntries(m_Database, kPageQuery, m_Statistic, m_Season, start->first.negated,
                                            start->first.arrival, count, start->skipped));
}

Board::Entries Board::Around(const PlayerId& player, int count) const {
  const std::optional<Place> place = PlaceOf(m_Database, player, m_Statistic, m_Season);
  const auto [negated, arrival] = place.value_or(Place{std::numeric_limits<int>::max(), 0});

  Entries entries = ReadEntries(m_Database, kAboveQuery, m_Statistic, m_Season, negated, arrival, player, count - 1);
  const Entries rest =
      !place ? ReadEntries(m_Database, kUnrankedQuery, player)
             : ReadEntries(m_Database, kFromQuery, m_Statistic, m_Season, negated, arrival, player, count);
  const auto position = static_cast<int>(CountAhead(m_Database, m_Statistic, m_Season, {negated, arrival}, player));

  const int above = std::min<int>(std::ssize(entries), std::max<int>(count / 2, count - std::ssize(rest)));
  entries.erase(entries.begin(), entries.end() - above);
  entries.insert(entries.end(), rest.begin(), rest.begin() + std::min<int>(std::ssize(rest), count - above));
  return NumberedFrom(position - above, std::move(entries));
}

void Board::DropSeasonsBefore(Database& database, int season) {
  for (const Statistic& statistic : kStatistics) {
    if (!statistic.hasSeasons) continue;
    database.Run("DELETE FROM statistics WHERE statistic = ? AND season < ?", statistic.id, season);
    database.Run("DELETE FROM rank_counts WHERE statistic = ? AND season < ?", statistic.id, season);
  }
}

}  // namespace clank::server
