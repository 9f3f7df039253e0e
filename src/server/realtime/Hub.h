#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "protocol/realtime/Frames.h"
#include "server/storage/Accounts.h"

namespace clank::server {

struct RealtimeSettings {
  /// A connection that sends nothing for this long, not even its keep-alive, is closed; a player in a room leaves it.
  std::chrono::milliseconds silence{10'000};
  /// Messages that a public channel keeps for those who subscribe later.
  std::size_t historyLength = 100;
  std::size_t mostChannels = 32;
  /// Friends whose status one connection may be told of.
  std::size_t mostWatched = 500;
  /// Calls that a room keeps for a player who joins later.
  std::size_t mostBuffered = 64;
  std::size_t mostLookedUp = 200;
};

enum class ERealtimeService { Chat, Relay };

class RealtimeBus;

/// A client's end of a connection, as its transport keeps it. The hub calls it with its lock held, from any thread, so
/// it must neither block nor call back into the hub; frames must leave in the order of the calls. A frame that starts
/// with "{" is text, and any other binary.
class RealtimePeer {
 public:
  virtual ~RealtimePeer() = default;
  virtual void Send(std::string frame) = 0;
  /// The hub has done with the connection; whatever the transport then tells of it is ignored.
  virtual void Close() = 0;
};

/// Sockets from one node's relay to another's, on which a guest takes his seat in a room that another node holds.
class RealtimeLinks {
 public:
  virtual ~RealtimeLinks() = default;
  /// Opens one to the node at `node`, and sends it the frames given to the peer in their order, once it is open. What
  /// comes back goes to `onFrame`, and its end to `onClosed`, on another thread than the caller's, and never once the
  /// peer has been closed.
  virtual std::shared_ptr<RealtimePeer> Open(const std::string& node, std::function<void(std::string frame)> onFrame,
                                             std::function<void()> onClosed) = 0;
};

/// One of several servers over one PostgreSQL. Without a `url`, or on SQLite, the hub is alone.
struct RealtimeNode {
  /// Where the other nodes reach this one's relay: its http:// or https:// address.
  std::string url;
  std::shared_ptr<RealtimeLinks> links;
};

/// The chat and the relay of the games, whatever carries their frames. Who a connection is comes from the session's
/// ticket that it first presents, checked against the database, and never from any field that it sends later.
class RealtimeHub {
 public:
  using Clock = std::chrono::steady_clock;
  using ConnectionId = std::uint64_t;

  /// The database is the web API's, already migrated: an SQLite file or a postgresql:// URL.
  /// As a node, it listens to the others before it returns.
  explicit RealtimeHub(std::string database, RealtimeSettings settings = {}, RealtimeNode node = {});
  ~RealtimeHub();
  RealtimeHub(const RealtimeHub&) = delete;
  RealtimeHub& operator=(const RealtimeHub&) = delete;

  ConnectionId Open(ERealtimeService service, std::shared_ptr<RealtimePeer> peer, Clock::time_point now = Clock::now());
  void Receive(ConnectionId connection, std::string_view frame, Clock::time_point now = Clock::now());
  /// The transport lost the connection. For a player in a room that is leaving it.
  void Closed(ConnectionId connection);
  /// Closes the connections that have been silent too long. Call it about once a second.
  void Tick(Clock::time_point now = Clock::now());

  std::size_t Connections() const;
  std::size_t Rooms() const;

 private:
  struct Connection;
  struct Channel;
  struct Room;

  void ReceiveChat(ConnectionId id, Connection& connection, protocol::RealtimeFrame& frame);
  void ReceiveRelay(ConnectionId id, Connection& connection, protocol::RealtimeFrame& frame);
  void ConnectChat(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void ConnectRelay(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void ConnectLink(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);

  void SendPrivate(Connection& connection, protocol::RealtimeFrame& frame);
  void Subscribe(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void Unsubscribe(ConnectionId id, Connection& connection, const std::vector<std::string>& channels);
  void Publish(Connection& connection, protocol::RealtimeFrame& frame);
  /// To the channel's members here, and into its history.
  void Deliver(const std::string& channel, const PlayerId& sender, const protocol::RealtimeFrame& message);
  void Watch(ConnectionId id, Connection& connection, const std::vector<std::string>& players);
  void Unwatch(ConnectionId id, Connection& connection, const std::vector<std::string>& players);
  /// One from another node may be what a watcher was told already, as he began to watch.
  void SetStatus(const PlayerId& player, int status, bool isFromElsewhere = false);

  void CreateRoom(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void JoinRoom(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void LeaveRoom(ConnectionId id, Connection& connection);
  void Call(Connection& connection, protocol::RealtimeFrame& frame);
  void Stream(ConnectionId id, Connection& connection, std::string_view bytes);
  void LookUp(Connection& connection, const protocol::RealtimeFrame& frame);

  // Across nodes.
  bool IsNode() const { return m_Bus != nullptr; }
  void FromBus(std::string_view message);
  void Publish(std::string message);
  void Replace(const PlayerId& player, ERealtimeService service);
  void NotePresence(const Connection& connection);
  void ErasePresence(const Connection& connection);
  struct Presence;
  std::optional<Presence> PresenceOf(const PlayerId& player, ERealtimeService service);
  void JoinElsewhere(ConnectionId id, Connection& connection, const std::string& room, const std::string& node,
                     std::string_view join);
  void FromLink(ConnectionId id, std::uint64_t serial, const std::string& frame);
  void LinkClosed(ConnectionId id, std::uint64_t serial);
  /// Leaves the room that another node holds, if it is in one, and tells nobody.
  void EndLink(Connection& connection);

  /// Ends a connection and all it held, and tells the transport to close it.
  void Drop(ConnectionId id);
  void Forget(ConnectionId id);
  static void Refuse(Connection& connection, std::string_view operation, std::string_view reason);

  std::optional<PlayerId> HolderOf(const std::string& ticket);
  bool IsNodeSecret(const std::string& node, const std::string& secret);
  bool AreFriends(const PlayerId& one, const PlayerId& other);

  mutable std::mutex m_Mutex;
  RealtimeSettings m_Settings;
  std::unique_ptr<Database> m_Database;
  ConnectionId m_LastId = 0;
  std::map<ConnectionId, Connection> m_Connections;
  std::map<PlayerId, ConnectionId> m_Chatters;
  std::map<PlayerId, ConnectionId> m_Relayers;
  std::map<std::string, Channel> m_Channels;
  /// For each player, the chat connections that asked to be told of the player's status.
  std::map<PlayerId, std::set<ConnectionId>> m_Watchers;
  std::map<std::string, Room> m_Rooms;

  RealtimeNode m_Node;
  std::string m_Secret;
  std::uint64_t m_LastLink = 0;
  /// Last, so that it stops first and calls into the hub no more.
  std::unique_ptr<RealtimeBus> m_Bus;
};

}  // namespace clank::server
