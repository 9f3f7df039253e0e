#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace clank {

/// A remote call of a room: a name and whole-number arguments, for one network view of the receiving game.
struct RelayCall {
  std::string view;
  std::string name;
  std::vector<std::int32_t> args;
  /// Stamped by the server: 0 for the room's host, 1 for its guest. What the sender put here is ignored.
  int senderSeat = -1;
};

/// The host's view of the fight, sent to the guest: two positions and four whole numbers.
struct RelayStream {
  std::string view;
  std::array<float, 3> first{};
  std::array<float, 3> second{};
  std::array<std::int32_t, 4> numbers{};
};

/// How a call travels. Every call goes to both seats, the sender's included, in one order that the server fixes; a
/// buffered one is kept by the room and replayed once to a player who joins later.
enum class ERelayDelivery { All, AllBuffered };

struct RelayRoomOptions {
  int maxPlayers = 2;
  bool isVisible = true;
  bool publishUserId = true;
  /// The one player who may take the second seat. Creating the same room again updates it.
  std::string invited;
};

struct RelayFriendInfo {
  std::string userId;
  bool isOnline = false;
  bool isInRoom = false;
};

enum class ERelayState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving, Disconnecting };

/// Takes the calls and the stream of one network view, such as the lobby of the main menu or the arena.
class RelayViewHandler {
 public:
  virtual ~RelayViewHandler() = default;
  virtual void OnCall(const RelayCall& call) = 0;
  virtual void OnStream(const RelayStream& /*stream*/) {}
};

/// What the relay client tells its owner. Every call comes from `RelayClient::Service`.
class RelayListener {
 public:
  virtual ~RelayListener() = default;

  virtual void OnConnectedToMaster() {}
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const std::string& /*userId*/) {}
  virtual void OnPlayerLeftRoom(const std::string& /*userId*/) {}
  /// A player who is not a confirmed friend reads as offline.
  virtual void OnFriendListUpdate(const std::vector<RelayFriendInfo>& /*friends*/) {}
  /// The connection was lost, or closed. In a room this counts as the other player leaving.
  virtual void OnDisconnected(const std::string& /*cause*/) {}
};

/// The game's side of the server's relay, which carries fights between two games. Rooms are named by their host's
/// player id and have two seats. Calls are never applied locally first: they come back through the server, in its
/// order. The client keeps the connection alive on a worker of its own, also while a level loads.
class RelayClient {
 public:
  virtual ~RelayClient() = default;

  virtual bool Connect(const std::string& gameVersion, const std::string& ticket) = 0;
  virtual void Disconnect() = 0;
  virtual void Service() = 0;
  virtual ERelayState State() const = 0;
  /// For a status line.
  virtual std::string StateName() const = 0;
  bool IsConnected() const { return State() != ERelayState::Disconnected && State() != ERelayState::Connecting; }
  bool InRoom() const { return State() == ERelayState::Joined; }
  /// Whether this game created the room it is in.
  virtual bool IsHost() const = 0;

  /// Only under the caller's own id.
  virtual bool CreateRoom(const std::string& name, const RelayRoomOptions& options) = 0;
  virtual bool JoinRoom(const std::string& name) = 0;
  /// No room callbacks come after it, but OnLeftRoom.
  virtual bool LeaveRoom() = 0;
  virtual bool FindFriends(const std::vector<std::string>& ids) = 0;

  /// Outside a room they do nothing.
  virtual void SendCall(const RelayCall& call, ERelayDelivery delivery) = 0;
  /// From the host only.
  virtual void SendStream(const RelayStream& stream) = 0;

  /// Calls for a view go to its handler. Those for a view that is expected but not attached yet, as while the arena
  /// loads, are held until it is; those for any other view are dropped.
  virtual void Attach(const std::string& view, RelayViewHandler& handler) = 0;
  virtual void Detach(const std::string& view) = 0;
  virtual void Expect(const std::string& view) = 0;
};

}  // namespace clank
