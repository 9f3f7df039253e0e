/*
 * Turns realtime socket frames into calls on a chat or relay listener, and the game's requests
 * into frames. The socket writes what it hears into an Inbox, and the client's Service takes the
 * batch and acts on it, so the listener is called from Service or from a request such as
 * Disconnect, never from the socket's own calls. A Line pairs a socket with its Inbox and counts
 * the openings. Each client keeps a state that decides which requests are sent. Connect comes
 * first, and Service must then be called regularly, or nothing that arrives takes effect.
 */
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "platform/realtime/Realtime.h"
#include "platform/realtime/Socket.h"
#include "protocol/realtime/Frames.h"

namespace clank {
namespace {

using protocol::RealtimeFrame;

// What a socket told, kept for the main thread.
class Inbox final : public RealtimeSocketListener {
 public:
  // The text is the frame for Frame, the cause for Closed, and empty for Opened.
  struct Event {
    enum class EKind { Opened, Frame, Closed } kind;
    std::string text;
  };

  void OnOpened() override { Push({Event::EKind::Opened, {}}); }
  void OnFrame(std::string frame) override { Push({Event::EKind::Frame, std::move(frame)}); }
  void OnClosed(std::string cause) override { Push({Event::EKind::Closed, std::move(cause)}); }

  // Empties the inbox under the lock and returns the events in the order they came. The caller
  // walks them without the lock, so the socket can push more meanwhile.
  std::deque<Event> Take() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Events, {});
  }

 private:
  // May run on the socket's thread while Take runs on the game's, so both hold the lock.
  void Push(Event event) {
    const std::lock_guard lock(m_Mutex);
    m_Events.push_back(std::move(event));
  }

  std::mutex m_Mutex;
  std::deque<Event> m_Events;
};

// A socket of a client's, with what it has heard.
class Line {
 public:
  // True from Open until Close, so also while the socket is still connecting and after it has told
  // of its end.
  bool IsOpen() const { return m_Socket != nullptr; }
  /// Changes with each opening, so that what the last socket told is not taken for the next one's.
  int Generation() const { return m_Generation; }

  // Expects a closed line, which the clients ensure by connecting only when Disconnected. The
  // inbox is made before the socket opens, as the socket gets a reference to it and may write at
  // once.
  void Open(RealtimeSocketMaker& maker, std::string_view path) {
    ++m_Generation;
    m_Inbox = std::make_unique<Inbox>();
    m_Socket = maker.Make(path);
    m_Socket->Open(*m_Inbox);
  }

  void Send(const RealtimeFrame& frame) const { SendBytes(protocol::Encode(frame)); }
  // Without a socket the frame is dropped silently, so the clients check their state first and
  // report a failure themselves.
  void SendBytes(std::string frame) const {
    if (m_Socket) m_Socket->Send(std::move(frame));
  }

  // The socket goes first, because it writes to the inbox by reference. A second Close finds both
  // empty and does nothing.
  void Close() {
    if (m_Socket) m_Socket->Close();
    m_Socket.reset();
    m_Inbox.reset();
  }

  // The events belong to the caller, so a Close while they are being walked does not destroy them.
  std::deque<Inbox::Event> Take() const { return m_Inbox ? m_Inbox->Take() : std::deque<Inbox::Event>{}; }

 private:
  std::unique_ptr<RealtimeSocket> m_Socket;
  // Members are destroyed in reverse order, which would free the inbox before the socket. The
  // clients therefore call Close in their destructors.
  std::unique_ptr<Inbox> m_Inbox;
  int m_Generation = 0;
};

RealtimeFrame Op(std::string op) {
  return RealtimeFrame{.op = std::move(op)};
}

// isBytes tells MessageOf which field counts, so an empty byte message still comes back as bytes
// and not as empty text.
void Fill(RealtimeFrame& frame, const ChatMessage& message) {
  if (const auto* text = std::get_if<std::string>(&message)) {
    frame.text = *text;
  } else {
    frame.isBytes = true;
    frame.bytes = std::get<std::vector<std::uint8_t>>(message);
  }
}

ChatMessage MessageOf(const RealtimeFrame& frame) {
  if (frame.isBytes) return frame.bytes;
  return frame.text;
}

// Counts bytes for both kinds: ten characters of two UTF-8 bytes each count as 20.
std::size_t SizeOf(const ChatMessage& message) {
  return std::visit([](const auto& content) { return content.size(); }, message);
}

