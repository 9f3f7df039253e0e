#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace clank {

/// A player's own status on the chat service.
namespace ChatStatus {
inline constexpr int kOffline = 0;
inline constexpr int kOnline = 2;
}  // namespace ChatStatus

/// At most this many bytes travel in one message.
inline constexpr std::size_t kMaxChatMessageBytes = 2048;

/// Text, or bytes.
using ChatMessage = std::variant<std::string, std::vector<std::uint8_t>>;

enum class EChatState { Disconnected, Connecting, Connected, Disconnecting };
enum class EChatLogLevel { Error, Warning, Info };

/// What the chat client tells its owner. Every call comes from `ChatClient::Service`, on the thread that calls it.
class ChatListener {
 public:
  virtual ~ChatListener() = default;

  virtual void OnConnected() {}
  virtual void OnDisconnected() {}
  virtual void OnChatStateChange(EChatState /*state*/) {}
  /// `sender` is the id that the server vouches for. A private message also comes back to its sender; its channel is
  /// named "own:partner", from the receiver's side.
  virtual void OnPrivateMessage(const std::string& /*sender*/, const ChatMessage& /*message*/,
                                const std::string& /*channelName*/) {}
  /// New messages of a subscribed channel, oldest first, history included.
  virtual void OnGetMessages(const std::string& /*channelName*/, const std::vector<std::string>& /*senders*/,
                             const std::vector<ChatMessage>& /*messages*/) {}
  virtual void OnSubscribed(const std::vector<std::string>& /*channels*/, const std::vector<bool>& /*results*/) {}
  virtual void OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}
  /// A registered friend's status changed, or was first told.
  virtual void OnStatusUpdate(const std::string& /*user*/, int /*status*/, bool /*gotMessage*/,
                              const std::string& /*message*/) {}
  virtual void OnUserSubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
  virtual void OnUserUnsubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
  /// The server turned an operation down, such as a private message to a player who is not a confirmed friend.
  virtual void OnRefused(const std::string& /*operation*/, const std::string& /*reason*/) {}
  /// The client's own account of what it does.
  virtual void DebugReturn(EChatLogLevel /*level*/, const std::string& /*message*/) {}
};

/// The game's side of the server's chat service. It sends on a worker of its own and tells its listener of
/// everything in `Service`, which its owner calls once a frame. Operations give false when they cannot be sent now.
class ChatClient {
 public:
  virtual ~ChatClient() = default;

  /// Who is calling is what the session's ticket says, never what the client claims. A second connection of the
  /// same player replaces the first.
  virtual bool Connect(const std::string& appId, const std::string& appVersion, const std::string& ticket) = 0;
  virtual void Disconnect() = 0;
  virtual void Service() = 0;
  virtual EChatState State() const = 0;
  bool IsConnected() const { return State() == EChatState::Connected; }

  /// To a player's id. The server refuses it between players who are not confirmed friends.
  virtual bool SendPrivateMessage(const std::string& target, const ChatMessage& message) = 0;
  virtual bool Subscribe(const std::vector<std::string>& channels, int historyLength) = 0;
  virtual bool Unsubscribe(const std::vector<std::string>& channels) = 0;
  virtual bool PublishMessage(const std::string& channel, const ChatMessage& message) = 0;
  /// Whose status to be told of: only confirmed friends are ever told.
  virtual bool AddFriends(const std::vector<std::string>& ids) = 0;
  virtual bool RemoveFriends(const std::vector<std::string>& ids) = 0;
  /// ChatStatus::kOnline or kOffline.
  virtual bool SetOnlineStatus(int status) = 0;
};

}  // namespace clank
