#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "server/api/Context.h"
#include "server/realtime/Hub.h"

namespace clank::server {

struct HttpOptions {
  /// "address:port", with an IPv6 address in brackets. Port 0 takes any free one.
  std::string listen = "127.0.0.1:8470";
  std::string database;
  /// PEM files. With them the server speaks only HTTPS.
  std::string certificate;
  std::string key;
  /// Without this, plain HTTP is only served on a loopback address.
  bool allowPlainHttp = false;
  /// Each has its own connection to the database.
  int threads = 1;
  int maxConnections = 1000;
  /// From one client address, or one IPv6 network of 64 bits: enough for a household's games, and few enough that one
  /// client cannot take every connection.
  int maxConnectionsPerAddress = 100;
  /// How long a client may take to send a request, or to take its reply, before it is dropped.
  std::chrono::seconds timeout{30};
  /// How long a connection may stay open without a request, or a TLS handshake, beginning. A game sends its batch as
  /// soon as it connects, so only a client that holds connections for their own sake waits longer.
  std::chrono::seconds idleTimeout{5};
  SenderLimits limits;
  /// Where the other servers over the same PostgreSQL reach this one's relay. Empty for the address it listens on.
  std::string nodeUrl;
  /// For the chat's and the relay's sockets, which stay open on the same port and count against the same limits.
  RealtimeSettings realtime;
};

/// Serves until SIGINT or SIGTERM, then finishes the requests that it has begun. Once clients can connect, it calls
/// `onListening` with its URL. Throws, with a message for the operator, when it cannot start.
void Serve(const HttpOptions& options, const std::function<void(const std::string& url)>& onListening);

}  // namespace clank::server
