#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace clank::server {

/// Copies what has been committed to an SQLite file's write-ahead log back into the file, on a thread and a
/// connection of its own, so that a writer does not wait for the disk to do it. It never waits for a writer, nor
/// holds one up; a writer whose connection leaves it to this does it itself only once the log has grown far past
/// what this copies at a time, so the log stays bounded.
class Checkpoints {
 public:
  /// Log pages past which a writer copies them itself.
  static constexpr int kMostLogPages = 16'000;

  explicit Checkpoints(std::string path, std::chrono::milliseconds interval = std::chrono::milliseconds(50));

 private:
  void Keep(const std::stop_token& stop) const;

  std::string m_Path;
  std::chrono::milliseconds m_Interval;
  std::jthread m_Thread;
};

}  // namespace clank::server