class SocketChat final : public ChatClient {
 public:
  SocketChat(std::shared_ptr<RealtimeSocketMaker> maker, ChatListener& listener)
      : m_Maker(std::move(maker)), m_Listener(listener) {}
  // Closes without telling the listener, unlike Disconnect.
  ~SocketChat() override { m_Line.Close(); }

  bool Connect(const std::string& /*appId*/, const std::string& appVersion, const std::string& ticket) override {
    if (m_State != EChatState::Disconnected || ticket.empty()) return false;
    m_Line.Open(*m_Maker, protocol::kChatPath);
    // Handed over without waiting for Opened, so the socket has to keep frames until it is
    // connected. As the first frame in, it also goes out first.
    RealtimeFrame connect = Op("connect");
    connect.ticket = ticket;
    connect.version = appVersion;
    m_Line.Send(connect);
    SetState(EChatState::Connecting);
    return true;
  }

  // The state is already Disconnected when OnDisconnected is called, so the listener may call
  // Connect from inside it.
  void Disconnect() override {
    if (m_State == EChatState::Disconnected) return;
    m_Line.Close();
    SetState(EChatState::Disconnected);
    m_Listener.OnDisconnected();
  }

  void Service() override {
    const int generation = m_Line.Generation();
    for (Inbox::Event& event : m_Line.Take()) {
      // A listener may disconnect or reconnect in the middle of the batch. If event 2 of 5 leads
      // to a new Connect, the generation goes from 1 to 2, and events 3 to 5 of the old socket are
      // dropped. IsOpen covers a disconnect without a new Connect, which leaves the generation as
      // it was.
      if (!m_Line.IsOpen() || m_Line.Generation() != generation) return;
      if (event.kind == Inbox::Event::EKind::Closed) {
        m_Listener.DebugReturn(EChatLogLevel::Info, "The chat's connection ended: " + event.text);
        // Closes the line on this side too and tells the listener; until then the state would
        // still refuse a new Connect.
        Disconnect();
        return;
      }
      if (event.kind == Inbox::Event::EKind::Frame) Take(event.text);
    }
  }

  EChatState State() const override { return m_State; }

  bool SendPrivateMessage(const std::string& target, const ChatMessage& message) override {
    // A message of exactly kMaxChatMessageBytes still goes out. True means handed to the socket,
    // not delivered.
    if (!IsConnected() || SizeOf(message) > kMaxChatMessageBytes) return false;
    RealtimeFrame frame = Op("private");
    frame.user = target;
    Fill(frame, message);
    m_Line.Send(frame);
    return true;
  }

  bool Subscribe(const std::vector<std::string>& channels, int historyLength) override {
    RealtimeFrame frame = Op("subscribe");
    frame.list = channels;
    // A negative length is sent as 0.
    frame.number = std::max(historyLength, 0);
    return SendIfConnected(frame);
  }

  bool Unsubscribe(const std::vector<std::string>& channels) override {
    RealtimeFrame frame = Op("unsubscribe");
    frame.list = channels;
    return SendIfConnected(frame);
  }

  bool PublishMessage(const std::string& channel, const ChatMessage& message) override {
    if (SizeOf(message) > kMaxChatMessageBytes) return false;
    RealtimeFrame frame = Op("publish");
    frame.channel = channel;
    Fill(frame, message);
    return SendIfConnected(frame);
  }

  bool AddFriends(const std::vector<std::string>& ids) override {
    RealtimeFrame frame = Op("addFriends");
    frame.list = ids;
    return SendIfConnected(frame);
  }

  bool RemoveFriends(const std::vector<std::string>& ids) override {
    RealtimeFrame frame = Op("removeFriends");
    frame.list = ids;
    return SendIfConnected(frame);
  }

  bool SetOnlineStatus(int status) override {
    if (status != ChatStatus::kOnline && status != ChatStatus::kOffline) return false;
    RealtimeFrame frame = Op("status");
    frame.number = status;
    return SendIfConnected(frame);
  }

 private:
  bool SendIfConnected(const RealtimeFrame& frame) {
    if (!IsConnected()) return false;
    m_Line.Send(frame);
    return true;
  }

  // Tells the listener only of real changes, after m_State holds the new value, so State() agrees
  // with what it is told.
  void SetState(EChatState state) {
    if (m_State == state) return;
    m_State = state;
    m_Listener.OnChatStateChange(state);
  }

