#pragma once

#include <optional>

#include "app/server/ServerConnection.h"
#include "engine/scene/Time.h"
#include "platform/realtime/Realtime.h"
#include "server/admin/Admin.h"

namespace clank::test {

/// Connects the web API to the built-in server for the rest of the test. Its clock is the WallClock. The chat and the
/// relay stay offline unless the test provides its own, as its friends are made up and a real server would take them
/// for strangers.
inline void StartServer() {
  static std::optional<ServerConnection> connection;
  connection.emplace(EWebPace::LockStep);
  Realtime::Provide(nullptr);
}

/// Gives the built-in server an operator's command, and returns what it prints.
inline std::string Admin(const protocol::TextList& words) {
  server::Service service(BuiltInDatabasePath());
  return server::RunAdminCommand(service, words, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
}

}  // namespace clank::test
