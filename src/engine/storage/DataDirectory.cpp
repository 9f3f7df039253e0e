/*
 * Keeps the process's one open data directory: its absolute path and the descriptor of a locked
 * file in it, both held in file-level variables. Open has to succeed first, since reading,
 * writing, deleting and setting aside all turn a plain name into a full path through Path, which
 * throws until then. Writes go through ReplaceFile, and the errno it leaves tells whether a lack
 * of space is to be counted.
 */
#include "engine/storage/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace clank {
namespace {

namespace fs = std::filesystem;

std::string openPath;
int lockDescriptor = -1;
std::atomic<int> failuresForWantOfSpace = 0;

}  // namespace

std::string DataDirectory::Default(std::string_view application) {
  const char* const dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over in favour of HOME.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
  const char* const home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share" / application;
}

void DataDirectory::Open(const std::string& path) {
  // The old lock goes first, because a second descriptor for the same file would conflict with it
  // even within one process. If a later step fails, no path is open.
  if (lockDescriptor >= 0) close(std::exchange(lockDescriptor, -1));
  openPath.clear();

  std::error_code reportedByOpen;
  // A failure here is left to show up in the open below, whose errno goes into the message.
  fs::create_directories(path, reportedByOpen);
  // The system drops the lock with the process, so a crash leaves none behind.
  lockDescriptor = open((fs::path(path) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockDescriptor < 0 || flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(
        errno == EWOULDBLOCK
            ? fmt::format("Another copy of the game is using {}. Close it, or choose another --data-dir.", path)
            : fmt::format("The data directory {} cannot be used: {}", path, std::strerror(errno)));
  }
  openPath = fs::absolute(path);
}

const std::string& DataDirectory::Path() {
  if (openPath.empty()) throw std::logic_error("No data directory is open");
  return openPath;
}

std::string DataDirectory::PathOf(std::string_view name) {
  return fs::path(Path()) / name;
}

bool DataDirectory::Exists(std::string_view name) {
  return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DataDirectory::Read(std::string_view name) {
  return ReadFile(PathOf(name));
}

bool DataDirectory::Write(std::string_view name, std::string_view bytes) {
  if (ReplaceFile(PathOf(name), bytes)) return true;
  if (errno == ENOSPC || errno == EDQUOT) ReportWantOfSpace();
  return false;
}

int DataDirectory::FailuresForWantOfSpace() {
  return failuresForWantOfSpace;
}

void DataDirectory::ReportWantOfSpace() {
  ++failuresForWantOfSpace;
}

void DataDirectory::Remove(std::string_view name) {
  std::error_code failure;
  fs::remove(PathOf(name), failure);
  if (failure) Log::Warning("Could not delete {}: {}", PathOf(name), failure.message());
}

void DataDirectory::SetAside(std::string_view name) {
  std::string aside = fmt::format("{}.unreadable", name);
  // Renaming replaces an existing target, so a free name is sought first: the third damaged a.json
  // becomes a.json.unreadable3.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable{}", name, number);

  std::error_code failure;
  fs::rename(PathOf(name), PathOf(aside), failure);
  if (failure) {
    Log::Warning("{} is unreadable and could not be set aside: {}", PathOf(name), failure.message());
  } else {
    Log::Warning("{} is unreadable and was kept as {}", PathOf(name), aside);
  }
}

}  // namespace clank
