#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <variant>

namespace clank {

/// The analytics service. Nothing leaves the machine: each event is one line of JSON in the data directory.
class Analytics {
 public:
  using Entry = std::pair<std::string_view, std::variant<int, float>>;

  /// Once it has grown to a megabyte it replaces "<name>.old", and starts again.
  static constexpr std::string_view kFileName = "analytics.jsonl";

  /// An event that cannot be written is dropped.
  static void CustomEvent(std::string_view name, std::initializer_list<Entry> entries);
};

}  // namespace clank
