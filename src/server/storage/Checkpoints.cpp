#include "server/storage/Checkpoints.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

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
  while (!stopped.wait_for(lock, stop, m_Interval, [&] { return stop.stop_requested(); })) {
    // Only what no reader still needs is copied; the rest waits for the next time.
    const int result = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY && !std::exchange(isFailing, true)) {
      spdlog::warn("A checkpoint of {} failed: {}", m_Path, sqlite3_errmsg(database));
    }
    if (result == SQLITE_OK) isFailing = false;
  }
  sqlite3_close(database);
}

}  // namespace clank::server
