#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/gateway/Session.h"
#include "platform/web/WebApi.h"
#include "protocol/api/Functions.h"

// How the game asks the server for anything. For a player who is signed out nothing is sent, and no callback comes.

namespace clank {

void LogFailure(const protocol::Error& error);

/// A failure is logged before `onError` hears of it.
template <class Request>
void SendRequest(Request request, WebApi::ResultCallback<Request> onSuccess = {}, WebApi::ErrorCallback onError = {}) {
  if (!Session::PlayerLoginIsValid()) return;
  WebApi::Send(std::move(request), std::move(onSuccess), [onError = std::move(onError)](const protocol::Error& error) {
    LogFailure(error);
    if (onError) onError(error);
  });
}

using FunctionResult = protocol::ExecuteCloudScriptResult;

void CallServerFunction(std::string name, protocol::ValueMap arguments = {},
                        WebApi::ResultCallback<protocol::ExecuteCloudScript> onSuccess = {},
                        WebApi::ErrorCallback onError = {});

/// The text under a key of the server's data, or null.
const std::string* FindText(const protocol::TextMap& data, std::string_view key);
/// The same as a number. A text that is none reads as 0.
std::optional<int> FindNumber(const protocol::TextMap& data, std::string_view key);

}  // namespace clank
