/*
 * Serves a chat and a relay for rooms of two over connections that its caller opens, feeds and
 * closes, and joins several nodes through a bus and a shared presence table. Client frames come in
 * by Receive, messages of other nodes by FromBus, and frames of a room held on another node by
 * FromLink. These entry points take m_Mutex, and the private methods below them count on its being
 * held. Ids kept in channels, watcher sets, rooms and holder maps are looked up unchecked, so
 * Forget clears them all before it erases a connection.
 */
#include "server/realtime/Hub.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "protocol/realtime/RelayCalls.h"
#include "protocol/rules/Secrets.h"
#include "server/realtime/Bus.h"
#include "server/storage/Friends.h"
#include "server/storage/Migrations.h"

namespace clank::server {
namespace {

using protocol::RealtimeFrame;

// Counts the raw bytes, before hexadecimal. A full message becomes 4096 digits on the bus, which
// leaves 3804 of the bus's 7900 bytes for the ids, the channel name and the JSON around them.
constexpr std::size_t kMaxMessageBytes = 2048;
constexpr std::size_t kLongestChannelName = 64;
// These two numbers are the statuses a client may set. They also stand in the presence table and
// in bus messages, so all nodes must agree on them.
constexpr int kOffline = 0;
constexpr int kOnline = 2;
/// A private channel is named by its two players, and nobody subscribes to one.
constexpr char kPrivateSeparator = ':';

RealtimeFrame Op(std::string op) {
  return RealtimeFrame{.op = std::move(op)};
}

// Measures the one payload that `isBytes` selects. Text is counted in bytes, not characters, and
// the limit itself still passes: 2048 is a message, 2049 is not.
bool IsMessage(const RealtimeFrame& frame) {
  return (frame.isBytes ? frame.bytes.size() : frame.text.size()) <= kMaxMessageBytes;
}

// The message alone, as it travels on.
RealtimeFrame MessageOf(const RealtimeFrame& frame) {
  // Starts from an empty frame, so the names, lists and numbers the client put beside the payload
  // do not reach the receivers. The caller fills in the operation and the sender itself.
  RealtimeFrame message;
  message.isBytes = frame.isBytes;
  if (frame.isBytes) {
    message.bytes = frame.bytes;
  } else {
    message.text = frame.text;
  }
  return message;
}

using Json = nlohmann::json;

// A chat message crosses to another node as hexadecimal, which is never longer than twice itself.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // The byte must be unsigned: as a signed char, 0xE9 would be negative and its shift would index
  // before the table. As it is, it gives 'e' and then '9'.
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

// Takes the lower-case digits that Hex writes; upper-case ones give -1 like any other character.
int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

std::optional<std::string> FromHex(std::string_view hex) {
  // An even length keeps `index + 1` within the text below. An empty text passes and gives an
  // empty body, not a failure.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t index = 0; index < hex.size(); index += 2) {
    const int high = HexDigit(hex[index]);
    const int low = HexDigit(hex[index + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the upper half: "41" gives 4 and 1, and (4 << 4) | 1 is 65, the letter A.
    bytes += static_cast<char>((high << 4) | low);
  }
  return bytes;
}

// The number is stored in presence rows and sent in "replace" messages, so changing it would part
// this node from the others and from the rows already written.
int ServiceNumber(ERealtimeService service) {
  return service == ERealtimeService::Chat ? 0 : 1;
}

// Asked of names from clients and of names from the bus alike. A name has 1 to 64 bytes.
bool IsPublicChannel(std::string_view name) {
  return !name.empty() && name.size() <= kLongestChannelName && name.find(kPrivateSeparator) == std::string_view::npos;
}

}  // namespace

// All that is known of one socket, for either service: the chat uses the status, channels and
// watches, the relay the ticket, room and link. Methods keep a reference to one record while they
// drop another, and NotePresence compares addresses, so the container must not move its records.
struct RealtimeHub::Connection {
  ERealtimeService service;
  std::shared_ptr<RealtimePeer> peer;
  // Renewed by whatever arrives, even by a frame that is then refused; Tick measures the silence
  // from it.
  Clock::time_point heard;
  /// Empty until the ticket has been checked.
  PlayerId player;
  /// A relay's, which a guest's seat in another node's room is taken with.
  std::string ticket;
  /// Another node's socket for one of its guests, who is neither seen online here nor replaces anyone.
  bool isLink = false;
  /// A newer connection on another node took its place: the player is not offline.
  bool isReplacedElsewhere = false;

  // Begins as offline, so friends do not see a chatter online until his game sends a "status" of
  // its own.
  int status = kOffline;
  // The other side of `Channel::members`: a name here means that this id is a member there, and
  // both are changed together.
  std::set<std::string> channels;
  // The other side of the hub's m_Watchers, which holds this id under each of these players.
  std::set<PlayerId> watched;
  /// The last status of each watched player that this one was told of.
  std::map<PlayerId, int> told;

  // The id of the room's host, which is the player's own when he hosts. Empty when he is in no
  // room.
  std::string room;
  /// To the node that holds `room`, when another one does.
  std::shared_ptr<RealtimePeer> link;
  // Tells the present link from earlier ones, whose late callbacks carry another number. It is 0
  // while there is no link.
  std::uint64_t linkNumber = 0;
  // Set when the room's node has answered "joined". It decides whether a broken link is told to
  // the guest as the host's leaving or as a failed join.
  bool isLinkSeated = false;