  // Maps each op to one kind of listener call. An op that is not listed is ignored without a word,
  // and text that cannot be decoded is reported but does not end the connection.
  void Take(const std::string& text) {
    const std::optional<RealtimeFrame> read = protocol::DecodeRealtime(text);
    if (!read) return m_Listener.DebugReturn(EChatLogLevel::Error, "The chat sent what is not a frame");
    const RealtimeFrame& frame = *read;
    if (frame.op == "connected") {
      // The state changes first, so that requests made inside OnConnected are no longer refused.
      SetState(EChatState::Connected);
      m_Listener.OnConnected();
    } else if (frame.op == "private") {
      m_Listener.OnPrivateMessage(frame.user, MessageOf(frame), frame.channel);
    } else if (frame.op == "messages") {
      std::vector<ChatMessage> messages;
      for (const RealtimeFrame& message : frame.messages) messages.push_back(MessageOf(message));
      m_Listener.OnGetMessages(frame.channel, frame.list, messages);
    } else if (frame.op == "subscribed") {
      m_Listener.OnSubscribed(frame.list, frame.results);
    } else if (frame.op == "unsubscribed") {
      m_Listener.OnUnsubscribed(frame.list);
    } else if (frame.op == "status") {
      m_Listener.OnStatusUpdate(frame.user, frame.number, false, {});
    } else if (frame.op == "userSubscribed") {
      m_Listener.OnUserSubscribed(frame.channel, frame.user);
    } else if (frame.op == "userUnsubscribed") {
      m_Listener.OnUserUnsubscribed(frame.channel, frame.user);
    } else if (frame.op == "refused") {
      m_Listener.OnRefused(frame.name, frame.reason);
    } else if (frame.op == "replaced") {
      // Only reported here; the state stays as it is until a Closed event or Disconnect.
      m_Listener.DebugReturn(EChatLogLevel::Warning, "The player connected to the chat from somewhere else");
    }
  }

  std::shared_ptr<RealtimeSocketMaker> m_Maker;
  ChatListener& m_Listener;
  Line m_Line;
  EChatState m_State = EChatState::Disconnected;
};

class SocketRelay final : public RelayClient {
 public:
  SocketRelay(std::shared_ptr<RealtimeSocketMaker> maker, RelayListener& listener)
      : m_Maker(std::move(maker)), m_Listener(listener) {}
  ~SocketRelay() override { m_Line.Close(); }

  bool Connect(const std::string& gameVersion, const std::string& ticket) override {
    if (m_State != ERelayState::Disconnected || ticket.empty()) return false;
    m_Line.Open(*m_Maker, protocol::kRelayPath);
    RealtimeFrame connect = Op("connect");
    connect.ticket = ticket;
    connect.version = gameVersion;
    m_Line.Send(connect);
    m_State = ERelayState::Connecting;
    return true;
  }

  void Disconnect() override { Lose("The game disconnected"); }

  // Works as the chat's does, with the same check for a line closed or reopened by a listener. The
  // cause given to Lose lives in the batch, so it outlasts the inbox that Lose destroys.
  void Service() override {
    const int generation = m_Line.Generation();
    for (Inbox::Event& event : m_Line.Take()) {
      if (!m_Line.IsOpen() || m_Line.Generation() != generation) return;
      if (event.kind == Inbox::Event::EKind::Closed) return Lose(event.text);
      if (event.kind == Inbox::Event::EKind::Frame) Take(event.text);
    }
  }

  ERelayState State() const override { return m_State; }

  std::string StateName() const override {
    switch (m_State) {
      case ERelayState::Disconnected:
        return "Disconnected";
      case ERelayState::Connecting:
        return "Connecting";
      case ERelayState::ConnectedToMaster:
        return "ConnectedToMaster";
      case ERelayState::Joining:
        return "Joining";
      case ERelayState::Joined:
        return "Joined";
      case ERelayState::Leaving:
        return "Leaving";
      case ERelayState::Disconnecting:
        return "Disconnecting";
    }
    return "Disconnected";
  }

  bool IsHost() const override { return m_State == ERelayState::Joined && m_IsHost; }

  bool CreateRoom(const std::string& name, const RelayRoomOptions& options) override {
    // The host may send create again for the room it is in, for example with another invited user.
    // The state then stays Joined, so calls and streams go on; a create from ConnectedToMaster
    // moves to Joining.
    const bool isAgain = m_State == ERelayState::Joined && m_IsHost && m_Room == name;
    if (m_State != ERelayState::ConnectedToMaster && !isAgain) return false;
    RealtimeFrame frame = Op("create");
    frame.name = name;
    frame.user = options.invited;
    m_Line.Send(frame);
    if (!isAgain) m_State = ERelayState::Joining;
    return true;
  }

