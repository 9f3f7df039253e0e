#pragma once

#include <functional>

#include "protocol/api/Functions.h"
#include "protocol/wire/Batch.h"

namespace clank::test {

/// Takes an encoded batch to a server.
using Line = std::function<protocol::Reply(const std::string& batch)>;

/// Over a connection of its own to a loopback port, from a loopback address.
Line LineTo(int port, const char* from = "127.0.0.1");

/// Somebody who talks to a server without a game. All but Try throw when the call fails.
struct Player {
  /// Logs in with a device id, and creates the account if need be.
  static Player LogIn(Line line, const std::string& deviceId);

  protocol::Answer Try(const protocol::Call& call) const;

  template <class Request>
  typename Request::Result Ask(Request request) const {
    return protocol::Decode<typename Request::Result>(ResultOf(protocol::Call::Of(std::move(request))));
  }

  protocol::ExecuteCloudScriptResult Run(const std::string& function, const protocol::ValueMap& arguments = {}) const;
  /// One of the player's own read-only values, or "absent".
  std::string Record(const std::string& key) const;
  std::string ResultOf(const protocol::Call& call) const;

  Line line;
  std::string id;
  std::string ticket;
};

}  // namespace clank::test
