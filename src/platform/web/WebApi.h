#pragma once

#include <functional>
#include <memory>
#include <string>

#include "protocol/wire/Batch.h"

namespace clank {

class WebTransport;

enum class EWebPace {
  /// Calls travel on a thread of their own, also while the game is paused, and never hold up a frame.
  Background,
  /// A call is carried out as it is sent and answered in the next frame, so that a run can be repeated exactly.
  LockStep
};

/// The game's client of the server. The requests are in protocol/api:
///
///   WebApi::Send(protocol::GetUserData{.Keys = {"Coins"}}, [](const protocol::UserDataResult& result) {...}, OnError);
///
/// The server carries calls out in the order in which they were sent. Each ends in exactly one of its two callbacks, in
/// the same order, at the start of a later frame. Either may be empty. A failed call is not repeated.
class WebApi {
 public:
  using ErrorCallback = std::function<void(const protocol::Error& error)>;
  template <class Request>
  using ResultCallback = std::function<void(const typename Request::Result& result)>;

  /// A successful login signs every call that is sent after it.
  template <class Request>
  static void Send(Request request, ResultCallback<Request> onSuccess = {}, ErrorCallback onError = {}) {
    using Result = typename Request::Result;
    const auto read = [onSuccess = std::move(onSuccess)](const protocol::Document& document) -> Callback {
      if (!onSuccess) return {};
      return [onSuccess, result = protocol::Decode<Result>(document.json)] { onSuccess(result); };
    };
    constexpr bool kIsLogin = requires(Result result) {
      result.SessionTicket;
    };
    SendCall(protocol::Call::Of(std::move(request)), kIsLogin, read, std::move(onError));
  }

  /// Finds out whether the "connectionProbe" address, or else the server, answers with at least one byte.
  static void Probe(std::function<void(bool isReachable)> onResult);

  // For hosts.

  /// Ends the connection there was. Without one, every call fails.
  static void Connect(std::unique_ptr<WebTransport> transport, EWebPace pace);
  /// Gives what has been sent a few seconds to arrive, and drops the callbacks.
  static void Disconnect();

 private:
  using Callback = std::function<void()>;
  /// Throws a DecodeError.
  using ResultReader = std::function<Callback(const protocol::Document& result)>;

  static void SendCall(protocol::Call call, bool isLogin, ResultReader read, ErrorCallback onError);
};

}  // namespace clank
