/*
 * Reads and replaces whole files over POSIX descriptors, which OpenFile owns and closes on every
 * way out. It also makes temporary directories that go away with their object.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace clank {
namespace {

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~OpenFile() {
    if (IsOpen()) close(m_Descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return m_Descriptor >= 0; }
  bool Sync() const { return fsync(m_Descriptor) == 0; }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    char block[16384];
    // Zero bytes mean the end of the file. A call that a signal interrupts gives EINTR and is made
    // again.
    while (const ssize_t count = read(m_Descriptor, block, sizeof block)) {
      if (count > 0) bytes.append(block, count);
      if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
      // write may take fewer bytes than asked: if it takes 4 of 10, the other 6 go round again.
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

 private:
  int m_Descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: renaming before the sync could leave the final name on a file whose bytes
  // never reached the disk.
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
    // Logging and unlink may change errno, so it is kept here and put back for
    // DataDirectory::Write to look at.
    const int failure = errno;
    Log::Warning("Could not write {}: {}", path, std::strerror(failure));
    unlink(temporary.c_str());
    errno = failure;
    return false;
  }
  // This makes the rename last through a power cut. Not every file system can, and then the old file is still whole.
  OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  return true;
}

TemporaryDirectory::TemporaryDirectory() : m_Path(std::filesystem::temp_directory_path() / "clankfray-XXXXXX") {
  // mkdtemp overwrites the X's in m_Path itself, which then holds the real name.
  if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace clank