  void Send(const RealtimeFrame& frame) const { peer->Send(protocol::Encode(frame)); }
};

// Members are this node's connections, and the history, oldest first, is what this node delivered
// while somebody here was in the channel. Two nodes may therefore hold different histories of one
// name.
struct RealtimeHub::Channel {
  std::set<ConnectionId> members;
  std::deque<std::pair<PlayerId, RealtimeFrame>> history;
};

// Stored under the host's id on the host's node. `invited` may change while a guest sits, who
// keeps his seat. A `guestConnection` of 0 means the seat is free; otherwise it may be a player's
// own connection or another node's link.
struct RealtimeHub::Room {
  PlayerId host;
  ConnectionId hostConnection = 0;
  PlayerId invited;
  PlayerId guest;
  ConnectionId guestConnection = 0;
  /// Kept for a player who joins later, in their order.
  std::vector<RealtimeFrame> buffered;
};

// One row of `realtime_presence`: where a player's connection of one service is, and what it last
// noted there.
struct RealtimeHub::Presence {
  std::string node;
  int status = kOffline;
  std::string room;
};

RealtimeHub::RealtimeHub(std::string database, RealtimeSettings settings, RealtimeNode node)
    : m_Settings(settings), m_Database(std::make_unique<Database>(database)), m_Node(std::move(node)) {
  // Without an address of its own or without PostgreSQL the hub serves alone: m_Bus stays unset,
  // and nothing is shared with other nodes.
  if (m_Node.url.empty() || !m_Database->IsPostgres()) return;
  // Goes before the bus, which works with the node and presence tables as soon as it is built.
  Migrate(*m_Database);
  // New for each run. The bus gets the hash alone; the secret itself is sent in the "link" frame
  // when this node opens a link to another.
  m_Secret = protocol::NewSecret();
  m_Bus = std::make_unique<RealtimeBus>(database, m_Node.url, protocol::HashSecret(m_Secret),
                                        [this](std::string_view message) { FromBus(message); });
}

// m_Mutex is not taken here: ending the bus joins its thread, which may be waiting for that mutex
// in FromBus, and holding it would leave both waiting.
RealtimeHub::~RealtimeHub() {
  // Neither calls into the hub once it is gone.
  m_Bus.reset();
  m_Node.links.reset();
}

RealtimeHub::ConnectionId RealtimeHub::Open(ERealtimeService service, std::shared_ptr<RealtimePeer> peer,
                                            Clock::time_point now) {
  const std::lock_guard lock(m_Mutex);
  const ConnectionId id = ++m_LastId;
  // The player stays empty until a "connect" or "link" succeeds. `heard` starts at now, or the
  // next Tick would count a fresh connection as silent.
  m_Connections.emplace(id, Connection{.service = service, .peer = std::move(peer), .heard = now});
  return id;
}

void RealtimeHub::Receive(ConnectionId id, std::string_view text, Clock::time_point now) {
  const std::lock_guard lock(m_Mutex);
  const auto found = m_Connections.find(id);
  // A frame can still come for a connection that was dropped a moment ago. Ids count upwards, so
  // it is not taken for that of a newer connection.
  if (found == m_Connections.end()) return;
  Connection& connection = found->second;
  connection.heard = now;
  // The keep-alive and the stream are most of the traffic, and are known without reading them as JSON.
  if (text == protocol::kPingFrame) {
    // The room's node hears the guest as long as he is here.
    if (connection.link) connection.link->Send(std::string(protocol::kPingFrame));
    return connection.peer->Send(std::string(protocol::kPongFrame));
  }
  // A stream frame on the chat, or before a ticket was shown, is not let through here and goes on
  // to the decoding like any other text.
  if (protocol::IsStreamFrame(text) && connection.service == ERealtimeService::Relay && !connection.player.empty()) {
    return Stream(id, connection, text);
  }
  std::optional<RealtimeFrame> frame = protocol::DecodeRealtime(text);
  if (!frame) return Refuse(connection, "frame", "That is not a frame of this service");
  // Answers a ping whose JSON is written differently from kPingFrame, which the quick comparison
  // above lets pass.
  if (frame->op == "ping") return connection.peer->Send(std::string(protocol::kPongFrame));
  if (connection.player.empty() && frame->op != "connect" && frame->op != "link") {
    Refuse(connection, frame->op, "Connect first");
    // Drop destroys the record behind `connection`, so the refusal is sent first and the reference
    // is not used afterwards. The same order holds wherever a connection drops itself.
    return Drop(id);
  }
  if (connection.service == ERealtimeService::Chat) {
    ReceiveChat(id, connection, *frame);
  } else {
    ReceiveRelay(id, connection, *frame);
  }
}

// May come for an id that Drop has forgotten already; Forget then finds nothing and does nothing.
void RealtimeHub::Closed(ConnectionId id) {
  const std::lock_guard lock(m_Mutex);
  Forget(id);
}

void RealtimeHub::Tick(Clock::time_point now) {
  const std::lock_guard lock(m_Mutex);
  // The ids are gathered first, since Drop erases from the map this loop walks and would break its
  // iterator.
  std::vector<ConnectionId> silent;
  for (const auto& [id, connection] : m_Connections) {
    // The limit itself counts as silence: with a setting of 30 seconds, a connection last heard
    // exactly 30 seconds ago is dropped.
    if (now - connection.heard >= m_Settings.silence) silent.push_back(id);
  }
  for (const ConnectionId id : silent) Drop(id);
}

// Counts every open socket, those that have not shown a ticket and the links of other nodes among
// them.
std::size_t RealtimeHub::Connections() const {
  const std::lock_guard lock(m_Mutex);
  return m_Connections.size();
}

// Counts the rooms hosted on this node. A room that a player here has joined over a link is
// counted where it lives.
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
    // Stored before NotePresence, which writes the status from the connection. The row in turn
    // goes before the message, so a node that hears the news and reads the table finds the new
    // status there.
    connection.status = frame.number;
    if (IsNode()) {
      NotePresence(connection);
      Publish(Json{{"kind", "status"}, {"player", connection.player}, {"status", frame.number}}.dump());
    }
    return SetStatus(connection.player, frame.number);
  }
  Refuse(connection, frame.op, "The chat has no such operation");
}

