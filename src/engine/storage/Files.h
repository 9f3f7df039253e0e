#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clank {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it into place, so that the file is either old or new whatever happens.
/// Only its owner may read it. A failure is logged as a warning and gives false, with errno saying why.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

/// A new, empty directory that is deleted with all in it when this object ends.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& Path() const { return m_Path; }

 private:
  std::string m_Path;
};

}  // namespace clank
