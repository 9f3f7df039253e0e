/*
 * Finds content files by a relative path in an ordered list of root folders, where the first root
 * that has the file wins. Reading and parsing both start from that search, so an overlaid folder
 * affects them alike. Errors show the path below content/, not the place on disk.
 */
#include "engine/storage/Content.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/storage/Files.h"

namespace clank {
namespace {

namespace fs = std::filesystem;

// The list is made on first use, from the folder of the running program. With a source-content
// folder beside it, that and generated are searched; otherwise the one folder at the configured
// relative path is.
std::vector<fs::path>& Roots() {
  static std::vector<fs::path> roots = [] {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const bool isBuildTree = fs::exists(programs / "source-content");
    return isBuildTree ? std::vector{programs / "source-content", programs / "generated"}
                       : std::vector{(programs / CLANKFRAY_CONTENT_FROM_BINDIR).lexically_normal()};
  }();
  return roots;
}

std::optional<fs::path> Search(std::string_view path) {
  for (const fs::path& root : Roots()) {
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ignored;
    if (fs::is_regular_file(root / path, ignored)) return root / path;
  }
  return std::nullopt;
}

std::string ShownName(std::string_view path) {
  return fmt::format("content/{}", path);
}

}  // namespace

bool Content::Exists(std::string_view path) {
  return Search(path).has_value();
}

std::string Content::Locate(std::string_view path) {
  if (const auto found = Search(path)) return *found;
  throw ContentError(ShownName(path) + ": the file is missing");
}

std::string Content::ReadText(std::string_view path) {
  if (auto text = ReadFile(Locate(path))) return std::move(*text);
  throw ContentError(ShownName(path) + ": the file cannot be read");
}

ContentValue Content::Load(std::string_view path) {
  return ContentValue::Parse(ReadText(path), ShownName(path));
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  // The set sorts the paths and keeps one of each, so a file present in two roots is listed once.
  std::set<std::string> paths;
  for (const fs::path& root : Roots()) {
    std::error_code noSuchFolder;
    // A root without this folder gives an empty iteration, and the next root is tried.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, noSuchFolder)) {
      // Relative to the root, so the result can be passed straight to Load or ReadText.
      const std::string path = entry.path().lexically_relative(root);
      if (entry.is_regular_file() && path.ends_with(extension)) paths.insert(path);
    }
  }
  return {paths.begin(), paths.end()};
}

void Content::Overlay(std::string directory) {
  // After overlaying A and then B, the search goes B, A and then the usual roots.
  Roots().emplace(Roots().begin(), std::move(directory));
}

}  // namespace clank
