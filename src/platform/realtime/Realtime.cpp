/*
 * Hands out chat and relay clients, made by the services given to Provide or, when there are none,
 * offline ones that refuse to work. The choice is made at each MakeChat or MakeRelay call. A
 * client made before Provide therefore stays offline, and its owner has to ask for another. The
 * caller owns the client it gets.
 */
#include "platform/realtime/Realtime.h"

namespace clank {
namespace {

// Without a server to talk to, nothing connects and nothing is sent.
class OfflineChat final : public ChatClient {
 public:
  bool Connect(const std::string& /*appId*/, const std::string& /*appVersion*/,
               const std::string& /*ticket*/) override {
    return false;
  }
  void Disconnect() override {}
  void Service() override {}
  // IsConnected in the base class is derived from this, so it gives false as well.
  EChatState State() const override { return EChatState::Disconnected; }
  bool SendPrivateMessage(const std::string& /*target*/, const ChatMessage& /*message*/) override { return false; }
  bool Subscribe(const std::vector<std::string>& /*channels*/, int /*historyLength*/) override { return false; }
  bool Unsubscribe(const std::vector<std::string>& /*channels*/) override { return false; }
  bool PublishMessage(const std::string& /*channel*/, const ChatMessage& /*message*/) override { return false; }
  bool AddFriends(const std::vector<std::string>& /*ids*/) override { return false; }
  bool RemoveFriends(const std::vector<std::string>& /*ids*/) override { return false; }
  bool SetOnlineStatus(int /*status*/) override { return false; }
};

// It is given no listener, so no callback ever follows: a caller learns from the false of Connect
// that it should not wait for one.
class OfflineRelay final : public RelayClient {
 public:
  bool Connect(const std::string& /*gameVersion*/, const std::string& /*ticket*/) override { return false; }
  void Disconnect() override {}
  void Service() override {}
  ERelayState State() const override { return ERelayState::Disconnected; }
  std::string StateName() const override { return "Disconnected"; }
  bool IsHost() const override { return false; }
  bool CreateRoom(const std::string& /*name*/, const RelayRoomOptions& /*options*/) override { return false; }
  bool JoinRoom(const std::string& /*name*/) override { return false; }
  bool LeaveRoom() override { return false; }
  bool FindFriends(const std::vector<std::string>& /*ids*/) override { return false; }
  // The call is dropped, and does not come back to the sender's own handler as it would through a
  // server.
  void SendCall(const RelayCall& /*call*/, ERelayDelivery /*delivery*/) override {}
  void SendStream(const RelayStream& /*stream*/) override {}
  void Attach(const std::string& /*view*/, RelayViewHandler& /*handler*/) override {}
  void Detach(const std::string& /*view*/) override {}
  void Expect(const std::string& /*view*/) override {}
};

// Created at first use, so Provide works even when called while other static objects are still
// being set up.
std::unique_ptr<RealtimeServices>& Provided() {
  static std::unique_ptr<RealtimeServices> services;
  return services;
}

}  // namespace

// Takes ownership and destroys the services set before. Null brings the offline clients back for
// later calls.
void Realtime::Provide(std::unique_ptr<RealtimeServices> services) {
  Provided() = std::move(services);
}

std::unique_ptr<ChatClient> Realtime::MakeChat(ChatListener& listener) {
  if (!Provided()) return std::make_unique<OfflineChat>();
  return Provided()->MakeChat(listener);
}

std::unique_ptr<RelayClient> Realtime::MakeRelay(RelayListener& listener) {
  if (!Provided()) return std::make_unique<OfflineRelay>();
  return Provided()->MakeRelay(listener);
}

}  // namespace clank
