#pragma once

#include <memory>

#include "platform/realtime/Chat.h"
#include "platform/realtime/Relay.h"

namespace clank {

/// Makes the clients of the server's chat and relay. The host provides one for the server it plays on; a test may
/// provide its own.
class RealtimeServices {
 public:
  virtual ~RealtimeServices() = default;
  virtual std::unique_ptr<ChatClient> MakeChat(ChatListener& listener) = 0;
  virtual std::unique_ptr<RelayClient> MakeRelay(RelayListener& listener) = 0;
};

namespace Realtime {

void Provide(std::unique_ptr<RealtimeServices> services);
/// Without services, a client that never connects.
std::unique_ptr<ChatClient> MakeChat(ChatListener& listener);
std::unique_ptr<RelayClient> MakeRelay(RelayListener& listener);

}  // namespace Realtime

}  // namespace clank
