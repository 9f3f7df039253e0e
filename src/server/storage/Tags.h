#pragma once

#include "server/storage/Accounts.h"

namespace clank::server {

/// One player's tags.
class Tags {
 public:
  /// What stands before a tag's name when a game is told of it.
  static constexpr std::string_view kPrefix = "title.clankfray.";

  Tags(Database& database, PlayerId player) : m_Database(database), m_Player(std::move(player)) {}

  /// Oldest first.
  protocol::TextList Names() const;
  /// Adding one that the player has changes nothing.
  void Add(std::string_view name) const;
  void Remove(std::string_view name) const;

 private:
  Database& m_Database;
  PlayerId m_Player;
};

}  // namespace clank::server