  bool JoinRoom(const std::string& name) override {
    if (m_State != ERelayState::ConnectedToMaster) return false;
    RealtimeFrame frame = Op("join");
    frame.name = name;
    m_Line.Send(frame);
    m_State = ERelayState::Joining;
    return true;
  }

  // Also gives up a join that is still under way. If "joined" arrives after that, the state is
  // Leaving and Take drops it, so the player does not end up back in the room.
  bool LeaveRoom() override {
    if (m_State != ERelayState::Joined && m_State != ERelayState::Joining) return false;
    m_Line.Send(Op("leave"));
    m_State = ERelayState::Leaving;
    ForgetRoom();
    return true;
  }

  bool FindFriends(const std::vector<std::string>& ids) override {
    if (!IsConnected()) return false;
    RealtimeFrame frame = Op("find");
    frame.list = ids;
    m_Line.Send(frame);
    return true;
  }

  void SendCall(const RelayCall& call, ERelayDelivery delivery) override {
    // Outside a room the call is dropped, and the caller is not told.
    if (m_State != ERelayState::Joined) return;
    RealtimeFrame frame = Op("call");
    frame.view = call.view;
    frame.name = call.name;
    frame.args = call.args;
    frame.flag = delivery == ERelayDelivery::AllBuffered;
    m_Line.Send(frame);
  }

  void SendStream(const RelayStream& stream) override {
    // Streams flow from the host to the others only; TakeStream on the host ignores them in turn.
    if (!IsHost()) return;
    m_Line.SendBytes(protocol::EncodeStream(
        {.view = stream.view, .first = stream.first, .second = stream.second, .numbers = stream.numbers}));
  }

  // Makes the handler the receiver for the view, ends the expectation and replays the held calls
  // in order. The held list is moved out first, since a handler may change these maps while it
  // runs. The handler is kept as a plain pointer and must stay alive until it is detached or
  // replaced.
  void Attach(const std::string& view, RelayViewHandler& handler) override {
    m_Handlers[view] = &handler;
    m_Expected.erase(view);
    const std::vector<RelayCall> held = std::exchange(m_Held[view], {});
    m_Held.erase(view);
    for (const RelayCall& call : held) {
      // Looked up anew for each call, because the last one may have detached the handler, attached
      // another or expected the view again.
      const auto found = m_Handlers.find(view);
      if (found == m_Handlers.end() || m_Expected.contains(view)) break;
      found->second->OnCall(call);
    }
  }

  // Leaves the expectation and the held calls alone, so a view can be expected before its old
  // handler goes.
  void Detach(const std::string& view) override { m_Handlers.erase(view); }
  // From here until the next Attach, calls for the view are held even if a handler is attached.
  // With Expect, call A, call B, Attach, the new handler gets A and then B, and the old one
  // neither.
  void Expect(const std::string& view) override { m_Expected.insert(view); }

 private:
  // Handlers and expectations are kept, as they belong to views and not to the room.
  void ForgetRoom() {
    m_Room.clear();
    m_IsHost = false;
    m_Held.clear();
  }

  // The one way to Disconnected, whether the game, the socket or a refused connect caused it. The
  // first check makes sure that one loss is told once, and the listener is called last, when it
  // may connect again.
  void Lose(const std::string& cause) {
    if (m_State == ERelayState::Disconnected) return;
    m_Line.Close();
    m_State = ERelayState::Disconnected;
    ForgetRoom();
    m_Listener.OnDisconnected(cause);
  }

  void Take(const std::string& text) {
    // Streams have their own encoding, so they are told apart before the general decoder sees
    // them.
    if (protocol::IsStreamFrame(text)) return TakeStream(text);
    const std::optional<RealtimeFrame> read = protocol::DecodeRealtime(text);
    if (!read) return Log::Warning("The relay sent what is not a frame");
    const RealtimeFrame& frame = *read;
    if (frame.op == "master") {
      m_State = ERelayState::ConnectedToMaster;
      m_Listener.OnConnectedToMaster();
    } else if (frame.op == "friends") {
      std::vector<RelayFriendInfo> friends;
      for (const protocol::RealtimeFriend& info : frame.friends) {
        friends.push_back({.userId = info.user, .isOnline = info.isOnline, .isInRoom = info.isInRoom});
      }
      m_Listener.OnFriendListUpdate(friends);
    } else if (frame.op == "left") {
      // Counts only as the answer to one's own leave; in another state it would wrongly take the
      // client back to the master.
      if (m_State != ERelayState::Leaving) return;
      m_State = ERelayState::ConnectedToMaster;
      m_Listener.OnLeftRoom();
    } else if (frame.op == "refused") {
      Log::Warning("The relay refused {}: {}", frame.name, frame.reason);
      // A refused connect ends the connection, while other refusals are only logged and change no
      // state.
      if (frame.name == "connect") Lose(frame.reason);
    } else if (m_State == ERelayState::Joining || m_State == ERelayState::Joined) {
      TakeInRoom(frame);
    }
  }