void RealtimeHub::ConnectChat(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  // A second "connect" is refused but leaves the connection as it was, while a bad ticket below
  // ends it.
  if (!connection.player.empty()) return Refuse(connection, "connect", "Connected already");
  const std::optional<PlayerId> player = HolderOf(frame.ticket);
  if (!player) {
    Refuse(connection, "connect", "The ticket is not valid");
    return Drop(id);
  }
  // One connection a player: the newer one is the game that the player is looking at.
  if (const auto earlier = m_Chatters.find(*player); earlier != m_Chatters.end()) {
    // Copied because Drop erases the map entry that `earlier` points to. The old connection leaves
    // completely before the new one is entered: its presence row goes, and if it was online its
    // watchers hear offline until the new one sends a status.
    const ConnectionId earlierId = earlier->second;
    m_Connections.at(earlierId).Send(Op("replaced"));
    Drop(earlierId);
  }
  connection.player = *player;
  m_Chatters[*player] = id;
  if (IsNode()) {
    // The row must be written before the "replace" message goes out. The node that receives it
    // reads the row to see who is newer, and with the old row still there it would keep its own
    // connection.
    NotePresence(connection);
    Replace(*player, ERealtimeService::Chat);
  }
  RealtimeFrame connected = Op("connected");
  connected.user = *player;
  connection.Send(connected);
}

void RealtimeHub::SendPrivate(Connection& connection, RealtimeFrame& frame) {
  const PlayerId& target = frame.user;
  if (!IsMessage(frame)) return Refuse(connection, "private", "The message is too long");
  // Asked before the receiver is looked for, so the refusal does not tell whether he is here. It
  // also covers a message to oneself or to an empty id, which AreFriends denies.
  if (!AreFriends(connection.player, target)) {
    return Refuse(connection, "private", "Private messages go only between confirmed friends");
  }
  RealtimeFrame message = MessageOf(frame);
  message.op = "private";
  message.user = connection.player;
  // Nothing is kept for a player who is not here.
  if (const auto receiver = m_Chatters.find(target); receiver != m_Chatters.end()) {
    // Each side sees the channel from its own end, with itself first: when a writes to b, b gets
    // "b:a" and a's own copy below says "a:b".
    message.channel = target + kPrivateSeparator + connection.player;
    m_Connections.at(receiver->second).Send(message);
  } else if (IsNode()) {
    const std::string_view body =
        frame.isBytes ? std::string_view(reinterpret_cast<const char*>(frame.bytes.data()), frame.bytes.size())
                      : std::string_view(frame.text);
    // Goes to the bus without asking where the receiver is: the node where he chats delivers it,
    // and the others let it pass.
    Publish(Json{{"kind", "private"},
                 {"from", connection.player},
                 {"to", target},
                 {"isBytes", frame.isBytes},
                 {"hex", Hex(body)}}
                .dump());
  }
  // The sender gets his copy whether or not a receiver was found, so it is an echo and no proof of
  // delivery.
  message.channel = connection.player + kPrivateSeparator + target;
  connection.Send(message);
}

void RealtimeHub::Subscribe(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  RealtimeFrame answer = Op("subscribed");
  std::vector<std::string> joined;
  for (const std::string& name : frame.list) {
    // A channel the player is in already is granted again even at the limit. With a limit of 2 and
    // channels a and b, asking for a succeeds and asking for c fails.
    const bool isAllowed = IsPublicChannel(name) &&
                           (connection.channels.contains(name) || connection.channels.size() < m_Settings.mostChannels);
    answer.list.push_back(name);
    answer.results.push_back(isAllowed);
    // The insertion tells whether the name is new, so a name listed twice is answered twice but
    // joined once, and its members are told once.
    if (isAllowed && connection.channels.insert(name).second) joined.push_back(name);
  }
  connection.Send(answer);
  // Converted to an unsigned size, a negative number becomes huge and is cut to the whole history
  // kept; 0 asks for none.
  const std::size_t historyLength = std::clamp<std::size_t>(frame.number, 0, m_Settings.historyLength);
  for (const std::string& name : joined) {
    Channel& channel = m_Channels[name];
    RealtimeFrame userSubscribed = Op("userSubscribed");
    userSubscribed.channel = name;
    userSubscribed.user = connection.player;
    // The members are told before the newcomer is added, so he does not hear of his own arrival.
    for (const ConnectionId member : channel.members) m_Connections.at(member).Send(userSubscribed);
    channel.members.insert(id);

    if (historyLength == 0 || channel.history.empty()) continue;
    RealtimeFrame messages = Op("messages");
    messages.channel = name;
    // Where the newest ones begin: of 10 kept messages with 3 asked for, first is 7, and 7, 8 and
    // 9 are sent, oldest first.
    const std::size_t first = channel.history.size() - std::min(historyLength, channel.history.size());
    for (std::size_t index = first; index < channel.history.size(); ++index) {
      // The two lists run side by side: the sender at one position wrote the message at the same
      // position.
      messages.list.push_back(channel.history[index].first);
      messages.messages.push_back(channel.history[index].second);
    }
    connection.Send(messages);
  }
}

