#include "server/realtime/Hub.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "protocol/realtime/RelayCalls.h"
#include "server/storage/Friends.h"

namespace clank::server {
namespace {

using protocol::RealtimeFrame;

constexpr std::size_t kMaxMessageBytes = 2048;
constexpr std::size_t kLongestChannelName = 64;
constexpr int kOffline = 0;
constexpr int kOnline = 2;
/// A private channel is named by its two players, and nobody subscribes to one.
constexpr char kPrivateSeparator = ':';

RealtimeFrame Op(std::string op) {
  return RealtimeFrame{.op = std::move(op)};
}

bool IsMessage(const RealtimeFrame& frame) {
  return (frame.isBytes ? frame.bytes.size() : frame.text.size()) <= kMaxMessageBytes;
}

// The message alone, as it travels on.
RealtimeFrame MessageOf(const RealtimeFrame& frame) {
  RealtimeFrame message;
  message.isBytes = frame.isBytes;
  if (frame.isBytes) {
    message.bytes = frame.bytes;
  } else {
    message.text = frame.text;
  }
  return message;
}

bool IsPublicChannel(std::string_view name) {
  return !name.empty() && name.size() <= kLongestChannelName && name.find(kPrivateSeparator) == std::string_view::npos;
}

}  // namespace

struct RealtimeHub::Connection {
  ERealtimeService service;
  std::shared_ptr<RealtimePeer> peer;
  Clock::time_point heard;
  /// Empty until the ticket has been checked.
  PlayerId player;

  int status = kOffline;
  std::set<std::string> channels;
  std::set<PlayerId> watched;

  std::string room;

