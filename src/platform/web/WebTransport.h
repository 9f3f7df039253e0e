#pragma once

#include <stop_token>
#include <string>

#include "protocol/wire/Batch.h"

namespace clank {

/// The way to one server. It is used and destroyed on one thread, which need not be the one that made it. Its calls
/// wait for their outcome, but give up after a time or when `stop` is requested.
class WebTransport {
 public:
  virtual ~WebTransport() = default;

  /// Takes an encoded Batch. A server that is not there is a Reply with an Error.
  virtual protocol::Reply Post(const std::string& batch, std::stop_token stop) = 0;
  virtual bool IsReachable(std::stop_token stop) = 0;
};

}  // namespace clank
