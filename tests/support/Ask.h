#pragma once

#include "platform/web/WebApi.h"
#include "support/Frames.h"

namespace clank::test {

/// Sends a request in lock step, and runs the frame that answers it. A failure gives an empty result.
template <class Request>
typename Request::Result Ask(Request request) {
  typename Request::Result answer;
  WebApi::Send(std::move(request), [&answer](const auto& result) { answer = result; });
  RunFrames(1);
  return answer;
}

}  // namespace clank::test
