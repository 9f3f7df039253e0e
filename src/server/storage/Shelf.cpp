/*
 * Stores one player's texts as rows of player_data, addressed by player, shelf and name. Each call
 * goes to the database and nothing is cached here, so two Shelf objects for the same player and
 * shelf see each other's writes. Set depends on those three columns being unique together, since
 * that conflict is what turns a second insert into an update.
 */
#include "server/storage/Shelf.h"

#include <algorithm>

#include "protocol/rules/Text.h"

namespace clank::server {
namespace {

// Up to here, a query for each key costs less than reading the whole shelf.
constexpr std::size_t kFewKeys = 2;

}  // namespace

std::optional<std::string> Shelf::Get(std::string_view key) const {
  return m_Database.Find<std::string>("SELECT value FROM player_data WHERE player = ? AND shelf = ? AND name = ?",
                                      m_Player, m_Shelf, key);
}

std::optional<std::int64_t> Shelf::GetNumber(std::string_view key) const {
  // A missing row is parsed as an empty text, so it takes the same path as a malformed number.
  return protocol::ParseNumber<std::int64_t>(Get(key).value_or(""));
}

protocol::TextMap Shelf::GetMany(const protocol::TextList& keys) const {
  protocol::TextMap values;
  // An empty list means all, yet its size of 0 would pass the second test and give an empty map,
  // hence the first test. Two keys cost two queries; three cost one query over the shelf, filtered
  // below.
  if (!keys.empty() && keys.size() <= kFewKeys) {
    for (const std::string& key : keys) {
      if (std::optional<std::string> value = Get(key)) values[key] = std::move(*value);
    }
    return values;
  }
  for (auto& [key, value] : m_Database.Rows<std::string, std::string>(
           "SELECT name, value FROM player_data WHERE player = ? AND shelf = ?", m_Player, m_Shelf)) {
    if (keys.empty() || std::ranges::find(keys, key) != keys.end()) values[key] = std::move(value);
  }
  return values;
}

Shelf::Usage Shelf::Measure() const {
  // An aggregate without grouping gives one row even for an empty shelf, which is why front() has
  // something to read. SUM over no rows is null, and COALESCE turns that into 0.
  const auto rows = m_Database.Rows<std::size_t, std::size_t>(
      "SELECT COUNT(*), COALESCE(SUM(LENGTH(value)), 0) FROM player_data WHERE player = ? AND shelf = ?", m_Player,
      m_Shelf);
  const auto [keys, characters] = rows.front();
  return {keys, characters};
}

void Shelf::Set(std::string_view key, std::string_view value) const {
  m_Database.Run(
      "INSERT INTO player_data VALUES (?, ?, ?, ?)"
      " ON CONFLICT (player, shelf, name) DO UPDATE SET value = excluded.value",
      m_Player, m_Shelf, key, value);
}

void Shelf::Remove(std::string_view key) const {
  m_Database.Run("DELETE FROM player_data WHERE player = ? AND shelf = ? AND name = ?", m_Player, m_Shelf, key);
}

std::vector<PlayerId> Shelf::PlayersWith(Database& database, EShelf shelf, std::string_view key) {
  return database.Values<PlayerId>("SELECT player FROM player_data WHERE shelf = ? AND name = ?", shelf, key);
}

}  // namespace clank::server
