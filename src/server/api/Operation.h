#pragma once

#include "server/api/Context.h"

namespace clank::server {

/// One thing that a game can ask for.
struct Operation {
  std::string_view name;
  EAccess access;
  bool needsTicket;
  /// From the request, as the batch held it, to the result. Throws a Refusal or a DecodeError.
  std::function<protocol::Tree(Context& context, const protocol::Tree& request)> run;
};

using Operations = std::vector<Operation>;

/// The operation that `handler(context, request)` answers.
template <class Request, class Handler>
Operation Answering(EAccess access, Handler handler) {
  using Result = typename Request::Result;
  constexpr bool kIsLogin = requires(Result result) {
    result.SessionTicket;
  };
  return {Request::kOperation, access, !kIsLogin, [handler](Context& context, const protocol::Tree& request) {
            return protocol::EncodeTree<Result>(handler(context, protocol::Decode<Request>(request)));
          }};
}

template <class Request, class Result>
Operation Answering(EAccess access, Result (*handler)(Context&, const Request&)) {
  return Answering<Request>(access, std::function(handler));
}

/// The rows of every topic's table, in one.
template <class Row>
std::vector<Row> Joined(std::initializer_list<std::vector<Row>> topics) {
  std::vector<Row> all;
  for (const std::vector<Row>& topic : topics) all.insert(all.end(), topic.begin(), topic.end());
  return all;
}

Operations SignInOperations();
Operations AccountOperations();
Operations DataOperations();
Operations LeaderboardOperations();
Operations FunctionOperations();
Operations FriendOperations();
Operations SharedGroupOperations();
Operations GuildOperations();

/// All of the above.
const Operations& AllOperations();

}  // namespace clank::server
