#pragma once

#include <string>

#include "platform/web/WebApi.h"

namespace clank {

/// Ties the web API, the chat and the relay to the server that the "server" setting names or, when that is empty, to
/// the built-in one. Its end waits for the calls that are still on their way.
class ServerConnection {
 public:
  explicit ServerConnection(EWebPace pace);
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;
};

/// The built-in server's database, in the data directory.
std::string BuiltInDatabasePath();

/// A profile belongs to one server's account, so each shared server gets its own directory inside the data directory.
/// This opens the one for the "server" setting in its place. Call it before anything of the profile is read.
void OpenProfileDirectory();

}  // namespace clank
