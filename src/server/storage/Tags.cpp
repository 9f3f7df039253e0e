/*
 * Keeps a player's tags as rows numbered by arrival, which gives the order for reading them back.
 */
#include "server/storage/Tags.h"

namespace clank::server {

protocol::TextList Tags::Names() const {
  return m_Database.Values<std::string>("SELECT name FROM tags WHERE player = ? ORDER BY arrival", m_Player);
}

void Tags::Add(std::string_view name) const {
  // The first tag gets 1, as the maximum over no rows is null. A tag already there keeps its
  // number.
  m_Database.Run(
      "INSERT INTO tags VALUES (?, ?, (SELECT COALESCE(MAX(arrival), 0) + 1 FROM tags WHERE player = ?))"
      " ON CONFLICT DO NOTHING",
      m_Player, name, m_Player);
}

void Tags::Remove(std::string_view name) const {
  m_Database.Run("DELETE FROM tags WHERE player = ? AND name = ?", m_Player, name);
}

}  // namespace clank::server