  void Send(const RealtimeFrame& frame) const { peer->Send(protocol::Encode(frame)); }
};

struct RealtimeHub::Channel {
  std::set<ConnectionId> members;
  std::deque<std::pair<PlayerId, RealtimeFrame>> history;
};

struct RealtimeHub::Room {
  PlayerId host;
  ConnectionId hostConnection = 0;
  PlayerId invited;
  PlayerId guest;
  ConnectionId guestConnection = 0;
  /// Kept for a player who joins later, in their order.
  std::vector<RealtimeFrame> buffered;
};

RealtimeHub::RealtimeHub(std::string database, RealtimeSettings settings)
    : m_Settings(settings), m_Database(std::make_unique<Database>(std::move(database))) {}

RealtimeHub::~RealtimeHub() = default;

RealtimeHub::ConnectionId RealtimeHub::Open(ERealtimeService service, std::shared_ptr<RealtimePeer> peer,
                                            Clock::time_point now) {
  const std::lock_guard lock(m_Mutex);
  const ConnectionId id = ++m_LastId;
  m_Connections.emplace(id, Connection{.service = service, .peer = std::move(peer), .heard = now});
  return id;
}

void RealtimeHub::Receive(ConnectionId id, std::string_view text, Clock::time_point now) {
  const std::lock_guard lock(m_Mutex);
  const auto found = m_Connections.find(id);
  if (found == m_Connections.end()) return;
  Connection& connection = found->second;
  connection.heard = now;
  // The keep-alive and the stream are most of the traffic, and are known without reading them as JSON.
  if (text == protocol::kPingFrame) return connection.peer->Send(std::string(protocol::kPongFrame));
  if (protocol::IsStreamFrame(text) && connection.service == ERealtimeService::Relay && !connection.player.empty()) {
    return Stream(id, connection, text);
  }
  std::optional<RealtimeFrame> frame = protocol::DecodeRealtime(text);
  if (!frame) return Refuse(connection, "frame", "That is not a frame of this service");
  if (frame->op == "ping") return connection.peer->Send(std::string(protocol::kPongFrame));
  if (connection.player.empty() && frame->op != "connect") {
    Refuse(connection, frame->op, "Connect first");
    return Drop(id);
  }
  if (connection.service == ERealtimeService::Chat) {
    ReceiveChat(id, connection, *frame);
  } else {
    ReceiveRelay(id, connection, *frame);
  }
}

void RealtimeHub::Closed(ConnectionId id) {
  const std::lock_guard lock(m_Mutex);
  Forget(id);
}

void RealtimeHub::Tick(Clock::time_point now) {
  const std::lock_guard lock(m_Mutex);
  std::vector<ConnectionId> silent;
  for (const auto& [id, connection] : m_Connections) {
    if (now - connection.heard >= m_Settings.silence) silent.push_back(id);
  }
  for (const ConnectionId id : silent) Drop(id);
}

std::size_t RealtimeHub::Connections() const {
  const std::lock_guard lock(m_Mutex);
  return m_Connections.size();
}

std::size_t RealtimeHub::Rooms() const {
  const std::lock_guard lock(m_Mutex);
  return m_Rooms.size();
}

// Chat.

void RealtimeHub::ReceiveChat(ConnectionId id, Connection& connection, RealtimeFrame& frame) {
  if (frame.op == "connect") return ConnectChat(id, connection, frame);
  if (frame.op == "private") return SendPrivate(connection, frame);
  if (frame.op == "subscribe") return Subscribe(id, connection, frame);
  if (frame.op == "unsubscribe") return Unsubscribe(id, connection, frame.list);
  if (frame.op == "publish") return Publish(connection, frame);
  if (frame.op == "addFriends") return Watch(id, connection, frame.list);
  if (frame.op == "removeFriends") return Unwatch(id, connection, frame.list);
  if (frame.op == "status") {
    if (frame.number != kOnline && frame.number != kOffline) return Refuse(connection, "status", "No such status");
    connection.status = frame.number;
    return SetStatus(connection.player, frame.number);
  }
  Refuse(connection, frame.op, "The chat has no such operation");
}

void RealtimeHub::ConnectChat(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  if (!connection.player.empty()) return Refuse(connection, "connect", "Connected already");
  const std::optional<PlayerId> player = HolderOf(frame.ticket);
  if (!player) {
    Refuse(connection, "connect", "The ticket is not valid");
    return Drop(id);
  }
  // One connection a player: the newer one is the game that the player is looking at.
  if (const auto earlier = m_Chatters.find(*player); earlier != m_Chatters.end()) {
    const ConnectionId earlierId = earlier->second;
    m_Connections.at(earlierId).Send(Op("replaced"));
    Drop(earlierId);
  }
  connection.player = *player;
  m_Chatters[*player] = id;
  RealtimeFrame connected = Op("connected");
  connected.user = *player;
  connection.Send(connected);
}

void RealtimeHub::SendPrivate(Connection& connection, RealtimeFrame& frame) {
  const PlayerId& target = frame.user;
  if (!IsMessage(frame)) return Refuse(connection, "private", "The message is too long");
  if (!AreFriends(connection.player, target)) {
    return Refuse(connection, "private", "Private messages go only between confirmed friends");
  }
  RealtimeFrame message = MessageOf(frame);
  message.op = "private";
  message.user = connection.player;
  // Nothing is kept for a player who is not here.
  if (const auto receiver = m_Chatters.find(target); receiver != m_Chatters.end()) {
    message.channel = target + kPrivateSeparator + connection.player;
    m_Connections.at(receiver->second).Send(message);
  }
  message.channel = connection.player + kPrivateSeparator + target;
  connection.Send(message);
}

void RealtimeHub::Subscribe(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  RealtimeFrame answer = Op("subscribed");
  std::vector<std::string> joined;
  for (const std::string& name : frame.list) {
    const bool isAllowed = IsPublicChannel(name) &&
                           (connection.channels.contains(name) || connection.channels.size() < m_Settings.mostChannels);
    answer.list.push_back(name);
    answer.results.push_back(isAllowed);
    if (isAllowed && connection.channels.insert(name).second) joined.push_back(name);
  }
  connection.Send(answer);
  const std::size_t historyLength = std::clamp<std::size_t>(frame.number, 0, m_Settings.historyLength);
  for (const std::string& name : joined) {
    Channel& channel = m_Channels[name];
    RealtimeFrame userSubscribed = Op("userSubscribed");
    userSubscribed.channel = name;
    userSubscribed.user = connection.player;
    for (const ConnectionId member : channel.members) m_Connections.at(member).Send(userSubscribed);
    channel.members.insert(id);

    if (historyLength == 0 || channel.history.empty()) continue;
    RealtimeFrame messages = Op("messages");
    messages.channel = name;
    const std::size_t first = channel.history.size() - std::min(historyLength, channel.history.size());
    for (std::size_t index = first; index < channel.history.size(); ++index) {
      messages.list.push_back(channel.history[index].first);
      messages.messages.push_back(channel.history[index].second);
    }
    connection.Send(messages);
  }
}

void RealtimeHub::Unsubscribe(ConnectionId id, Connection& connection, const std::vector<std::string>& channels) {
  RealtimeFrame answer = Op("unsubscribed");
  for (const std::string& name : channels) {
    if (connection.channels.erase(name) == 0) continue;
    answer.list.push_back(name);
    Channel& channel = m_Channels[name];
    channel.members.erase(id);
    RealtimeFrame userUnsubscribed = Op("userUnsubscribed");
    userUnsubscribed.channel = name;
    userUnsubscribed.user = connection.player;
    for (const ConnectionId member : channel.members) m_Connections.at(member).Send(userUnsubscribed);
    // A channel that nobody is in is forgotten, history and all.
    if (channel.members.empty()) m_Channels.erase(name);
  }
  connection.Send(answer);
}

void RealtimeHub::Publish(Connection& connection, RealtimeFrame& frame) {
  if (!connection.channels.contains(frame.channel)) return Refuse(connection, "publish", "Subscribe first");
  if (!IsMessage(frame)) return Refuse(connection, "publish", "The message is too long");
  Channel& channel = m_Channels[frame.channel];
  RealtimeFrame messages = Op("messages");
  messages.channel = frame.channel;
  messages.list = {connection.player};
  messages.messages = {MessageOf(frame)};
  for (const ConnectionId member : channel.members) m_Connections.at(member).Send(messages);
  channel.history.emplace_back(connection.player, MessageOf(frame));
  if (channel.history.size() > m_Settings.historyLength) channel.history.pop_front();
}

void RealtimeHub::Watch(ConnectionId id, Connection& connection, const std::vector<std::string>& players) {
  RealtimeFrame refused = Op("refused");
  refused.name = "addFriends";
  refused.reason = "Only confirmed friends see each other's status";
  for (const PlayerId& player : players) {
    if (connection.watched.contains(player)) continue;
    if (connection.watched.size() >= m_Settings.mostWatched || !AreFriends(connection.player, player)) {
      refused.list.push_back(player);
      continue;
    }
    connection.watched.insert(player);
    m_Watchers[player].insert(id);
    RealtimeFrame status = Op("status");
    status.user = player;
    const auto chatter = m_Chatters.find(player);
    status.number = chatter == m_Chatters.end() ? kOffline : m_Connections.at(chatter->second).status;
    connection.Send(status);
  }
  if (!refused.list.empty()) connection.Send(refused);
}

void RealtimeHub::Unwatch(ConnectionId id, Connection& connection, const std::vector<std::string>& players) {
  for (const PlayerId& player : players) {
    if (connection.watched.erase(player) == 0) continue;
    auto watchers = m_Watchers.find(player);
    watchers->second.erase(id);
    if (watchers->second.empty()) m_Watchers.erase(watchers);
  }
}

// Friends are asked again each time, as a friendship may have ended since one began to watch.
void RealtimeHub::SetStatus(const PlayerId& player, int status) {
  const auto watchers = m_Watchers.find(player);
  if (watchers == m_Watchers.end()) return;
  RealtimeFrame update = Op("status");
  update.user = player;
  update.number = status;
  for (const ConnectionId watcher : watchers->second) {
    const Connection& connection = m_Connections.at(watcher);
    if (AreFriends(connection.player, player)) connection.Send(update);
  }
}

// The relay.

void RealtimeHub::ReceiveRelay(ConnectionId id, Connection& connection, RealtimeFrame& frame) {
  if (frame.op == "connect") return ConnectRelay(id, connection, frame);
  if (frame.op == "create") return CreateRoom(id, connection, frame);
  if (frame.op == "join") return JoinRoom(id, connection, frame);
  if (frame.op == "leave") {
    LeaveRoom(id, connection);
    return connection.Send(Op("left"));
  }
  if (frame.op == "call") return Call(connection, frame);
  if (frame.op == "find") return LookUp(connection, frame);
  Refuse(connection, frame.op, "The relay has no such operation");
}

void RealtimeHub::ConnectRelay(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  if (!connection.player.empty()) return Refuse(connection, "connect", "Connected already");
  if (frame.version != protocol::kRelayGameVersion) {
    Refuse(connection, "connect", "This game's version cannot fight on this server");
    return Drop(id);
  }
  const std::optional<PlayerId> player = HolderOf(frame.ticket);
  if (!player) {
    Refuse(connection, "connect", "The ticket is not valid");
    return Drop(id);
  }
  if (const auto earlier = m_Relayers.find(*player); earlier != m_Relayers.end()) {
    const ConnectionId earlierId = earlier->second;
    m_Connections.at(earlierId).Send(Op("replaced"));
    Drop(earlierId);
  }
  connection.player = *player;
  m_Relayers[*player] = id;
  RealtimeFrame master = Op("master");
  master.user = *player;
  connection.Send(master);
}

void RealtimeHub::CreateRoom(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  if (frame.name != connection.player) {
    RealtimeFrame failed = Op("joinFailed");
    failed.number = protocol::JoinFailure::kNotOwnName;
    failed.reason = "A room is named by its host's own id";
    return connection.Send(failed);
  }
  if (connection.room == frame.name) {
    m_Rooms.at(frame.name).invited = frame.user;
    return connection.Send(Op("updated"));
  }
  LeaveRoom(id, connection);
  m_Rooms[frame.name] = Room{.host = connection.player, .hostConnection = id, .invited = frame.user};
  connection.room = frame.name;
  RealtimeFrame created = Op("created");
  created.name = frame.name;
  connection.Send(created);
  RealtimeFrame joined = Op("joined");
  joined.name = frame.name;
  joined.user = connection.player;
  joined.list = {connection.player};
  joined.seat = protocol::kHostSeat;
  connection.Send(joined);
}

void RealtimeHub::JoinRoom(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  RealtimeFrame failed = Op("joinFailed");
  const auto found = m_Rooms.find(frame.name);
  if (found == m_Rooms.end() || found->second.host == connection.player) {
    failed.number = protocol::JoinFailure::kNoSuchRoom;
    failed.reason = "There is no such room";
  } else if (found->second.invited != connection.player) {
    failed.number = protocol::JoinFailure::kNotInvited;
    failed.reason = "Only the invited player may join";
  } else if (found->second.guestConnection != 0 && found->second.guestConnection != id) {
    failed.number = protocol::JoinFailure::kFull;
    failed.reason = "The room is full";
  }
  if (failed.number != 0) return connection.Send(failed);
  if (connection.room == frame.name) return;

  LeaveRoom(id, connection);
  Room& room = m_Rooms.at(frame.name);
  room.guest = connection.player;
  room.guestConnection = id;
  connection.room = frame.name;
  RealtimeFrame joined = Op("joined");
  joined.name = frame.name;
  joined.user = room.host;
  joined.list = {room.host, room.guest};
  joined.seat = protocol::kGuestSeat;
  connection.Send(joined);
  RealtimeFrame entered = Op("peerEntered");
  entered.user = connection.player;
  m_Connections.at(room.hostConnection).Send(entered);
  for (const RealtimeFrame& call : room.buffered) connection.Send(call);
}

void RealtimeHub::LeaveRoom(ConnectionId id, Connection& connection) {
  if (connection.room.empty()) return;
  const auto found = m_Rooms.find(connection.room);
  connection.room.clear();
  if (found == m_Rooms.end()) return;
  Room& room = found->second;
  RealtimeFrame left = Op("peerLeft");
  if (room.hostConnection == id) {
    // No host, no room: the guest is left outside, and the name is free again.
    left.user = room.host;
    if (room.guestConnection != 0) {
      Connection& guest = m_Connections.at(room.guestConnection);
      guest.room.clear();
      guest.Send(left);
    }
    m_Rooms.erase(found);
    return;
  }
  if (room.guestConnection != id) return;
  left.user = room.guest;
  std::erase_if(room.buffered, [](const RealtimeFrame& call) { return call.seat == protocol::kGuestSeat; });
  room.guest.clear();
  room.guestConnection = 0;
  m_Connections.at(room.hostConnection).Send(left);
}

void RealtimeHub::Call(Connection& connection, RealtimeFrame& frame) {
  const auto found = m_Rooms.find(connection.room);
  if (found == m_Rooms.end()) return;
  Room& room = found->second;
  const int seat = room.host == connection.player ? protocol::kHostSeat : protocol::kGuestSeat;
  std::string refusal = protocol::RefusalOfCall(frame.name, frame.args, seat);
  if (frame.view.empty() || frame.view.size() > protocol::kLongestViewName) refusal = "No such view";
  if (frame.flag && room.buffered.size() >= m_Settings.mostBuffered) refusal = "The room keeps no more calls";
  if (!refusal.empty()) return Refuse(connection, frame.name, refusal);

  RealtimeFrame call = Op("call");
  call.view = std::move(frame.view);
  call.name = std::move(frame.name);
  call.args = std::move(frame.args);
  call.seat = seat;
  m_Connections.at(room.hostConnection).Send(call);
  if (room.guestConnection != 0) m_Connections.at(room.guestConnection).Send(call);
  if (frame.flag) room.buffered.push_back(std::move(call));
}

void RealtimeHub::Stream(ConnectionId id, Connection& connection, std::string_view bytes) {
  const auto found = m_Rooms.find(connection.room);
  if (found == m_Rooms.end()) return;
  const Room& room = found->second;
  if (room.hostConnection != id) return Refuse(connection, "stream", "Only the host streams");
  if (!protocol::DecodeStream(bytes)) return Refuse(connection, "stream", "That is not a stream");
  // It names nobody, so it goes on as it came.
  if (room.guestConnection != 0) m_Connections.at(room.guestConnection).peer->Send(std::string(bytes));
}

void RealtimeHub::LookUp(Connection& connection, const RealtimeFrame& frame) {
  if (frame.list.size() > m_Settings.mostLookedUp) return Refuse(connection, "find", "Too many players at once");
  RealtimeFrame answer = Op("friends");
  for (const PlayerId& player : frame.list) {
    protocol::RealtimeFriend& info = answer.friends.emplace_back(protocol::RealtimeFriend{.user = player});
    const auto relayer = m_Relayers.find(player);
    if (relayer == m_Relayers.end() || !AreFriends(connection.player, player)) continue;
    info.isOnline = true;
    info.isInRoom = !m_Connections.at(relayer->second).room.empty();
  }
  connection.Send(answer);
}

// Both.

void RealtimeHub::Drop(ConnectionId id) {
  const auto found = m_Connections.find(id);
  if (found == m_Connections.end()) return;
  const std::shared_ptr<RealtimePeer> peer = found->second.peer;
  Forget(id);
  peer->Close();
}

void RealtimeHub::Forget(ConnectionId id) {
  const auto found = m_Connections.find(id);
  if (found == m_Connections.end()) return;
  Connection& connection = found->second;
  if (connection.service == ERealtimeService::Relay) {
    LeaveRoom(id, connection);
    if (const auto relayer = m_Relayers.find(connection.player); relayer != m_Relayers.end() && relayer->second == id) {
      m_Relayers.erase(relayer);
    }
  } else {
    const std::vector<std::string> channels(connection.channels.begin(), connection.channels.end());
    for (const std::string& name : channels) {
      connection.channels.erase(name);
      Channel& channel = m_Channels[name];
      channel.members.erase(id);
      RealtimeFrame userUnsubscribed = Op("userUnsubscribed");
      userUnsubscribed.channel = name;
      userUnsubscribed.user = connection.player;
      for (const ConnectionId member : channel.members) m_Connections.at(member).Send(userUnsubscribed);
      if (channel.members.empty()) m_Channels.erase(name);
    }
    Unwatch(id, connection, std::vector<std::string>(connection.watched.begin(), connection.watched.end()));
    if (const auto chatter = m_Chatters.find(connection.player); chatter != m_Chatters.end() && chatter->second == id) {
      m_Chatters.erase(chatter);
      if (connection.status != kOffline) SetStatus(connection.player, kOffline);
    }
  }
  m_Connections.erase(found);
}

void RealtimeHub::Refuse(Connection& connection, std::string_view operation, std::string_view reason) {
  RealtimeFrame refused = Op("refused");
  refused.name = operation;
  refused.reason = reason;
  connection.Send(refused);
}

std::optional<PlayerId> RealtimeHub::HolderOf(const std::string& ticket) {
  std::optional<PlayerId> holder;
  try {
    m_Database->Transact(EAccess::Read, [&] { holder = Accounts(*m_Database).HolderOf(ticket); });
  } catch (const StorageError& failure) {
    spdlog::warn("A ticket could not be checked: {}", failure.what());
    return std::nullopt;
  }
  return holder;
}

bool RealtimeHub::AreFriends(const PlayerId& one, const PlayerId& other) {
  if (one.empty() || other.empty() || one == other) return false;
  bool areFriends = false;
  try {
    m_Database->Transact(EAccess::Read, [&] { areFriends = Friends::AreConfirmed(*m_Database, one, other); });
  } catch (const StorageError& failure) {
    spdlog::warn("A friendship could not be checked: {}", failure.what());
  }
  return areFriends;
}

}  // namespace clank::server
