/*
 * Keeps one player's side of friendships as rows of the friends table, bound to the player given
 * at construction. Set and Remove touch that side alone, so a change to a pair takes a call for
 * each player, as EndPair shows.
 */
#include "server/storage/Friends.h"

namespace clank::server {

std::vector<FriendEntry> Friends::Entries() const {
  std::vector<FriendEntry> entries;
  // Names come from the join with players, so they are the ones in use at the time of the call.
  for (auto& [friendId, tag, name] :
       m_Database.Rows<std::string, std::string, std::string>("SELECT friend, tag, name FROM friends JOIN players ON "
                                                              "players.id = friend WHERE player = ? ORDER BY arrival",
                                                              m_Player)) {
    entries.push_back({std::move(friendId), std::move(tag), std::move(name)});
  }
  return entries;
}

std::string Friends::TagFor(const PlayerId& other) const {
  return m_Database.Find<std::string>("SELECT tag FROM friends WHERE player = ? AND friend = ?", m_Player, other)
      .value_or("");
}

void Friends::Set(const PlayerId& other, std::string_view tag) const {
  // The subquery numbers a new row one past the player's highest arrival: 1 for the first, 5 after
  // 4. A conflict changes the tag alone, which keeps the row's place.
  m_Database.Run(
      "INSERT INTO friends VALUES (?, ?, ?, (SELECT COALESCE(MAX(arrival), 0) + 1 FROM friends WHERE player = ?))"
      " ON CONFLICT (player, friend) DO UPDATE SET tag = excluded.tag",
      m_Player, other, tag, m_Player);
}

void Friends::Remove(const PlayerId& other) const {
  m_Database.Run("DELETE FROM friends WHERE player = ? AND friend = ?", m_Player, other);
}

bool Friends::AreConfirmed(Database& database, const PlayerId& one, const PlayerId& other) {
  // Each direction is a row of its own, so a confirmed pair counts 2 and a one-sided confirmation
  // 1.
  return database.Find<long long>(
                     "SELECT COUNT(*) FROM friends WHERE player IN (?, ?) AND friend IN (?, ?) AND tag = ?", one, other,
                     one, other, FriendTag::kConfirmed)
                 .value_or(0) == 2 &&
         one != other;
}

void Friends::EndPair(Database& database, const PlayerId& one, const PlayerId& other) {
  Friends(database, one).Remove(other);
  Friends(database, other).Remove(one);
}

}  // namespace clank::server
