/*
 * Describes the call that fetches news: a request that lists no fields, and a result whose items
 * hand their title, body and time to Fields under fixed key names.
 */
#pragma once

#include "protocol/wire/Fields.h"

namespace clank::protocol {

struct NewsItem {
  std::string Title;
  std::string Body;
  UtcTime Timestamp = 0;

  void List(Fields& field) {
    field("Title", Title);
    field("Body", Body);
    field("Timestamp", Timestamp);
  }
};

struct GetTitleNewsResult {
  /// Newest first.
  std::vector<NewsItem> News;

  void List(Fields& field) { field("News", News); }
};

struct GetTitleNews {
  static constexpr const char* kOperation = "GetTitleNews";
  using Result = GetTitleNewsResult;

  void List(Fields& /*field*/) {}
};

}  // namespace clank::protocol
