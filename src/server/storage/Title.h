#pragma once

#include "protocol/api/News.h"
#include "server/storage/Database.h"

namespace clank::server {

/// What the operator tells every game: the switches and the news.
class Title {
 public:
  struct NumberedNews {
    int number;
    protocol::NewsItem item;
  };

  explicit Title(Database& database) : m_Database(database) {}

  /// Every switch there is, with its default where the operator has set nothing.
  protocol::TextMap Data() const;
  void Set(std::string_view key, std::string_view value) const;

  /// The latest few, newest first.
  std::vector<NumberedNews> News() const;
  void AddNews(const protocol::NewsItem& item) const;
  /// False when there is none with that number.
  bool RemoveNews(int number) const;

 private:
  Database& m_Database;
};

}  // namespace clank::server
