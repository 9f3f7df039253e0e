#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/realtime/Realtime.h"

namespace clank::test {

/// A relay that this one game talks to. What the game sends comes back in the order sent, stamped with its own seat,
/// as the server would; what the other seat would send, a test puts in with `FromSeat`. Every callback comes from
/// `Service`, which the game calls once a frame.
class ScriptedRelay final : public RelayClient {
 public:
  explicit ScriptedRelay(RelayListener& listener) : m_Listener(listener) {}

  bool Connect(const std::string& gameVersion, const std::string& ticket) override {
    connectedWith = {gameVersion, ticket};
    m_State = ERelayState::ConnectedToMaster;
    Later([this] { m_Listener.OnConnectedToMaster(); });
    return true;
  }
  void Disconnect() override { m_State = ERelayState::Disconnected; }
  void Service() override {
    while (!m_Due.empty()) {
      const std::function<void()> next = std::move(m_Due.front());
      m_Due.pop_front();
      next();
    }
    // Calls for a view that is expected wait for it; the rest of what has no view is dropped.
    // What the handlers send meanwhile comes back in the next frame's turn.
    std::deque<RelayCall> arrived = std::exchange(m_Held, {});
    std::deque<RelayCall> waiting;
    for (RelayCall& call : arrived) {
      if (const auto view = m_Views.find(call.view); view != m_Views.end()) {
        view->second->OnCall(call);
      } else if (m_Expected.contains(call.view)) {
        waiting.push_back(std::move(call));
      }
    }
    waiting.insert(waiting.end(), m_Held.begin(), m_Held.end());
    m_Held = std::move(waiting);
  }
  ERelayState State() const override { return m_State; }
  std::string StateName() const override { return m_State == ERelayState::Joined ? "Joined" : "ConnectedToMaster"; }
  bool IsHost() const override { return m_Seat == 0; }

  bool CreateRoom(const std::string& name, const RelayRoomOptions& options) override {
    roomsCreated.push_back({name, options.invited});
    EnterRoom(0);
    Later([this] {
      m_Listener.OnCreatedRoom();
      m_Listener.OnJoinedRoom();
    });
    return true;
  }
  bool JoinRoom(const std::string& name) override {
    roomsJoined.push_back(name);
    EnterRoom(1);
    Later([this] { m_Listener.OnJoinedRoom(); });
    return true;
  }
  bool LeaveRoom() override {
    const bool wasIn = InRoom();
    m_State = ERelayState::ConnectedToMaster;
    if (wasIn) Later([this] { m_Listener.OnLeftRoom(); });
    return wasIn;
  }
  bool FindFriends(const std::vector<std::string>& ids) override {
    lookups.push_back(ids);
    return true;
  }

  void SendCall(const RelayCall& call, ERelayDelivery delivery) override {
    if (!InRoom()) return;
    RelayCall stamped = call;
    stamped.senderSeat = m_Seat;
    sent.push_back(stamped);
    if (delivery == ERelayDelivery::AllBuffered) buffered.push_back(stamped);
    m_Held.push_back(std::move(stamped));
  }
  void SendStream(const RelayStream& stream) override {
    if (InRoom() && IsHost()) streams.push_back(stream);
  }
  void Attach(const std::string& view, RelayViewHandler& handler) override {
    m_Views[view] = &handler;
    m_Expected.erase(view);
  }
  void Detach(const std::string& view) override { m_Views.erase(view); }
  void Expect(const std::string& view) override {
    expected.push_back(view);
    m_Expected.insert(view);
  }

  // For the test

  /// In a room already, as host (seat 0) or guest (seat 1), without callbacks.
  void EnterRoom(int seat) {
    m_Seat = seat;
    m_State = ERelayState::Joined;
  }
  /// A call from the other seat, or any seat, as the server would stamp it.
  void FromSeat(int seat, std::string view, std::string name, std::vector<std::int32_t> args) {
    m_Held.push_back({.view = std::move(view), .name = std::move(name), .args = std::move(args), .senderSeat = seat});
  }
  void FromOther(std::string view, std::string name, std::vector<std::int32_t> args) {
    FromSeat(1 - m_Seat, std::move(view), std::move(name), std::move(args));
  }
  /// The host's stream, for a guest.
  void StreamToGuest(const RelayStream& stream) {
    Later([this, stream] {
      if (const auto view = m_Views.find(stream.view); view != m_Views.end()) view->second->OnStream(stream);
    });
  }
  void OtherEnters() {
    Later([this] { m_Listener.OnPlayerEnteredRoom("OTHER"); });
  }
  void OtherLeaves() {
    Later([this] { m_Listener.OnPlayerLeftRoom("OTHER"); });
  }
  void LoseConnection() {
    m_State = ERelayState::Disconnected;
    Later([this] { m_Listener.OnDisconnected("cut"); });
  }
  int CountSent(const std::string& name) const {
    int count = 0;
    for (const RelayCall& call : sent) count += call.name == name ? 1 : 0;
    return count;
  }
  void Later(std::function<void()> callback) { m_Due.push_back(std::move(callback)); }