void RealtimeHub::Unsubscribe(ConnectionId id, Connection& connection, const std::vector<std::string>& channels) {
  RealtimeFrame answer = Op("unsubscribed");
  for (const std::string& name : channels) {
    // A channel the player is not in is passed over and left out of the answer. For the others the
    // channel exists, so the lookup below does not create one.
    if (connection.channels.erase(name) == 0) continue;
    answer.list.push_back(name);
    Channel& channel = m_Channels[name];
    // Removed before the rest are told, so the one who leaves gets the "unsubscribed" answer and
    // not this news as well.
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
  // The sender is a member too, so he gets his own message back in the channel's order.
  Deliver(frame.channel, connection.player, MessageOf(frame));
  if (IsNode()) {
    const std::string_view body =
        frame.isBytes ? std::string_view(reinterpret_cast<const char*>(frame.bytes.data()), frame.bytes.size())
                      : std::string_view(frame.text);
    Publish(Json{{"kind", "publish"},
                 {"channel", frame.channel},
                 {"from", connection.player},
                 {"isBytes", frame.isBytes},
                 {"hex", Hex(body)}}
                .dump());
  }
}

// Both callers have made sure that the channel exists. Otherwise the lookup would create one
// without members, which nobody's leaving would ever remove.
void RealtimeHub::Deliver(const std::string& name, const PlayerId& sender, const RealtimeFrame& message) {
  Channel& channel = m_Channels[name];
  RealtimeFrame messages = Op("messages");
  messages.channel = name;
  // A single message travels in the same form as a stretch of history, as two lists of one entry
  // each.
  messages.list = {sender};
  messages.messages = {message};
  for (const ConnectionId member : channel.members) m_Connections.at(member).Send(messages);
  channel.history.emplace_back(sender, message);
  // One message is added at a time, so dropping one keeps the limit. With a limit of 0 the message
  // just added is the one that goes.
  if (channel.history.size() > m_Settings.historyLength) channel.history.pop_front();
}

void RealtimeHub::Watch(ConnectionId id, Connection& connection, const std::vector<std::string>& players) {
  RealtimeFrame refused = Op("refused");
  refused.name = "addFriends";
  refused.reason = "Only confirmed friends see each other's status";
  for (const PlayerId& player : players) {
    if (connection.watched.contains(player)) continue;
    // The limit is checked first, so the database is not asked about players who could not be
    // added anyway.
    if (connection.watched.size() >= m_Settings.mostWatched || !AreFriends(connection.player, player)) {
      refused.list.push_back(player);
      continue;
    }
    connection.watched.insert(player);
    // Watched and m_Watchers are filled together; Unwatch relies on finding the one when it has
    // found the other.
    m_Watchers[player].insert(id);
    RealtimeFrame status = Op("status");
    status.user = player;
    // A connection on this node knows the status best. Failing that, the presence table speaks for
    // the other nodes, and a player found in neither is offline.
    const auto chatter = m_Chatters.find(player);
    if (chatter != m_Chatters.end()) {
      status.number = m_Connections.at(chatter->second).status;
    } else if (const std::optional<Presence> presence = PresenceOf(player, ERealtimeService::Chat)) {
      status.number = presence->status;
    } else {
      status.number = kOffline;
    }
    // Remembered so that the same status coming over the bus later is not told a second time.
    connection.told[player] = status.number;
    connection.Send(status);
  }
  if (!refused.list.empty()) connection.Send(refused);
}

void RealtimeHub::Unwatch(ConnectionId id, Connection& connection, const std::vector<std::string>& players) {
  for (const PlayerId& player : players) {
    if (connection.watched.erase(player) == 0) continue;
    connection.told.erase(player);
    // Not checked against the end, because a player taken out of `watched` has this id among his
    // watchers. The empty set is erased, so SetStatus finds no entry for a player nobody watches.
    auto watchers = m_Watchers.find(player);
    watchers->second.erase(id);
    if (watchers->second.empty()) m_Watchers.erase(watchers);
  }
}

// Friends are asked again each time, as a friendship may have ended since one began to watch.
void RealtimeHub::SetStatus(const PlayerId& player, int status, bool isFromElsewhere) {
  const auto watchers = m_Watchers.find(player);
  if (watchers == m_Watchers.end()) return;
  RealtimeFrame update = Op("status");
  update.user = player;
  update.number = status;
  for (const ConnectionId watcher : watchers->second) {
    Connection& connection = m_Connections.at(watcher);
    int& told = connection.told[player];
    // Another node's news may arrive more than once or repeat what the presence table already
    // showed. News from this node is passed on even when unchanged.
    if (isFromElsewhere && told == status) continue;
    // Skipped before `told` is changed, so it keeps the last status that was really sent.
    if (!AreFriends(connection.player, player)) continue;
    told = status;
    connection.Send(update);
  }
}

// The relay.

void RealtimeHub::ReceiveRelay(ConnectionId id, Connection& connection, RealtimeFrame& frame) {
  if (frame.op == "connect") return ConnectRelay(id, connection, frame);
  if (frame.op == "link") return ConnectLink(id, connection, frame);
  // A link stands for a guest seated here by another node. It is not this node's connection of the
  // player, so it may not host or look anybody up.
  if (connection.isLink && frame.op != "join" && frame.op != "leave" && frame.op != "call") {
    return Refuse(connection, frame.op, "A link only carries a guest");
  }
  if (connection.link) {
    // The guest's calls go on to the room's node, which stamps them and sends them back.
    if (frame.op == "call") return connection.link->Send(protocol::Encode(frame));
    // Asking again for the room already joined, or being joined, over the link changes nothing. A
    // "leave", a "create" or a "join" of another room goes on below, where LeaveRoom ends the
    // link.
    if (frame.op == "join" && frame.name == connection.room) return;
  }
  if (frame.op == "create") return CreateRoom(id, connection, frame);
  if (frame.op == "join") return JoinRoom(id, connection, frame);
  if (frame.op == "leave") {
    // "left" is answered even when the player was in no room.
    LeaveRoom(id, connection);
    return connection.Send(Op("left"));
  }
  if (frame.op == "call") return Call(connection, frame);
  if (frame.op == "find") return LookUp(connection, frame);
  Refuse(connection, frame.op, "The relay has no such operation");
}

void RealtimeHub::ConnectRelay(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  if (!connection.player.empty()) return Refuse(connection, "connect", "Connected already");
  // Compared before the ticket, so a game of another version costs no question to the database.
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
  // Kept because JoinElsewhere must show it to the room's node, which checks the guest for itself.
  connection.ticket = frame.ticket;
  m_Relayers[*player] = id;
  if (IsNode()) {
    NotePresence(connection);
    Replace(*player, ERealtimeService::Relay);
  }
  RealtimeFrame master = Op("master");
  master.user = *player;
  connection.Send(master);
}

// Another node's socket for its guest, who shows his own ticket. Only a node of this database knows a node's secret.
void RealtimeHub::ConnectLink(ConnectionId id, Connection& connection, const RealtimeFrame& frame) {
  if (!connection.player.empty()) return Refuse(connection, "link", "Connected already");
  if (frame.version != protocol::kRelayGameVersion) {
    Refuse(connection, "link", "This game's version cannot fight on this server");
    return Drop(id);
  }
  // The node's address comes in `name` and its secret in `text`. The condition covers both checks,
  // so the ticket is not looked at until the node itself has been recognised.
  const std::optional<PlayerId> player =
      IsNode() && IsNodeSecret(frame.name, frame.text) ? HolderOf(frame.ticket) : std::nullopt;
  if (!player) {
    Refuse(connection, "link", "The link is not valid");
    return Drop(id);
  }
  connection.player = *player;
  // The player is not entered in m_Relayers and gets no presence row here: his own connection, on
  // his own node, speaks for him.
  connection.isLink = true;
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
  // Creating the same room again changes who is invited and nothing else; a guest already seated
  // and the buffered calls stay.
  if (connection.room == frame.name) {
    m_Rooms.at(frame.name).invited = frame.user;
    return connection.Send(Op("updated"));
  }
  // Goes before the new room is made, as one connection is in one room at a time. If it was a
  // guest over a link, that link ends here.
  LeaveRoom(id, connection);
  m_Rooms[frame.name] = Room{.host = connection.player, .hostConnection = id, .invited = frame.user};
  connection.room = frame.name;
  // The row now names the room and this node, which is how JoinRoom on another node finds it.
  if (IsNode()) NotePresence(connection);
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
  // A link is not sent on to a third node, so a join crosses between nodes at most once.
  if (found == m_Rooms.end() && IsNode() && !connection.isLink && frame.name != connection.player) {
    // A room lives on its host's node, and the guest's seat there is taken over a link.
    const std::optional<Presence> host = PresenceOf(frame.name, ERealtimeService::Relay);
    // The row must show the player in the room that bears his own name. If a is only a guest in
    // b's room, his row says b, and a join of a's room is not sent there.
    if (host && host->room == frame.name && host->node != m_Node.url) {
      return JoinElsewhere(id, connection, frame.name, host->node, protocol::Encode(frame));
    }
  }
  // The host cannot take the guest's seat in his own room, and is told the same as for a room that
  // does not exist.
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
  // The number doubles as the sign of failure, so the reasons above must not be 0.
  if (failed.number != 0) return connection.Send(failed);
  if (connection.room == frame.name) return;

  // Left only after the checks, so a join that fails here leaves the player in the room he had.
  LeaveRoom(id, connection);
  Room& room = m_Rooms.at(frame.name);
  room.guest = connection.player;
  room.guestConnection = id;
  connection.room = frame.name;
  // For a link the player's own node notes the presence, in FromLink.
  if (IsNode() && !connection.isLink) NotePresence(connection);
  RealtimeFrame joined = Op("joined");
  joined.name = frame.name;
  joined.user = room.host;
  joined.list = {room.host, room.guest};
  joined.seat = protocol::kGuestSeat;
  connection.Send(joined);
  RealtimeFrame entered = Op("peerEntered");
  entered.user = connection.player;
  m_Connections.at(room.hostConnection).Send(entered);
  // Follows "joined", so the guest knows his seat and room before the calls made earlier reach him
  // in their order.
  for (const RealtimeFrame& call : room.buffered) connection.Send(call);
}

void RealtimeHub::LeaveRoom(ConnectionId id, Connection& connection) {
  if (connection.room.empty()) return;
  if (connection.link) return EndLink(connection);
  // Looked up before the name is cleared, and cleared before NotePresence, which writes the room
  // from the connection.
  const auto found = m_Rooms.find(connection.room);
  connection.room.clear();
  if (IsNode() && !connection.isLink) NotePresence(connection);
  if (found == m_Rooms.end()) return;
  Room& room = found->second;
  RealtimeFrame left = Op("peerLeft");
  // Told by the connection and not by the player, so a link of the same player is not taken for
  // the host.
  if (room.hostConnection == id) {
    // No host, no room: the guest is left outside, and the name is free again.
    left.user = room.host;
    if (room.guestConnection != 0) {
      Connection& guest = m_Connections.at(room.guestConnection);
      // Without this the guest would still count as being in a room that is erased below.
      guest.room.clear();
      if (IsNode() && !guest.isLink) NotePresence(guest);
      // When the guest is a link, his node reads the host's leaving from this frame and ends the
      // link in FromLink.
      guest.Send(left);
    }
    m_Rooms.erase(found);
    return;
  }
  if (room.guestConnection != id) return;
  left.user = room.guest;
  // The next guest gets what the host has called, not what a player who has gone left behind.
  std::erase_if(room.buffered, [](const RealtimeFrame& call) { return call.seat == protocol::kGuestSeat; });
  room.guest.clear();
  room.guestConnection = 0;
  m_Connections.at(room.hostConnection).Send(left);
}

void RealtimeHub::Call(Connection& connection, RealtimeFrame& frame) {
  const auto found = m_Rooms.find(connection.room);
  // A call from a player in no room is dropped without an answer, for instance one sent just as
  // the host left.
  if (found == m_Rooms.end()) return;
  Room& room = found->second;
  // The seat is worked out here and stamped on the call, whatever the client's frame claims.
  const int seat = room.host == connection.player ? protocol::kHostSeat : protocol::kGuestSeat;
  std::string refusal = protocol::RefusalOfCall(frame.name, frame.args, seat);
  if (frame.view.empty() || frame.view.size() > protocol::kLongestViewName) refusal = "No such view";
  // Only calls marked to be kept are refused when the buffer is full; the others still go through.
  // When several checks fail, the last one gives the reason.
  if (frame.flag && room.buffered.size() >= m_Settings.mostBuffered) refusal = "The room keeps no more calls";
  if (!refusal.empty()) return Refuse(connection, frame.name, refusal);

  RealtimeFrame call = Op("call");
  call.view = std::move(frame.view);
  call.name = std::move(frame.name);
  call.args = std::move(frame.args);
  call.seat = seat;
  // Sent to both seats, the caller's included, so both games see the calls in one order: the one
  // in which this node took them.
  m_Connections.at(room.hostConnection).Send(call);
  if (room.guestConnection != 0) m_Connections.at(room.guestConnection).Send(call);
  // The call is moved away here, so this must come after both sends.
  if (frame.flag) room.buffered.push_back(std::move(call));
}

void RealtimeHub::Stream(ConnectionId id, Connection& connection, std::string_view bytes) {
  if (connection.link) return Refuse(connection, "stream", "Only the host streams");
  const auto found = m_Rooms.find(connection.room);
  if (found == m_Rooms.end()) return;
  const Room& room = found->second;
  if (room.hostConnection != id) return Refuse(connection, "stream", "Only the host streams");
  // Decoded as a check and then thrown away; the guest gets the original bytes, without the cost
  // of encoding them again.
  if (!protocol::DecodeStream(bytes)) return Refuse(connection, "stream", "That is not a stream");
  // It names nobody, so it goes on as it came.
  if (room.guestConnection != 0) m_Connections.at(room.guestConnection).peer->Send(std::string(bytes));
}

void RealtimeHub::LookUp(Connection& connection, const RealtimeFrame& frame) {
  if (frame.list.size() > m_Settings.mostLookedUp) return Refuse(connection, "find", "Too many players at once");
  RealtimeFrame answer = Op("friends");
  for (const PlayerId& player : frame.list) {
    // The entry is made before anything is checked, so the answer has one for each player asked
    // about, in the same order. A player who is no friend keeps the default values, just like one
    // who is offline.
    protocol::RealtimeFriend& info = answer.friends.emplace_back(protocol::RealtimeFriend{.user = player});
    const auto relayer = m_Relayers.find(player);
    if (relayer != m_Relayers.end()) {
      if (!AreFriends(connection.player, player)) continue;
      info.isOnline = true;
      info.isInRoom = !m_Connections.at(relayer->second).room.empty();
    } else if (IsNode()) {
      const std::optional<Presence> presence = PresenceOf(player, ERealtimeService::Relay);
      // Presence comes first, as it spares the question of friendship for a player who is nowhere.
      if (!presence || !AreFriends(connection.player, player)) continue;
      info.isOnline = true;
      info.isInRoom = !presence->room.empty();
    }
  }
  connection.Send(answer);
}

// Across nodes. What comes over the bus was published by a node of this database, yet friendship is asked of the
// database again here, as it is for everything a client sends.

void RealtimeHub::FromBus(std::string_view text) {
  const std::lock_guard lock(m_Mutex);
  // Parsed without exceptions: broken text gives a discarded value, which is no object and is
  // caught by the next check.
  const Json message = Json::parse(text, nullptr, false);
  if (!message.is_object()) return spdlog::warn("The bus carried what is not a message");
  // A missing key or a value of the wrong type throws in the branches below. Caught here, it costs
  // one message and does not leave the bus's thread.
  try {
    const std::string kind = message.at("kind");
    const PlayerId player = message.value("player", "");
    if (kind == "forgotten") {
      // Back after the others forgot this node: its players are here still.
      for (const auto* holders : {&m_Chatters, &m_Relayers}) {
        for (const auto& [holder, id] : *holders) NotePresence(m_Connections.at(id));
      }
      for (const auto& [holder, id] : m_Chatters) {
        const int status = m_Connections.at(id).status;
        // The other nodes have been told that these players are offline, so only those who are not
        // need to be announced again.
        if (status != kOffline) Publish(Json{{"kind", "status"}, {"player", holder}, {"status", status}}.dump());
      }
    } else if (kind == "publish") {
      // A channel that nobody here is in is not made for it.
      const std::string channel = message.at("channel");
      const std::optional<std::string> body = FromHex(message.at("hex").get<std::string>());
      // The name and the length are checked again although the sending node did so. For a channel
      // unknown here, Deliver would create one without members.
      if (!m_Channels.contains(channel) || !IsPublicChannel(channel) || !body || body->size() > kMaxMessageBytes)
        return;
      RealtimeFrame published;
      published.isBytes = message.at("isBytes");
      if (published.isBytes) {
        published.bytes.assign(body->begin(), body->end());
      } else {
        published.text = *body;
      }
      Deliver(channel, message.at("from"), published);
    } else if (kind == "private") {
      const PlayerId from = message.at("from");
      const PlayerId to = message.at("to");
      const auto receiver = m_Chatters.find(to);
      const std::optional<std::string> body = FromHex(message.at("hex").get<std::string>());
      if (receiver == m_Chatters.end() || !body || body->size() > kMaxMessageBytes || !AreFriends(from, to)) return;
      RealtimeFrame delivered = Op("private");
      delivered.user = from;
      delivered.channel = to + kPrivateSeparator + from;
      delivered.isBytes = message.at("isBytes");
      if (delivered.isBytes) {
        delivered.bytes.assign(body->begin(), body->end());
      } else {
        delivered.text = *body;
      }
      m_Connections.at(receiver->second).Send(delivered);
    } else if (kind == "status") {
      const int status = message.at("status");
      // A player who is here now tells his own.
      if (!m_Chatters.contains(player) && (status == kOnline || status == kOffline)) SetStatus(player, status, true);
    } else if (kind == "replace") {
      // Any number but the chat's counts as the relay.
      const ERealtimeService service = message.at("service") == ServiceNumber(ERealtimeService::Chat)
                                           ? ERealtimeService::Chat
                                           : ERealtimeService::Relay;
      const auto& holders = service == ERealtimeService::Chat ? m_Chatters : m_Relayers;
      const auto holder = holders.find(player);
      if (holder == holders.end()) return;
      // Of two that connected at once on two nodes, the one that noted its presence last is the newer.
      const std::optional<Presence> presence = PresenceOf(player, service);
      // When the row names this node, the connection here noted itself after the other one, so it
      // is the newer and stays.
      if (presence && presence->node == m_Node.url) return;
      const ConnectionId earlierId = holder->second;
      Connection& earlier = m_Connections.at(earlierId);
      // Must be set before Drop: it keeps NotePresence from writing over the newer row, and Forget
      // from announcing the player as offline.
      earlier.isReplacedElsewhere = true;
      earlier.Send(Op("replaced"));
      Drop(earlierId);
    }
  } catch (const Json::exception& failure) {
    spdlog::warn("The bus carried a message that is not whole: {}", failure.what());
  }
}

void RealtimeHub::Publish(std::string message) {
  // A message over the limit is logged and lost, not cut, as half a JSON text could not be read.
  // Callers must know that this is a node, since m_Bus is not set otherwise.
  if (message.size() > RealtimeBus::kLongestMessage) return spdlog::warn("A message was too long for the bus");
  m_Bus->Publish(std::move(message));
}

void RealtimeHub::Replace(const PlayerId& player, ERealtimeService service) {
  Publish(Json{{"kind", "replace"}, {"player", player}, {"service", ServiceNumber(service)}}.dump());
}

void RealtimeHub::NotePresence(const Connection& connection) {
  // Only the player's own connection here speaks for him, and not once a newer one elsewhere has taken its place.
  const auto& holders = connection.service == ERealtimeService::Chat ? m_Chatters : m_Relayers;
  const auto holder = holders.find(connection.player);
  // Compares addresses, so an older connection or a link of the same player writes nothing.
  if (holder == holders.end() || &m_Connections.at(holder->second) != &connection || connection.isReplacedElsewhere) {
    return;
  }
  try {
    // There is one row for a player and a service, and the last writer owns it. The "replace"
    // message relies on this to tell which of two nodes has the newer connection.
    m_Database->Transact(EAccess::Write, [&] {
      m_Database->Run(
          "INSERT INTO realtime_presence (player, service, node, status, room) VALUES (?, ?, ?, ?, ?) ON CONFLICT "
          "(player, service) DO UPDATE SET node = excluded.node, status = excluded.status, room = excluded.room",
          connection.player, ServiceNumber(connection.service), m_Node.url, connection.status, connection.room);
    });
  } catch (const StorageError& failure) {
    // A failure is logged and the connection goes on; other nodes see the old row, or none, until
    // the next note.
    spdlog::warn("A presence could not be noted: {}", failure.what());
  }
}

void RealtimeHub::ErasePresence(const Connection& connection) {
  try {
    m_Database->Transact(EAccess::Write, [&] {
      // The node is part of the condition, so a row that a newer connection has written on another
      // node survives the end of this one.
      m_Database->Run("DELETE FROM realtime_presence WHERE player = ? AND service = ? AND node = ?", connection.player,
                      ServiceNumber(connection.service), m_Node.url);
    });
  } catch (const StorageError& failure) {
    spdlog::warn("A presence could not be ended: {}", failure.what());
  }
}

std::optional<RealtimeHub::Presence> RealtimeHub::PresenceOf(const PlayerId& player, ERealtimeService service) {
  if (!IsNode() || player.empty()) return std::nullopt;
  // Stays empty when the read fails, so a failure looks to the callers like a player who is not
  // present.
  std::vector<std::tuple<std::string, int, std::string>> rows;
  try {
    m_Database->Transact(EAccess::Read, [&] {
      rows = m_Database->Rows<std::string, int, std::string>(
          "SELECT node, status, room FROM realtime_presence WHERE player = ? AND service = ?", player,
          ServiceNumber(service));
    });
  } catch (const StorageError& failure) {
    spdlog::warn("A presence could not be read: {}", failure.what());
  }
  if (rows.empty()) return std::nullopt;
  auto& [node, status, room] = rows.front();
  return Presence{.node = std::move(node), .status = status, .room = std::move(room)};
}

bool RealtimeHub::IsNodeSecret(const std::string& node, const std::string& secret) {
  // An empty name or secret is turned away without asking the database.
  if (node.empty() || secret.empty()) return false;
  bool isKnown = false;
  try {
    m_Database->Transact(EAccess::Read, [&] {
      // The table holds hashes, so the secret is hashed before it is compared. A failed query
      // leaves `isKnown` false, and the link is refused.
      isKnown = m_Database
                    ->Find<long long>("SELECT COUNT(*) FROM realtime_nodes WHERE node = ? AND secret_hash = ?", node,
                                      protocol::HashSecret(secret))
                    .value_or(0) > 0;
    });
  } catch (const StorageError& failure) {
    spdlog::warn("A node could not be checked: {}", failure.what());
  }
  return isKnown;
}

// The guest's seat is taken by a socket of this node's to the room's, which checks his own ticket. The stream comes
// back on it, and never over the bus.
void RealtimeHub::JoinElsewhere(ConnectionId id, Connection& connection, const std::string& room,
                                const std::string& node, std::string_view join) {
  // Without a way to reach other nodes, the guest hears the same as if the room did not exist.
  if (!m_Node.links) {
    RealtimeFrame failed = Op("joinFailed");
    failed.number = protocol::JoinFailure::kNoSuchRoom;
    failed.reason = "There is no such room";
    return connection.Send(failed);
  }
  // Must go before the new values are set: if an earlier link is open, it ends through EndLink,
  // which clears the room, the link and its number.
  LeaveRoom(id, connection);
  const std::uint64_t number = ++m_LastLink;
  connection.room = room;
  connection.linkNumber = number;
  // Both callbacks take m_Mutex, which is held here, so they must not run inside Open or Send.
  // They carry the id and number, not a reference, as the connection may be gone by then.
  connection.link = m_Node.links->Open(
      node, [this, id, number](std::string frame) { FromLink(id, number, frame); },
      [this, id, number] { LinkClosed(id, number); });
  RealtimeFrame link = Op("link");
  link.ticket = connection.ticket;
  link.version = protocol::kRelayGameVersion;
  link.name = m_Node.url;
  link.text = m_Secret;
  // Goes before the join, because the other node drops a connection whose first operation is
  // neither "connect" nor "link".
  connection.link->Send(protocol::Encode(link));
  connection.link->Send(std::string(join));
}

void RealtimeHub::FromLink(ConnectionId id, std::uint64_t number, const std::string& frame) {
  const std::lock_guard lock(m_Mutex);
  const auto found = m_Connections.find(id);
  // A frame from a link that has been ended or replaced is dropped, even if it was on its way
  // already.
  if (found == m_Connections.end() || found->second.linkNumber != number) return;
  Connection& connection = found->second;
  if (protocol::IsStreamFrame(frame)) return connection.peer->Send(frame);
  const std::optional<RealtimeFrame> read = protocol::DecodeRealtime(frame);
  // These answer the link itself, not the guest. After a refused link the other node closes the
  // socket, and LinkClosed then tells the guest that the join failed.
  if (!read || read->op == "pong" || read->op == "master" || (read->op == "refused" && read->name == "link")) return;
  connection.peer->Send(frame);
  if (read->op == "joined") {
    // From here on the presence row shows the guest in the room; until "joined" arrives the join
    // may still fail.
    connection.isLinkSeated = true;
    NotePresence(connection);
  } else if (read->op == "joinFailed" || (read->op == "peerLeft" && read->user == connection.room)) {
    // A room bears its host's id, so a "peerLeft" with that id means that the room is gone. The
    // guest has the frame already, and what is left is to end the link.
    EndLink(connection);
  }
}

void RealtimeHub::LinkClosed(ConnectionId id, std::uint64_t number) {
  const std::lock_guard lock(m_Mutex);
  const auto found = m_Connections.find(id);
  // When EndLink closed the link itself, the number no longer matches, and the guest is not told
  // of an end he knows about.
  if (found == m_Connections.end() || found->second.linkNumber != number) return;
  Connection& connection = found->second;
  // The room's node, or the way to it, is gone, and the room with it.
  if (connection.isLinkSeated) {
    RealtimeFrame left = Op("peerLeft");
    // The host's id, read from `room` before EndLink clears it.
    left.user = connection.room;
    connection.Send(left);
  } else {
    RealtimeFrame failed = Op("joinFailed");
    failed.number = protocol::JoinFailure::kNoSuchRoom;
    failed.reason = "There is no such room";
    connection.Send(failed);
  }
  EndLink(connection);
}

void RealtimeHub::EndLink(Connection& connection) {
  if (!connection.link) return;
  // Held here so that the peer outlives the cleared fields. They are reset before Close, so the
  // callback of the closing finds a number that no longer matches.
  const std::shared_ptr<RealtimePeer> link = std::move(connection.link);
  connection.link.reset();
  connection.linkNumber = 0;
  connection.isLinkSeated = false;
  connection.room.clear();
  link->Close();
  // Comes last, so the row is written with the empty room.
  NotePresence(connection);
}

// Both.

void RealtimeHub::Drop(ConnectionId id) {
  const auto found = m_Connections.find(id);
  if (found == m_Connections.end()) return;
  // Copied out because Forget destroys the record that holds it. The hub's state is cleared before
  // the peer is closed.
  const std::shared_ptr<RealtimePeer> peer = found->second.peer;
  Forget(id);
  peer->Close();
}

void RealtimeHub::Forget(ConnectionId id) {
  const auto found = m_Connections.find(id);
  if (found == m_Connections.end()) return;
  Connection& connection = found->second;
  if (connection.service == ERealtimeService::Relay) {
    // Goes while the record and its m_Relayers entry still exist. Its NotePresence may write the
    // row once more, which ErasePresence then removes.
    LeaveRoom(id, connection);
    // A link, or a connection without a valid ticket, is not the holder and leaves the player's
    // entry and row alone.
    if (const auto relayer = m_Relayers.find(connection.player); relayer != m_Relayers.end() && relayer->second == id) {
      m_Relayers.erase(relayer);
      if (IsNode()) ErasePresence(connection);
    }
  } else {
    // Copied, as the loop takes names out of the set it would otherwise be walking.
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
    // Passed as a copy, because Unwatch erases from `watched` while it goes through the list.
    Unwatch(id, connection, std::vector<std::string>(connection.watched.begin(), connection.watched.end()));
    if (const auto chatter = m_Chatters.find(connection.player); chatter != m_Chatters.end() && chatter->second == id) {
      m_Chatters.erase(chatter);
      if (IsNode()) ErasePresence(connection);
      // One that another node's connection replaced leaves the player's status to that one.
      if (connection.status != kOffline && !connection.isReplacedElsewhere) {
        // Other nodes get the message over the bus, and the next line tells the watchers here. A
        // player whose status was already offline is not announced.
        if (IsNode()) Publish(RealtimeBus::OfflineMessage(connection.player));
        SetStatus(connection.player, kOffline);
      }
    }
  }
  // Last of all: every use of `connection` and every lookup of this id is above.
  m_Connections.erase(found);
}

// Tells the client which operation failed and why. It does not end the connection; a caller that
// wants that calls Drop afterwards.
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
    // A database that fails counts as an invalid ticket, so nobody is let in on a check that could
    // not be made.
    return std::nullopt;
  }
  return holder;
}

bool RealtimeHub::AreFriends(const PlayerId& one, const PlayerId& other) {
  // Nobody is his own friend, so a player cannot watch himself or write to himself.
  if (one.empty() || other.empty() || one == other) return false;
  bool areFriends = false;
  try {
    m_Database->Transact(EAccess::Read, [&] { areFriends = Friends::AreConfirmed(*m_Database, one, other); });
  } catch (const StorageError& failure) {
    spdlog::warn("A friendship could not be checked: {}", failure.what());
  }
  // Still false when the query failed, so what depends on friendship is refused while the database
  // is out of reach.
  return areFriends;
}

}  // namespace clank::server
