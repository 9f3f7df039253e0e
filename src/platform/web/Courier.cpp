/*
 * Turns each errand into exactly one answer, in order. In the background a worker thread loops
 * over TakeBatch and Run; in lock step Add calls Run itself. The mutex guards the queue, the
 * answers and the count of the unanswered, but is not held while the transport works. Failed posts
 * and probes become answers too, so that answers can be matched to errands by position.
 */
#include "platform/web/Courier.h"

#include <utility>

#include "platform/web/HttpTransport.h"
#include "protocol/api/SignIn.h"

namespace clank {
namespace {

using namespace protocol;

constexpr auto kLongestFlush = std::chrono::seconds(5);
// Leaves room for the envelope.
constexpr std::size_t kBatchBytes = kMaxBatchBytes / 2;

Answers AllFailed(std::size_t count, const Error& error) {
  return Answers(count, Answer{.Failure = error});
}

// Throws a DecodeError.
Answers ReadAnswers(const Reply& reply, std::size_t count) {
  if (reply.status != kHttpOk) {
    // A proxy's own error page must not pass for one of ours, least of all for "no account".
    const auto error = Decode<Error>(reply.body);
    if (error.HttpCode != reply.status) throw DecodeError("Not an error of ours");
    return AllFailed(count, error);
  }
  auto answers = Decode<Answers>(reply.body);
  // Answers are matched to calls by position, so a missing one would shift all that follow it.
  if (answers.size() != count) throw DecodeError("The answers do not match the calls");
  return answers;
}

}  // namespace

Courier::Courier(std::unique_ptr<WebTransport> transport, EWebPace pace) : m_Transport(std::move(transport)) {
  if (pace == EWebPace::Background) m_Thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

// After the wait the members go in reverse order: m_Thread first, which requests a stop and joins
// while everything that Work uses still exists.
Courier::~Courier() {
  std::unique_lock lock(m_Mutex);
  m_Changed.wait_for(lock, kLongestFlush, [this] { return m_Unanswered == 0; });
}

void Courier::Add(Errand errand) {
  std::unique_lock lock(m_Mutex);
  ++m_Unanswered;
  if (m_Thread.joinable()) {
    m_Waiting.push_back(std::move(errand));
    m_Changed.notify_all();
  } else {
    // Run locks the mutex itself, and it is not recursive.
    lock.unlock();
    Run({std::move(errand)}, {});
  }
}

Answers Courier::TakeAnswers() {
  const std::lock_guard lock(m_Mutex);
  return std::exchange(m_Answers, {});
}

void Courier::Work(const std::stop_token& stop) {
  std::unique_lock lock(m_Mutex);
  // A stop ends the loop even when errands are waiting; those are dropped.
  while (m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); }) && !stop.stop_requested()) {
    std::vector<Errand> batch = TakeBatch();
    lock.unlock();
    Run(std::move(batch), stop);
    lock.lock();
  }
  lock.unlock();
  // The transport has to be destroyed on the thread that used it, which the destructor's thread is
  // not.
  m_Transport.reset();
}

// A probe goes alone, and a login ends its batch because the calls after it need its ticket.
std::vector<Courier::Errand> Courier::TakeBatch() {
  const auto sizeOf = [](const Errand& errand) { return errand.call ? errand.call->Request.json.size() : 0; };
  std::vector<Errand> batch;
  std::size_t bytes = 0;
  // The first errand is taken whatever its size, or one above kBatchBytes would never leave. With
  // calls A and B, a login and a call C waiting, and room for all, the batches are {A, B, login}
  // and {C}.
  do {
    bytes += sizeOf(m_Waiting.front());
    batch.push_back(std::move(m_Waiting.front()));
    m_Waiting.pop_front();
  } while (batch.back().call && !batch.back().isLogin && batch.size() < kMaxBatchCalls && !m_Waiting.empty() &&
           m_Waiting.front().call && bytes + sizeOf(m_Waiting.front()) <= kBatchBytes);
  return batch;
}

void Courier::Run(std::vector<Errand> errands, const std::stop_token& stop) {
  Answers answers =
      errands.front().call ? Post(std::move(errands), stop) : Answers{Probe(errands.front().probeAddress, stop)};

  const std::lock_guard lock(m_Mutex);
  m_Unanswered -= answers.size();
  for (Answer& answer : answers) m_Answers.push_back(std::move(answer));
  m_Changed.notify_all();
}

Answer Courier::Probe(const std::string& address, const std::stop_token& stop) {
  if (address.empty() ? m_Transport->IsReachable(stop) : AnswersWithContent(address, stop)) return {Document{}};
  return {.Failure = Error::Of(EError::ServiceUnavailable, "The probe got no answer")};
}

Answers Courier::Post(std::vector<Errand> errands, const std::stop_token& stop) {
  Batch batch{.Ticket = m_Ticket};
  for (Errand& errand : errands) batch.Calls.push_back(std::move(*errand.call));
  const Reply reply = m_Transport->Post(Encode(std::move(batch)), stop);
  try {
    Answers answers = ReadAnswers(reply, errands.size());
    const std::optional<Document>& last = answers.back().Result;
    // A failed login has no result and leaves the earlier ticket in use.
    if (errands.back().isLogin && last) m_Ticket = Decode<LoginResult>(last->json).SessionTicket;
    return answers;
  } catch (const DecodeError&) {
    return AllFailed(errands.size(), Error::Of(EError::ServiceUnavailable, "The server's answer cannot be read",
                                               "HTTP " + std::to_string(reply.status)));
  }
}

}  // namespace clank
