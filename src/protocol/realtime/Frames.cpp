/*
 * Turns realtime frames into JSON text and back, and stream frames into a compact binary layout
 * and back. Encode and DecodeRealtime work through ToJson and FromJson, which call themselves for
 * nested messages; EncodeStream and DecodeStream work through Append and Read, four bytes at a
 * time. Writing JSON leaves out fields that hold their defaults, and reading leaves absent keys at
 * those defaults, so a changed default changes what a short frame means. The decoders give nullopt
 * for malformed input, not a partly filled frame.
 */
#include "protocol/realtime/Frames.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace clank::protocol {
namespace {

using Json = nlohmann::json;

// The outer frame has depth 0 and its messages depth 1, so a message cannot hold messages of its
// own. This bounds the recursion in both directions.
constexpr int kMostNesting = 1;

Json ToJson(const RealtimeFrame& frame, int depth) {
  Json json = Json::object();
  if (!frame.op.empty()) json["op"] = frame.op;
  const auto text = [&](const char* key, const std::string& value) {
    if (!value.empty()) json[key] = value;
  };
  text("ticket", frame.ticket);
  text("version", frame.version);
  text("user", frame.user);
  text("channel", frame.channel);
  text("name", frame.name);
  text("view", frame.view);
  text("reason", frame.reason);
  // Written even when empty, because FromJson sets isBytes from the presence of this key alone.
  if (frame.isBytes) {
    json["bytes"] = frame.bytes;
  } else {
    text("text", frame.text);
  }
  if (!frame.list.empty()) json["list"] = frame.list;
  if (!frame.results.empty()) json["results"] = frame.results;
  // Below the permitted depth, messages are dropped silently here, whereas FromJson refuses the
  // whole frame.
  if (!frame.messages.empty() && depth < kMostNesting) {
    Json& messages = json["messages"] = Json::array();
    for (const RealtimeFrame& message : frame.messages) messages.push_back(ToJson(message, depth + 1));
  }
  if (!frame.friends.empty()) {
    Json& friends = json["friends"] = Json::array();
    for (const RealtimeFriend& info : frame.friends) {
      friends.push_back({{"user", info.user}, {"online", info.isOnline}, {"inRoom", info.isInRoom}});
    }
  }
  if (!frame.args.empty()) json["args"] = frame.args;
  // Seat 0 is a real seat, so -1 stands for none and 0 is written. A number of 0 is left out and
  // reads back as 0.
  if (frame.seat >= 0) json["seat"] = frame.seat;
  if (frame.number != 0) json["number"] = frame.number;
  if (frame.flag) json["flag"] = true;
  return json;
}

// False when the key is there with a value of another kind.
template <class T>
bool Take(const Json& json, const char* key, T& value) {
  // An absent key counts as success and leaves the value as it was.
  const auto found = json.find(key);
  if (found == json.end()) return true;
  // The library throws on a mismatched kind but converts freely between kinds of number, which is
  // why FromJson checks the numeric fields beforehand.
  try {
    value = found->template get<T>();
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

bool IsWhole(const Json& value) {
  // Unsigned values come first because is_number_integer accepts them too: 18446744073709551615
  // read as a signed 64-bit number would turn into -1 and pass.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// The parser stores numbers without a minus sign as unsigned, so -1 fails the test of kind and 256
// the test of range.
bool IsByte(const Json& value) {
  return value.is_number_unsigned() && value.get<std::uint64_t>() <= UINT8_MAX;
}

std::optional<RealtimeFrame> FromJson(const Json& json, int depth) {
  if (!json.is_object()) return std::nullopt;
  RealtimeFrame frame;
  // Whole numbers must be whole: 1.5 is not a seat, and a float would be cut silently.
  for (const char* key : {"seat", "number"}) {
    if (json.contains(key) && !IsWhole(json[key])) return std::nullopt;
  }
  if (json.contains("args") && (!json["args"].is_array() || !std::ranges::all_of(json["args"], IsWhole))) {
    return std::nullopt;
  }
  if (json.contains("bytes") && (!json["bytes"].is_array() || !std::ranges::all_of(json["bytes"], IsByte))) {
    return std::nullopt;
  }
  const bool isRead =
      Take(json, "op", frame.op) && Take(json, "ticket", frame.ticket) && Take(json, "version", frame.version) &&
      Take(json, "user", frame.user) && Take(json, "channel", frame.channel) && Take(json, "name", frame.name) &&
      Take(json, "view", frame.view) && Take(json, "reason", frame.reason) && Take(json, "text", frame.text) &&
      Take(json, "bytes", frame.bytes) && Take(json, "list", frame.list) && Take(json, "results", frame.results) &&
      Take(json, "args", frame.args) && Take(json, "seat", frame.seat) && Take(json, "number", frame.number) &&
      Take(json, "flag", frame.flag);
  if (!isRead) return std::nullopt;
  frame.isBytes = json.contains("bytes");
  if (const auto messages = json.find("messages"); messages != json.end()) {
    // The key alone is enough for refusal in a nested message, even with an empty array.
    if (!messages->is_array() || depth >= kMostNesting) return std::nullopt;
    for (const Json& message : *messages) {
      std::optional<RealtimeFrame> read = FromJson(message, depth + 1);
      if (!read) return std::nullopt;
      frame.messages.push_back(std::move(*read));
    }
  }
  if (const auto friends = json.find("friends"); friends != json.end()) {
    if (!friends->is_array()) return std::nullopt;
    for (const Json& info : *friends) {
      RealtimeFriend read;
      if (!info.is_object() || !Take(info, "user", read.user) || !Take(info, "online", read.isOnline) ||
          !Take(info, "inRoom", read.isInRoom)) {
        return std::nullopt;
      }
      frame.friends.push_back(std::move(read));
    }
  }
  return frame;
}

}  // namespace

namespace {

// Writes the lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
template <class T>
void Append(std::string& bytes, T value) {
  static_assert(sizeof(T) == 4);
  const auto word = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
}

// Reverses Append, starting from the highest byte. It checks no bounds, so the caller must make
// sure that four bytes follow the position.
template <class T>
T Read(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int index = 3; index >= 0; --index) {
    // Without the cast to unsigned, a byte such as 0x80 could be sign-extended and overwrite the
    // higher bits.
    word = (word << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
  }
  return std::bit_cast<T>(word);
}

// Six floats and four integers. It must match the arrays of StreamFrame, as both the encoder and
// the decoder's size check rest on it.
constexpr std::size_t kStreamNumbers = 10;

}  // namespace

std::string EncodeStream(const StreamFrame& stream) {
  std::string bytes;
  bytes.reserve(2 + stream.view.size() + 4 * kStreamNumbers);
  bytes.push_back(kStreamTag);
  // The length is capped just as the name is cut in the next step, so the two agree for a longer
  // name. It also keeps the length within one byte.
  bytes.push_back(static_cast<char>(std::min(stream.view.size(), kLongestViewName)));
  bytes.append(stream.view.substr(0, kLongestViewName));
  for (const float value : stream.first) Append(bytes, value);
  for (const float value : stream.second) Append(bytes, value);
  for (const std::int32_t value : stream.numbers) Append(bytes, value);
  return bytes;
}

std::optional<StreamFrame> DecodeStream(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != kStreamTag) return std::nullopt;
  const auto viewLength = static_cast<std::size_t>(static_cast<unsigned char>(bytes[1]));
  // The size must match exactly: a view of 3 characters needs 2 + 3 + 40 = 45 bytes. This is what
  // keeps each later Read within the frame.
  if (viewLength == 0 || viewLength > kLongestViewName || bytes.size() != 2 + viewLength + 4 * kStreamNumbers) {
    return std::nullopt;
  }
  StreamFrame stream{.view = std::string(bytes.substr(2, viewLength))};
  std::size_t at = 2 + viewLength;
  for (std::array<float, 3>* position : {&stream.first, &stream.second}) {
    for (float& value : *position) {
      value = Read<float>(bytes, at);
      at += 4;
      if (!std::isfinite(value)) return std::nullopt;
    }
  }
  for (std::int32_t& value : stream.numbers) {
    value = Read<std::int32_t>(bytes, at);
    at += 4;
  }
  return stream;
}

std::string Encode(const RealtimeFrame& frame) {
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw.
  return ToJson(frame, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<RealtimeFrame> DecodeRealtime(std::string_view text) {
  // Checked before parsing, so an oversized frame costs no parsing work.
  if (text.size() > kMaxRealtimeFrameBytes) return std::nullopt;
  // With exceptions turned off, a syntax error yields a discarded value.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return FromJson(json, 0);
}

}  // namespace clank::protocol
