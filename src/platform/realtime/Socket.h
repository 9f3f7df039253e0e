#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace clank {

/// Hears a socket. The calls may come from any thread, but one at a time and in order, and none after Close.
class RealtimeSocketListener {
 public:
  virtual ~RealtimeSocketListener() = default;
  virtual void OnOpened() = 0;
  virtual void OnFrame(std::string frame) = 0;
  /// The connection ended, or could not be made: the last call.
  virtual void OnClosed(std::string cause) = 0;
};

/// A connection to one of the server's realtime services, which carries text frames both ways. It keeps itself
/// alive whatever the thread that opened it is doing, and closes itself when the server falls silent.
class RealtimeSocket {
 public:
  virtual ~RealtimeSocket() = default;
  virtual void Open(RealtimeSocketListener& listener) = 0;
  /// Frames sent before the socket is open go once it is.
  virtual void Send(std::string frame) = 0;
  /// Nothing more is heard after it.
  virtual void Close() = 0;
};

/// Opens sockets to one server, by the path of the service.
class RealtimeSocketMaker {
 public:
  virtual ~RealtimeSocketMaker() = default;
  virtual std::unique_ptr<RealtimeSocket> Make(std::string_view path) = 0;
};

class RealtimeServices;

/// The chat and the relay over the maker's sockets.
std::unique_ptr<RealtimeServices> MakeSocketServices(std::shared_ptr<RealtimeSocketMaker> maker);

/// Sockets to the server at an http or https address, as ws or wss, on a worker thread each. An authority file names
/// a certificate to trust besides the system's, as for the web API.
std::shared_ptr<RealtimeSocketMaker> MakeWebSocketMaker(const std::string& address, const std::string& authorityFile);

}  // namespace clank
