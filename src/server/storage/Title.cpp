/*
 * Holds what is the same for every player: named switches in title_data and numbered items in
 * news. Reading the switches starts from the defaults built in here and lays the stored rows over
 * them. Both tables are read anew on each call, so a change shows at the next read.
 */
#include "server/storage/Title.h"

#include "protocol/api/PlayerData.h"

namespace clank::server {
namespace {

constexpr int kNewsShown = 10;

}  // namespace

protocol::TextMap Title::Data() const {
  protocol::TextMap data = {
      {"GameVersion", "0"},
      {"GameVersionAndroid", "0"},
      {"UnlockUGLevel", "12"},
      {"m_CanPromptRatingScreen", "0"},
      {"m_CanPromptEmailSubscribeScreen", "0"},
      {"m_NewbieIndicatorLevelMax", "6"},
      {"UGVendorRarityStar", ""},
      {"TitleRegistry", protocol::kTitleRegistryId},
      {"HouseTitleChallenges", "4"},
  };
  for (auto& [key, value] : m_Database.Rows<std::string, std::string>("SELECT name, value FROM title_data")) {
    // A stored value replaces the default of the same name, and a name without a default is added.
    data[key] = std::move(value);
  }
  return data;
}

void Title::Set(std::string_view key, std::string_view value) const {
  m_Database.Run("INSERT INTO title_data VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value", key,
                 value);
}

std::vector<Title::NumberedNews> Title::News() const {
  std::vector<NumberedNews> news;
  // Items posted at the same time are ordered by number, the higher first, so the order stays
  // fixed.
  for (const auto& [number, title, body, posted] : m_Database.Rows<int, std::string, std::string, protocol::UtcTime>(
           "SELECT number, title, body, posted FROM news ORDER BY posted DESC, number DESC LIMIT ?", kNewsShown)) {
    news.push_back({number, {title, body, posted}});
  }
  return news;
}

void Title::AddNews(const protocol::NewsItem& item) const {
  // The number is one above the highest present, starting at 1. With 1, 2 and 3 stored the next is
  // 4, but once 3 is removed the next is 3 again, so a number does not identify an item for good.
  m_Database.Run("INSERT INTO news VALUES ((SELECT COALESCE(MAX(number), 0) + 1 FROM news), ?, ?, ?)", item.Title,
                 item.Body, item.Timestamp);
}

bool Title::RemoveNews(int number) const {
  if (!m_Database.Find<int>("SELECT 1 FROM news WHERE number = ?", number)) return false;
  m_Database.Run("DELETE FROM news WHERE number = ?", number);
  return true;
}

}  // namespace clank::server
