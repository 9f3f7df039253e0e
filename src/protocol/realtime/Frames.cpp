#include "protocol/realtime/Frames.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace clank::protocol {
namespace {

using Json = nlohmann::json;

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
  if (frame.isBytes) {
    json["bytes"] = frame.bytes;
  } else {
    text("text", frame.text);
  }
  if (!frame.list.empty()) json["list"] = frame.list;
  if (!frame.results.empty()) json["results"] = frame.results;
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
  if (frame.seat >= 0) json["seat"] = frame.seat;
  if (frame.number != 0) json["number"] = frame.number;
  if (frame.flag) json["flag"] = true;
  if (frame.op == "stream") {
    json["first"] = frame.first;
    json["second"] = frame.second;
    json["numbers"] = frame.numbers;
  }
  return json;
}

// False when the key is there with a value of another kind.
template <class T>
bool Take(const Json& json, const char* key, T& value) {
  const auto found = json.find(key);
  if (found == json.end()) return true;
  try {
    value = found->template get<T>();
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

bool IsWhole(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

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
  if (json.contains("numbers") && (!json["numbers"].is_array() || !std::ranges::all_of(json["numbers"], IsWhole))) {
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
      Take(json, "flag", frame.flag) && Take(json, "first", frame.first) && Take(json, "second", frame.second) &&
      Take(json, "numbers", frame.numbers);
  if (!isRead) return std::nullopt;
  if (!std::ranges::all_of(frame.first, [](float value) { return std::isfinite(value); }) ||
      !std::ranges::all_of(frame.second, [](float value) { return std::isfinite(value); })) {
    return std::nullopt;
  }
  frame.isBytes = json.contains("bytes");
  if (const auto messages = json.find("messages"); messages != json.end()) {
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

std::string Encode(const RealtimeFrame& frame) {
  return ToJson(frame, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<RealtimeFrame> DecodeRealtime(std::string_view text) {
  if (text.size() > kMaxRealtimeFrameBytes) return std::nullopt;
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return FromJson(json, 0);
}

}  // namespace clank::protocol
