#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clank {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it into place, so that the file is either old or new whatever happens.
/// Only its owner may read it. A failure is logged as a warning and gives false.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace clank