  std::pair<std::string, std::string> connectedWith;
  std::vector<std::pair<std::string, std::string>> roomsCreated;
  std::vector<std::string> roomsJoined;
  std::vector<std::vector<std::string>> lookups;
  std::vector<RelayCall> sent;
  std::vector<RelayCall> buffered;
  std::vector<RelayStream> streams;
  std::vector<std::string> expected;

 private:
  RelayListener& m_Listener;
  ERelayState m_State = ERelayState::Disconnected;
  int m_Seat = -1;
  std::deque<std::function<void()>> m_Due;
  std::deque<RelayCall> m_Held;
  std::map<std::string, RelayViewHandler*> m_Views;
  std::set<std::string> m_Expected;
};

/// A chat that keeps what is sent, and delivers what the test puts in.
class ScriptedChat final : public ChatClient {
 public:
  explicit ScriptedChat(ChatListener& listener) : m_Listener(listener) {}

  /// Of every chat made, as one that is replaced is gone before a test can ask it.
  static inline int s_Disconnections = 0;

  bool Connect(const std::string& appId, const std::string& /*appVersion*/, const std::string& ticket) override {
    connections.push_back({appId, ticket});
    m_State = EChatState::Connected;
    m_Due.push_back([this] { m_Listener.OnConnected(); });
    return true;
  }
  void Disconnect() override {
    ++disconnections;
    ++s_Disconnections;
    m_State = EChatState::Disconnected;
  }
  void Service() override {
    while (!m_Due.empty()) {
      const std::function<void()> next = std::move(m_Due.front());
      m_Due.pop_front();
      next();
    }
  }
  EChatState State() const override { return m_State; }
  bool SendPrivateMessage(const std::string& target, const ChatMessage& message) override {
    if (const auto* text = std::get_if<std::string>(&message)) privateMessages.push_back({target, *text});
    return true;
  }
  bool Subscribe(const std::vector<std::string>& /*channels*/, int /*historyLength*/) override { return true; }
  bool Unsubscribe(const std::vector<std::string>& /*channels*/) override { return true; }
  bool PublishMessage(const std::string& /*channel*/, const ChatMessage& /*message*/) override { return true; }
  bool AddFriends(const std::vector<std::string>& ids) override {
    registered.insert(registered.end(), ids.begin(), ids.end());
    return true;
  }
  bool RemoveFriends(const std::vector<std::string>& /*ids*/) override { return true; }
  bool SetOnlineStatus(int status) override {
    statuses.push_back(status);
    return true;
  }

  /// A private message as the server would deliver it: the sender is what the server vouches for.
  void Receive(const std::string& sender, const std::string& text) {
    m_Due.push_back([this, sender, text] { m_Listener.OnPrivateMessage(sender, text, sender); });
  }

  std::vector<std::pair<std::string, std::string>> connections;
  int disconnections = 0;
  std::vector<std::pair<std::string, std::string>> privateMessages;
  std::vector<std::string> registered;
  std::vector<int> statuses;

 private:
  ChatListener& m_Listener;
  EChatState m_State = EChatState::Disconnected;
  std::deque<std::function<void()>> m_Due;
};

/// Provides both, and keeps the last of each made for the test to look at.
class ScriptedRealtime final : public RealtimeServices {
 public:
  std::unique_ptr<ChatClient> MakeChat(ChatListener& listener) override {
    auto chat = std::make_unique<ScriptedChat>(listener);
    s_Chat = chat.get();
    return chat;
  }
  std::unique_ptr<RelayClient> MakeRelay(RelayListener& listener) override {
    auto relay = std::make_unique<ScriptedRelay>(listener);
    s_Relay = relay.get();
    return relay;
  }

  static void Install() { Realtime::Provide(std::make_unique<ScriptedRealtime>()); }

  static inline ScriptedChat* s_Chat = nullptr;
  static inline ScriptedRelay* s_Relay = nullptr;
};

}  // namespace clank::test
