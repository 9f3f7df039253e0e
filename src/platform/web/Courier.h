#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/web/WebApi.h"
#include "platform/web/WebTransport.h"

namespace clank {

/// Takes errands to the server, one batch at a time, and brings back one answer for each, in order.
class Courier {
 public:
  struct Errand {
    /// An errand without a call is a probe, whose answer is a failure or an empty result.
    std::optional<protocol::Call> call;
    bool isLogin = false;
    /// Empty probes the server.
    std::string probeAddress;
  };

  Courier(std::unique_ptr<WebTransport> transport, EWebPace pace);
  /// Waits a few seconds for the errands that are left.
  ~Courier();

  void Add(Errand errand);
  /// The answers that have come since the last time.
  protocol::Answers TakeAnswers();

 private:
  void Work(const std::stop_token& stop);
  std::vector<Errand> TakeBatch();
  void Run(std::vector<Errand> errands, const std::stop_token& stop);
  protocol::Answer Probe(const std::string& address, const std::stop_token& stop);
  protocol::Answers Post(std::vector<Errand> errands, const std::stop_token& stop);

  // Only the thread that runs the errands touches these.
  std::unique_ptr<WebTransport> m_Transport;
  std::string m_Ticket;

  std::mutex m_Mutex;
  std::condition_variable_any m_Changed;
  std::deque<Errand> m_Waiting;
  protocol::Answers m_Answers;
  std::size_t m_Unanswered = 0;

  std::jthread m_Thread;
};

}  // namespace clank
