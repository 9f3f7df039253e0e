#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clank::protocol {

/// Where the game's sockets to the chat and to the relay open, beside the web API.
inline constexpr std::string_view kChatPath = "/v1/chat";
inline constexpr std::string_view kRelayPath = "/v1/relay";
/// The one version of the fight's calls that the relay carries.
inline constexpr std::string_view kRelayGameVersion = "0.1";
/// The largest frame either side accepts: a chat message of 2,048 bytes, written out as numbers, fits with room.
inline constexpr std::size_t kMaxRealtimeFrameBytes = 16 << 10;

/// Why a room could not be entered.
namespace JoinFailure {
inline constexpr int kNoSuchRoom = 1;
inline constexpr int kNotInvited = 2;
inline constexpr int kFull = 3;
inline constexpr int kNotOwnName = 4;
}  // namespace JoinFailure

struct RealtimeFriend {
  std::string user;
  bool isOnline = false;
  bool isInRoom = false;
};

/// One message of the chat or the relay, either way, as a JSON text frame. `op` says what it is, and only the fields
/// that kind uses are written. Whatever names a player is filled in by the server from the connection's ticket; the
/// fields a client may name are only those that say whom it addresses.
struct RealtimeFrame {
  std::string op;

  std::string ticket;
  std::string version;
  /// The server's word for who sent, entered or left; or, to the server, the player addressed.
  std::string user;
  std::string channel;
  std::string name;
  std::string view;
  std::string reason;

  /// A chat message is text, or bytes when `isBytes`.
  std::string text;
  std::vector<std::uint8_t> bytes;
  bool isBytes = false;

  std::vector<std::string> list;
  std::vector<bool> results;
  /// With `list` as their senders, for the messages of a channel.
  std::vector<RealtimeFrame> messages;
  std::vector<RealtimeFriend> friends;

  std::vector<std::int32_t> args;
  /// 0 for a room's host, 1 for its guest, stamped by the server.
  int seat = -1;
  int number = 0;
  bool flag = false;
};

std::string Encode(const RealtimeFrame& frame);
/// Nothing for a frame that is not one, or that has a field of the wrong kind.
std::optional<RealtimeFrame> DecodeRealtime(std::string_view text);

/// The host's stream travels in a binary frame of its own, as it is most of what the relay carries: this byte, the
/// view's length and name, six floats and four whole numbers, little-endian. A text frame starts with "{".
inline constexpr char kStreamTag = 1;
inline constexpr std::size_t kLongestViewName = 32;

struct StreamFrame {
  std::string view;
  std::array<float, 3> first{};
  std::array<float, 3> second{};
  std::array<std::int32_t, 4> numbers{};
};

std::string EncodeStream(const StreamFrame& stream);
/// Nothing for a frame that is not a stream, or has a view too long or a number that is not finite.
std::optional<StreamFrame> DecodeStream(std::string_view bytes);
inline bool IsStreamFrame(std::string_view frame) {
  return !frame.empty() && frame.front() == kStreamTag;
}

/// The frames that keep a connection alive. Any frame counts as a sign of life.
inline constexpr std::string_view kPingFrame = R"({"op":"ping"})";
inline constexpr std::string_view kPongFrame = R"({"op":"pong"})";

}  // namespace clank::protocol
