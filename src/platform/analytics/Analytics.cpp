/*
 * Appends each event as one JSON line with its name first, after moving a file that has grown full
 * out of the way.
 */
#include "platform/analytics/Analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/DataDirectory.h"

namespace clank {

void Analytics::CustomEvent(std::string_view name, std::initializer_list<Entry> entries) {
  constexpr std::uintmax_t kFullSize = 1 << 20;

  nlohmann::ordered_json event{{"event", name}};
  for (const Entry& entry : entries) {
    std::visit([&](auto value) { event[std::string(entry.first)] = value; }, entry.second);
  }

  const std::string path = DataDirectory::PathOf(kFileName);
  std::error_code failure;
  // The failure check matters because file_size returns the largest possible value on error, such
  // as when there is no file yet.
  if (std::filesystem::file_size(path, failure) >= kFullSize && !failure)
    std::filesystem::rename(path, path + ".old", failure);
  std::ofstream(path, std::ios::app) << event << '\n';
}

}  // namespace clank
