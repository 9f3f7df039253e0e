#include "server/storage/Checkpoints.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <condition_variable>
#include <mutex>

namespace clank::server {

Checkpoints::Checkpoints(std::string path, std::chrono::milliseconds interval)
    : m_Path(std::move(path)), m_Interval(interval), m_Thread([this](const std::stop_token& stop) { Keep(stop); }) {}

void Checkpoints::Keep(const std::stop_token& stop) const {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(m_Path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    spdlog::warn("Cannot open {} for its checkpoints, which its writers now make themselves", m_Path);
    sqlite3_close(database);
    return;
  }
  std::mutex mutex;
  std::condition_variable_any stopped;
  std::unique_lock lock(mutex);
  bool isFailing = false;
  const std::string log = m_Path + "-wal";
  struct stat checked {};
  while (!stopped.wait_for(lock, stop, m_Interval, [&] { return stop.stop_requested(); })) {
    // A log that nobody has written to since it was last copied whole has nothing new to copy.
    struct stat now {};
    if (stat(log.c_str(), &now) != 0 ||
        (now.st_size == checked.st_size && now.st_mtim.tv_sec == checked.st_mtim.tv_sec &&
         now.st_mtim.tv_nsec == checked.st_mtim.tv_nsec)) {
      continue;
    }
    // Only what no reader still needs is copied; the rest waits for the next time.
    int frames = 0;
    int copied = 0;
    const int result = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    if (result == SQLITE_OK && frames == copied) checked = now;
    if (result != SQLITE_OK && result != SQLITE_BUSY && !std::exchange(isFailing, true)) {
      spdlog::warn("A checkpoint of {} failed: {}", m_Path, sqlite3_errmsg(database));
    }
    if (result == SQLITE_OK) isFailing = false;
  }
  sqlite3_close(database);
}

}  // namespace clank::server