  // After one's own leave, nothing of the room is heard.
  void TakeInRoom(const RealtimeFrame& frame) {
    if (frame.op == "created") {
      m_Listener.OnCreatedRoom();
    } else if (frame.op == "joined") {
      m_State = ERelayState::Joined;
      m_Room = frame.name;
      // Seat 0 is the host's: a client seated at 0 may send streams, one at seat 1 receives them.
      m_IsHost = frame.seat == 0;
      m_Listener.OnJoinedRoom();
    } else if (frame.op == "joinFailed") {
      // While Joined, a failure does not cost the player the room, so only a pending join goes
      // back to the master.
      if (m_State != ERelayState::Joining) return;
      m_State = ERelayState::ConnectedToMaster;
      m_Listener.OnJoinRoomFailed(frame.number, frame.reason);
    } else if (frame.op == "peerEntered") {
      m_Listener.OnPlayerEnteredRoom(frame.user);
    } else if (frame.op == "peerLeft") {
      m_Listener.OnPlayerLeftRoom(frame.user);
    } else if (frame.op == "call") {
      Deliver(RelayCall{.view = frame.view, .name = frame.name, .args = frame.args, .senderSeat = frame.seat});
    }
  }

  // Only while the view is there to take it: a stream is not held, as the next one will soon come.
  void TakeStream(const std::string& bytes) {
    if (m_State != ERelayState::Joined || m_IsHost) return;
    const std::optional<protocol::StreamFrame> stream = protocol::DecodeStream(bytes);
    if (!stream) return Log::Warning("The relay sent a stream that cannot be read");
    const auto found = m_Handlers.find(stream->view);
    // An expected view gets no stream even if a handler is attached, as that one is about to be
    // replaced.
    if (found == m_Handlers.end() || m_Expected.contains(stream->view)) return;
    found->second->OnStream(RelayStream{
        .view = stream->view, .first = stream->first, .second = stream->second, .numbers = stream->numbers});
  }

  void Deliver(const RelayCall& call) {
    // Asked before the handlers, so that a call meant for the next handler does not reach the old
    // one. A call for a view neither expected nor attached is dropped.
    if (m_Expected.contains(call.view)) {
      m_Held[call.view].push_back(call);
      return;
    }
    const auto found = m_Handlers.find(call.view);
    if (found != m_Handlers.end()) found->second->OnCall(call);
  }

  std::shared_ptr<RealtimeSocketMaker> m_Maker;
  RelayListener& m_Listener;
  Line m_Line;
  ERelayState m_State = ERelayState::Disconnected;
  std::string m_Room;
  bool m_IsHost = false;
  std::map<std::string, RelayViewHandler*> m_Handlers;
  std::set<std::string> m_Expected;
  // Calls by view, in order of arrival, kept until Attach takes them or the room is forgotten.
  std::map<std::string, std::vector<RelayCall>> m_Held;
};

class SocketServices final : public RealtimeServices {
 public:
  explicit SocketServices(std::shared_ptr<RealtimeSocketMaker> maker) : m_Maker(std::move(maker)) {}

  // The client keeps the listener by reference, so the listener must outlive it. The maker is
  // shared among all clients made here.
  std::unique_ptr<ChatClient> MakeChat(ChatListener& listener) override {
    return std::make_unique<SocketChat>(m_Maker, listener);
  }
  std::unique_ptr<RelayClient> MakeRelay(RelayListener& listener) override {
    return std::make_unique<SocketRelay>(m_Maker, listener);
  }

 private:
  std::shared_ptr<RealtimeSocketMaker> m_Maker;
};

}  // namespace

std::unique_ptr<RealtimeServices> MakeSocketServices(std::shared_ptr<RealtimeSocketMaker> maker) {
  return std::make_unique<SocketServices>(std::move(maker));
}

}  // namespace clank
