/*
 * Pairs the server's answers with the callbacks that wait for them. SendCall and Probe go through
 * Dispatch, which queues a recipient and hands the errand to the courier; DeliverAnswers, attached
 * to the frame's input phase, gives each finished answer to the oldest recipient. That pairing
 * relies on the courier answering in the order of sending.
 */
#include "platform/web/WebApi.h"

#include <deque>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "platform/settings/Settings.h"
#include "platform/web/Courier.h"

namespace clank {
namespace {

using namespace protocol;
using Recipient = std::function<void(const Answer& answer)>;

class NoTransport final : public WebTransport {
  Reply Post(const std::string& /*batch*/, std::stop_token /*stop*/) override {
    return Reply::Of(Error::Of(EError::ServiceUnavailable, "There is no server"));
  }
  bool IsReachable(std::stop_token /*stop*/) override { return false; }
};

struct Connection {
  Connection(std::unique_ptr<WebTransport> transport, EWebPace pace) : courier(std::move(transport), pace) {}

  Courier courier;
  /// One for each errand that has not been answered, oldest first.
  std::deque<Recipient> recipients;
};

std::shared_ptr<Connection> connection;

void DeliverAnswers() {
  // Holding it lets the answers already taken reach their recipients, and puts off the old
  // courier's final wait until the loop is done.
  const std::shared_ptr<Connection> current = connection;  // A callback may replace it.
  if (!current) return;
  for (const Answer& answer : current->courier.TakeAnswers()) {
    const Recipient recipient = std::move(current->recipients.front());
    // Removed before the call, so that a callback that throws does not stay at the head and get
    // the next answer.
    current->recipients.pop_front();
    try {
      recipient(answer);
    } catch (const std::exception& failure) {
      Log::Error("A server call's callback failed: {}", failure.what());
    }
  }
}

void Dispatch(Courier::Errand errand, Recipient recipient) {
  if (!connection) WebApi::Connect(std::make_unique<NoTransport>(), EWebPace::LockStep);
  connection->recipients.push_back(std::move(recipient));
  connection->courier.Add(std::move(errand));
}

}  // namespace

void WebApi::SendCall(Call call, bool isLogin, ResultReader read, ErrorCallback onError) {
  Dispatch({std::move(call), isLogin}, [read = std::move(read), onError = std::move(onError)](const Answer& answer) {
    std::optional<Error> error = answer.Failure;
    // The result is decoded inside the try but the callback runs outside it, so a DecodeError from
    // the callback is not taken for a bad answer and passed to onError as well.
    Callback succeed;
    try {
      if (!error && !answer.Result) throw DecodeError("It has no result");
      if (!error) succeed = read(*answer.Result);
    } catch (const DecodeError& failure) {
      error = Error::Of(EError::ServiceUnavailable, "The server's answer cannot be read", failure.what());
    }
    if (succeed) succeed();
    if (error && onError) onError(*error);
  });
}

void WebApi::Probe(std::function<void(bool isReachable)> onResult) {
  Dispatch({.probeAddress = Settings::Get("connectionProbe")},
           [onResult = std::move(onResult)](const Answer& answer) { onResult(!answer.Failure); });
}

void WebApi::Connect(std::unique_ptr<WebTransport> transport, EWebPace pace) {
  static bool isAttached = false;
  if (!std::exchange(isAttached, true)) Scene::Attach(FramePhase::Input, DeliverAnswers);
  // Outside a callback, this lets the old courier finish its wait before the new one starts.
  Disconnect();
  connection = std::make_shared<Connection>(std::move(transport), pace);
}

void WebApi::Disconnect() {
  connection.reset();
}

}  // namespace clank
