#pragma once

#include "protocol/wire/Batch.h"

namespace clank::test {

/// A connection to a loopback port that speaks just enough HTTP, and can be made to speak it badly.
class Socket {
 public:
  /// All of 127.0.0.0/8 is loopback, so a test can be several clients with addresses of their own.
  static constexpr const char* kLoopback = "127.0.0.1";

  explicit Socket(int port, const char* from = kLoopback);
  ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  void Write(std::string_view bytes) const;
  /// Waits for the next reply. Its status is 0 when the connection ends instead.
  protocol::Reply Read();
  protocol::Reply Post(const std::string& batch);

  /// What Post writes.
  static std::string PostOf(const std::string& batch);

 private:
  bool ReadMore();

  int m_Descriptor;
  std::string m_Received;
};

}  // namespace clank::test
