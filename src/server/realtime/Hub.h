#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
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

/// The chat and the relay of the games, whatever carries their frames. Who a connection is comes from the session's
/// ticket that it first presents, checked against the database, and never from any field that it sends later.
class RealtimeHub {
 public:
  using Clock = std::chrono::steady_clock;
  using ConnectionId = std::uint64_t;

  /// The database is the web API's, already migrated: an SQLite file or a postgresql:// URL.
  explicit RealtimeHub(std::string database, RealtimeSettings settings = {});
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

  void SendPrivate(Connection& connection, protocol::RealtimeFrame& frame);
  void Subscribe(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void Unsubscribe(ConnectionId id, Connection& connection, const std::vector<std::string>& channels);
  void Publish(Connection& connection, protocol::RealtimeFrame& frame);
  void Watch(ConnectionId id, Connection& connection, const std::vector<std::string>& players);
  void Unwatch(ConnectionId id, Connection& connection, const std::vector<std::string>& players);
  void SetStatus(const PlayerId& player, int status);

  void CreateRoom(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void JoinRoom(ConnectionId id, Connection& connection, const protocol::RealtimeFrame& frame);
  void LeaveRoom(ConnectionId id, Connection& connection);
  void Call(Connection& connection, protocol::RealtimeFrame& frame);
  void Stream(ConnectionId id, Connection& connection, std::string_view bytes);
  void LookUp(Connection& connection, const protocol::RealtimeFrame& frame);

  /// Ends a connection and all it held, and tells the transport to close it.
  void Drop(ConnectionId id);
  void Forget(ConnectionId id);
  static void Refuse(Connection& connection, std::string_view operation, std::string_view reason);

  std::optional<PlayerId> HolderOf(const std::string& ticket);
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
};

}  // namespace clank::server
