#pragma once

#include "server/storage/Accounts.h"

namespace clank::server {

/// The numbers are stored.
enum class EShelf {
  /// Written by the player's game as it likes.
  CloudSave,
  /// Read by games, and written by server functions.
  ReadOnly,
  /// The server's own notes, which never leave it.
  Internal
};

/// One player's texts by key.
class Shelf {
 public:
  struct Usage {
    std::size_t keys = 0;
    std::size_t characters = 0;
  };

  Shelf(Database& database, PlayerId player, EShelf shelf)
      : m_Database(database), m_Player(std::move(player)), m_Shelf(shelf) {}

  std::optional<std::string> Get(std::string_view key) const;
  /// Nothing for a value that is not a number, too.
  std::optional<std::int64_t> GetNumber(std::string_view key) const;
  /// Those of the keys that have a value. No keys means all.
  protocol::TextMap GetMany(const protocol::TextList& keys) const;
  Usage Measure() const;

  void Set(std::string_view key, std::string_view value) const;
  void SetNumber(std::string_view key, std::int64_t value) const { Set(key, std::to_string(value)); }
  void Remove(std::string_view key) const;

  /// Every player who has a value under this key. It reads the whole table.
  static std::vector<PlayerId> PlayersWith(Database& database, EShelf shelf, std::string_view key);

 private:
  Database& m_Database;
  PlayerId m_Player;
  EShelf m_Shelf;
};

}  // namespace clank::server
