/*
 * Wraps calls of server functions, and reads values out of the text maps that the server answers
 * with.
 */
#include "backend/gateway/Requests.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace clank {

void LogFailure(const protocol::Error& error) {
  Log::Warning("{}", error.Report());
}

void CallServerFunction(std::string name, protocol::ValueMap arguments,
                        WebApi::ResultCallback<protocol::ExecuteCloudScript> onSuccess, WebApi::ErrorCallback onError) {
  SendRequest(protocol::ExecuteCloudScript{std::move(name), std::move(arguments), false}, std::move(onSuccess),
              std::move(onError));
}

const std::string* FindText(const protocol::TextMap& data, std::string_view key) {
  const auto found = data.find(std::string(key));
  // Points into data, so it is good only while that entry lives.
  return found == data.end() ? nullptr : &found->second;
}

std::optional<int> FindNumber(const protocol::TextMap& data, std::string_view key) {
  const std::string* text = FindText(data, key);
  if (!text) return std::nullopt;
  // "12" gives 12 and "abc" gives 0, while only a missing key gives no value.
  return ParseInt(*text).value_or(0);
}

}  // namespace clank
