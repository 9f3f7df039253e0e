#include "server/http/HttpServer.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "protocol/realtime/Frames.h"
#include "protocol/rules/Text.h"
#include "server/api/Service.h"
#include "server/storage/Checkpoints.h"

namespace clank::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using protocol::Error;
using protocol::Reply;
using Tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;

constexpr int kHttp11 = 11;
constexpr auto kPauseAfterFailedAccept = std::chrono::milliseconds(100);
/// What is read of a request before the parser takes over.
constexpr std::size_t kFirstRead = 4 << 10;
/// An IPv6 client is usually given a whole network of this many bits, and may send from any address in it.
constexpr std::size_t kIpv6NetworkBytes = 8;
/// What may wait to be written to one socket; a client that takes it no faster is dropped.
constexpr std::size_t kMostQueuedBytes = 1 << 20;
constexpr auto kTickInterval = std::chrono::milliseconds(250);

Tcp::endpoint ParseEndpoint(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  std::string host = text.substr(0, colon);
  std::erase_if(host, [](char character) { return character == '[' || character == ']'; });
  beast::error_code error;
  const asio::ip::address address = asio::ip::make_address(host, error);
  const auto port = protocol::ParseNumber<std::uint16_t>(text.substr(colon + 1));
  if (error || !port) throw std::runtime_error(text + " is not an address and port, such as 0.0.0.0:8470");
  return {address, *port};
}

std::optional<asio::ssl::context> LoadTls(const HttpOptions& options) {
  if (options.certificate.empty()) return std::nullopt;
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  beast::error_code error;
  tls.use_certificate_chain_file(options.certificate, error);
  if (!error) tls.use_private_key_file(options.key, asio::ssl::context::pem, error);
  if (error || !SSL_CTX_check_private_key(tls.native_handle())) {
    throw std::runtime_error("Cannot use " + options.certificate + " with the key " + options.key);
  }
  return tls;
}

// Whom the limits for one address count a connection against.
std::string SenderOf(const Tcp::socket& socket) {
  beast::error_code error;
  asio::ip::address address = socket.remote_endpoint(error).address();
  if (error) return {};
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  if (address.is_v4()) return address.to_string();
  asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
  std::fill(bytes.begin() + kIpv6NetworkBytes, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

// The connections open from each sender, for the acceptor to count up and the workers to count down.
class Senders {
 public:
  explicit Senders(int most) : m_Most(most) {}

  /// False when the sender has the most connections already.
  bool Admit(const std::string& sender) {
    const std::lock_guard lock(m_Mutex);
    int& count = m_Counts[sender];
    if (count >= m_Most) return false;
    ++count;
    return true;
  }

  void Release(const std::string& sender) {
    const std::lock_guard lock(m_Mutex);
    if (--m_Counts[sender] == 0) m_Counts.erase(sender);
  }

 private:
  const int m_Most;
  std::mutex m_Mutex;
  std::map<std::string, int> m_Counts;
};

// One admitted connection, for as long as it is open.
class Admission {
 public:
  Admission(Senders& senders, std::string sender) : m_Senders(senders), m_Sender(std::move(sender)) {}
  ~Admission() { m_Senders.Release(m_Sender); }
  Admission(const Admission&) = delete;
  Admission& operator=(const Admission&) = delete;

  const std::string& Sender() const { return m_Sender; }

 private:
  Senders& m_Senders;
  std::string m_Sender;
};

Reply Route(Service& service, const Request& request, std::string_view sender) {
  const std::string_view target = request.target();
  if (request.method() == http::verb::post && target == protocol::kBatchPath) {
    return service.Handle(request.body(), SystemTime(), sender);
  }
  if (request.method() == http::verb::get && target == protocol::kHealthPath) {
    return service.IsHealthy() ? Reply{.body = R"({"Status":"ok"})"}
                               : Reply::Of(Error::Of(EError::ServiceUnavailable, "The database does not answer"));
  }
  return Reply::Of(Error::Of(EError::NotFound, "There is nothing at this address"));
}

// Nothing when the client has gone, or has stalled.
std::optional<Reply> ReplyToUnreadable(beast::error_code error) {
  if (error == http::error::body_limit || error == http::error::header_limit) {
    return Reply::Of(Error::Of(EError::TooLarge, "The request is too large"));
  }
  const bool isHttpError = error.category() == make_error_code(http::error::bad_method).category();
  if (!isHttpError || error == http::error::end_of_stream || error == http::error::partial_message) return std::nullopt;
  return Reply::Of(Error::Of(EError::InvalidRequest, "The request is not HTTP"));
}

// A chat's or a relay's socket. Frames from the hub, on any thread, are written in their order on the worker's.
template <class Stream>
class SocketPeer : public RealtimePeer, public std::enable_shared_from_this<SocketPeer<Stream>> {
 public:
  explicit SocketPeer(Stream stream) : m_Socket(std::move(stream)) {}

  websocket::stream<Stream>& Socket() { return m_Socket; }

  void Send(std::string frame) override {
    const std::lock_guard lock(m_Mutex);
    if (m_IsClosing) return;
    m_QueuedBytes += frame.size();
    if (m_QueuedBytes > kMostQueuedBytes) {
      m_Queue.clear();
      m_IsClosing = true;
    } else {
      m_Queue.push_back(std::move(frame));
    }
    Wake();
  }

  void Close() override {
    const std::lock_guard lock(m_Mutex);
    m_IsClosing = true;
    Closing();
    Wake();
  }

 protected:
  /// With the lock held, when the hub closes the peer.
  virtual void Closing() {}
  /// With the lock held: whether frames may go out yet.
  virtual bool IsWritable() { return true; }

  // With the lock held.
  void Wake() {
    if (m_IsWriting || !IsWritable()) return;
    m_IsWriting = true;
    asio::post(m_Socket.get_executor(), [self = this->shared_from_this()] { self->WriteNext(); });
  }

  websocket::stream<Stream> m_Socket;
  std::mutex m_Mutex;
  std::deque<std::string> m_Queue;
  bool m_IsClosing = false;

 private:
  void WriteNext() {
    {
      const std::lock_guard lock(m_Mutex);
      if (m_Queue.empty()) {
        if (!m_IsClosing) {
          m_IsWriting = false;
          return;
        }
        m_Socket.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
        return;
      }
      m_Writing = std::move(m_Queue.front());
      m_Queue.pop_front();
      m_QueuedBytes -= m_Writing.size();
    }
    m_Socket.binary(protocol::IsStreamFrame(m_Writing));
    m_Socket.async_write(asio::buffer(m_Writing),
                         [self = this->shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                           if (error) {
                             // The reader finds the same and tells the hub.
                             const std::lock_guard lock(self->m_Mutex);
                             self->m_Queue.clear();
                             return;
                           }
                           self->WriteNext();
                         });
  }

  std::string m_Writing;
  std::size_t m_QueuedBytes = 0;
  bool m_IsWriting = false;
};

// A guest's seat in a room of another node: a socket to its relay, as a game's would be.
template <class Stream>
class LinkPeer final : public SocketPeer<Stream> {
 public:
  LinkPeer(Stream stream, std::function<void(std::string)> onFrame, std::function<void()> onClosed)
      : SocketPeer<Stream>(std::move(stream)), m_OnFrame(std::move(onFrame)), m_OnClosed(std::move(onClosed)) {}

  /// Connects, and hands on what comes back until either end closes. `self` keeps the peer while it runs, as the
  /// hub may let go of it at any time.
  static asio::awaitable<void> Run(std::shared_ptr<LinkPeer> self, std::string host, std::string port,
                                   std::chrono::seconds timeout) {
    co_await self->Converse(host, port, timeout);
  }

 private:
  using SocketPeer<Stream>::m_Socket;
  using SocketPeer<Stream>::m_Mutex;
  using SocketPeer<Stream>::m_Queue;
  using SocketPeer<Stream>::m_IsClosing;

  asio::awaitable<void> Converse(const std::string& host, const std::string& port, std::chrono::seconds timeout) {
    try {
      Tcp::resolver resolver(m_Socket.get_executor());
      auto& tcp = beast::get_lowest_layer(m_Socket);
      tcp.expires_after(timeout);
      co_await tcp.async_connect(co_await resolver.async_resolve(host, port, use_awaitable), use_awaitable);
      tcp.socket().set_option(Tcp::no_delay(true));
      if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
        // The other node's certificate is checked as a game checks the server's.
        SSL_set_tlsext_host_name(m_Socket.next_layer().native_handle(), host.c_str());
        m_Socket.next_layer().set_verify_callback(asio::ssl::host_name_verification(host));
        co_await m_Socket.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
      }
      tcp.expires_never();
      m_Socket.set_option(websocket::stream_base::timeout{
          .handshake_timeout = timeout, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
      m_Socket.read_message_max(protocol::kMaxRealtimeFrameBytes);
      co_await m_Socket.async_handshake(host, std::string(protocol::kRelayPath), use_awaitable);
      {
        const std::lock_guard lock(m_Mutex);
        m_IsOpen = true;
        if (!m_Queue.empty() || m_IsClosing) this->Wake();
      }
      beast::flat_buffer buffer;
      while (true) {
        co_await m_Socket.async_read(buffer, use_awaitable);
        std::string frame = beast::buffers_to_string(buffer.data());
        buffer.consume(buffer.size());
        if (IsForgotten()) break;
        m_OnFrame(std::move(frame));
      }
    } catch (const boost::system::system_error& failure) {
      if (!IsForgotten()) spdlog::info("A link to another node ended: {}", failure.code().message());
    }
    beast::error_code ignored;
    beast::get_lowest_layer(m_Socket).socket().close(ignored);
    bool wasForgotten = false;
    {
      const std::lock_guard lock(m_Mutex);
      wasForgotten = std::exchange(m_IsForgotten, true);
    }
    if (!wasForgotten) m_OnClosed();
  }

  bool IsForgotten() {
    const std::lock_guard lock(m_Mutex);
    return m_IsForgotten;
  }

  void Closing() override { m_IsForgotten = true; }

  bool IsWritable() override {
    // Before the socket is open, a close can only cut the connecting short.
    if (!m_IsOpen && m_IsClosing) {
      asio::post(m_Socket.get_executor(), [self = this->shared_from_this()] {
        beast::error_code ignored;
        beast::get_lowest_layer(self->Socket()).socket().close(ignored);
      });
    }
    return m_IsOpen;
  }

  std::function<void(std::string)> m_OnFrame;
  std::function<void()> m_OnClosed;
  bool m_IsOpen = false;
  /// Closed by the hub, which is then told nothing more.
  bool m_IsForgotten = false;
};

// The links of this node to the others, on a thread of their own.
class SocketLinks final : public RealtimeLinks {
 public:
  explicit SocketLinks(std::chrono::seconds timeout) : m_Timeout(timeout) {
    m_Tls.set_default_verify_paths();
    m_Tls.set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(m_Tls.native_handle(), TLS1_2_VERSION);
    m_Thread = std::jthread([this] { m_Io.run(); });
  }

  ~SocketLinks() override {
    m_KeepRunning.reset();
    m_Io.stop();
  }
  SocketLinks(const SocketLinks&) = delete;
  SocketLinks& operator=(const SocketLinks&) = delete;

  std::shared_ptr<RealtimePeer> Open(const std::string& node, std::function<void(std::string)> onFrame,
                                     std::function<void()> onClosed) override {
    // "http://host:port" or "https://host:port", with an IPv6 address in brackets.
    const bool isSecure = node.starts_with("https://");
    std::string_view rest = node;
    rest.remove_prefix(std::min(rest.size(), rest.find("://") == std::string_view::npos ? 0 : rest.find("://") + 3));
    rest = rest.substr(0, rest.find('/'));
    const std::size_t colon = rest.rfind(':');
    const bool hasPort = colon != std::string_view::npos && rest.find(']', colon) == std::string_view::npos;
    std::string host(hasPort ? rest.substr(0, colon) : rest);
    std::erase_if(host, [](char character) { return character == '[' || character == ']'; });
    std::string port(hasPort ? rest.substr(colon + 1) : (isSecure ? "443" : "80"));
    if (isSecure) {
      auto peer = std::make_shared<LinkPeer<beast::ssl_stream<beast::tcp_stream>>>(
          beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(m_Io), m_Tls), std::move(onFrame),
          std::move(onClosed));
      asio::co_spawn(m_Io, LinkPeer<beast::ssl_stream<beast::tcp_stream>>::Run(peer, host, port, m_Timeout),
                     asio::detached);
      return peer;
    }
    auto peer =
        std::make_shared<LinkPeer<beast::tcp_stream>>(beast::tcp_stream(m_Io), std::move(onFrame), std::move(onClosed));
    asio::co_spawn(m_Io, LinkPeer<beast::tcp_stream>::Run(peer, host, port, m_Timeout), asio::detached);
    return peer;
  }

 private:
  std::chrono::seconds m_Timeout;
  asio::ssl::context m_Tls{asio::ssl::context::tls_client};
  asio::io_context m_Io{1};
  asio::executor_work_guard<asio::io_context::executor_type> m_KeepRunning{m_Io.get_executor()};
  std::jthread m_Thread;
};

std::optional<ERealtimeService> RealtimeServiceAt(const Request& request) {
  if (!websocket::is_upgrade(request)) return std::nullopt;
  if (request.target() == protocol::kChatPath) return ERealtimeService::Chat;
  if (request.target() == protocol::kRelayPath) return ERealtimeService::Relay;
  return std::nullopt;
}

// A thread with its own connection to the database, and the clients that were handed to it.
class Worker {
 public:
  Worker(const HttpOptions& options, asio::ssl::context* tls, RealtimeHub& hub)
      : m_Hub(hub),
        m_Timeout(options.timeout),
        m_IdleTimeout(std::min(options.idleTimeout, options.timeout)),
        m_Tls(tls),
        m_Service(options.database, options.limits) {
    if (!Database::IsPostgresUrl(options.database)) m_Service.LeaveCheckpointsToOthers();
    m_Service.Prepare();
    m_Thread = std::jthread([this] { m_Io.run(); });
  }

  ~Worker() {
    asio::post(m_Io, [this] {
      m_IsStopping = true;
      for (beast::tcp_stream* stream : m_Awaited) stream->close();
      for (beast::tcp_stream* stream : m_Sockets) stream->close();
    });
    m_KeepRunning.reset();
  }

  asio::io_context& Io() { return m_Io; }
  int Clients() const { return m_Clients; }

  void Adopt(Tcp::socket socket, std::unique_ptr<Admission> admission) {
    ++m_Clients;
    // Whatever goes wrong with a client ends only that client's connection.
    asio::co_spawn(m_Io, Welcome(std::move(socket), std::move(admission)),
                   [this](const std::exception_ptr&) { --m_Clients; });
  }

 private:
  // While one exists we are waiting for the client, who may be dropped by the timeout or by the server's stop.
  class Awaiting {
   public:
    Awaiting(Worker& worker, beast::tcp_stream& stream, std::chrono::seconds timeout)
        : m_Worker(worker), m_Stream(stream) {
      worker.m_Awaited.insert(&stream);
      stream.expires_after(timeout);
      if (worker.m_IsStopping) stream.close();
    }
    ~Awaiting() { m_Worker.m_Awaited.erase(&m_Stream); }

   private:
    Worker& m_Worker;
    beast::tcp_stream& m_Stream;
  };

  asio::awaitable<void> Welcome(Tcp::socket socket, std::unique_ptr<Admission> admission) {
    socket.set_option(Tcp::no_delay(true));
    // Plain HTTP tries each read and write at once, and never blocks on one: see AtOnce.
    if (!m_Tls) socket.non_blocking(true);
    beast::tcp_stream plain(std::move(socket));
    if (!m_Tls) co_return co_await Converse(plain, admission->Sender());

    beast::ssl_stream<beast::tcp_stream> secure(std::move(plain), *m_Tls);
    {
      const Awaiting awaiting(*this, secure.next_layer(), m_IdleTimeout);
      co_await secure.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    }
    co_await Converse(secure, admission->Sender());
  }

  // False when the client has sent nothing in the idle time, or has gone.
  template <class Stream>
  asio::awaitable<bool> AwaitRequest(Stream& stream, beast::flat_buffer& buffer) {
    if (buffer.size() > 0) co_return true;
    beast::error_code error;
    const Awaiting awaiting(*this, beast::get_lowest_layer(stream), m_IdleTimeout);
    const std::size_t bytes =
        co_await stream.async_read_some(buffer.prepare(kFirstRead), asio::redirect_error(use_awaitable, error));
    buffer.commit(bytes);
    co_return !error && !m_IsStopping;
  }

  template <class Stream>
  asio::awaitable<void> Converse(Stream& stream, std::string_view sender) {
    beast::tcp_stream& tcp = beast::get_lowest_layer(stream);
    beast::flat_buffer buffer(protocol::kMaxBatchBytes);
    for (bool staysOpen = true; staysOpen;) {
      if (!co_await AwaitRequest(stream, buffer)) co_return;
      http::request_parser<http::string_body> parser;
      parser.body_limit(protocol::kMaxBatchBytes);
      beast::error_code error;
      if (!AtOnce(stream, error, [&] { http::read(stream, buffer, parser, error); })) {
        const Awaiting awaiting(*this, tcp, m_Timeout);
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
      }
      if (m_IsStopping) co_return;
      if (const std::optional<ERealtimeService> service = error ? std::nullopt : RealtimeServiceAt(parser.get())) {
        co_return co_await ServeSocket(std::move(stream), parser.release(), *service);
      }
      // Not in a conditional expression, which the compiler gets wrong around co_await.
      std::optional<Reply> reply;
      if (error) {
        reply = ReplyToUnreadable(error);
      } else {
        reply = co_await Routed(parser.get(), sender);
      }
      if (!reply) co_return;

      staysOpen = !error && parser.get().keep_alive();
      http::response<http::string_body> response(static_cast<http::status>(reply->status), kHttp11,
                                                 std::move(reply->body));
      response.set(http::field::content_type, "application/json");
      response.keep_alive(staysOpen);
      response.prepare_payload();
      http::response_serializer<http::string_body> serializer(response);
      if (!AtOnce(stream, error, [&] { http::write(stream, serializer, error); })) {
        tcp.expires_after(m_Timeout);
        co_await http::async_write(stream, serializer, use_awaitable);
      } else if (error) {
        co_return;
      }
    }
  }

  // Most requests arrive whole and most replies fit the socket's buffer, so a plain connection first tries `work`,
  // which reads or writes without waiting, and is done unless that ended in "would block". Only then is the rest
  // left to a timed wait, from where `work` stopped. A TLS stream always waits.
  template <class Stream>
  static bool AtOnce(Stream& /*stream*/, beast::error_code& error, const std::function<void()>& work) {
    if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
      return false;
    } else {
      error = {};
      work();
      if (error != asio::error::would_block) return true;
      error = {};
      return false;
    }
  }

  // A batch waits for those that were read with it, which are carried out together and answered once all of them
  // are kept: writing them to the disk once takes far less than writing each.
  asio::awaitable<Reply> Routed(const Request& request, std::string_view sender) {
    if (request.method() != http::verb::post || request.target() != protocol::kBatchPath) {
      co_return Route(m_Service, request, sender);
    }
    Waiting waiting{.request = {request.body(), sender}, .answered = asio::steady_timer(m_Io), .reply = {}};
    waiting.answered.expires_at(asio::steady_timer::time_point::max());
    m_Ready.push_back(&waiting);
    if (m_Ready.size() == 1) asio::post(m_Io, [this] { HandleReady(); });
    beast::error_code error;
    if (!waiting.reply) co_await waiting.answered.async_wait(asio::redirect_error(use_awaitable, error));
    co_return std::move(*waiting.reply);
  }

  void HandleReady() {
    const std::vector<Waiting*> ready = std::exchange(m_Ready, {});
    std::vector<Service::Request> requests;
    for (const Waiting* waiting : ready) requests.push_back(waiting->request);
    std::vector<Reply> replies;
    try {
      replies = m_Service.HandleTogether(requests, SystemTime());
    } catch (const std::exception& failure) {
      spdlog::error("Requests failed: {}", failure.what());
      replies.assign(ready.size(),
                     Reply::Of(Error::Of(EError::ServiceUnavailable, "The server could not carry out the request")));
    }
    for (std::size_t index = 0; index < ready.size(); ++index) {
      ready[index]->reply = std::move(replies[index]);
      ready[index]->answered.cancel();
    }
  }

  // The rest of the connection belongs to the hub.
  template <class Stream>
  asio::awaitable<void> ServeSocket(Stream stream, Request request, ERealtimeService service) {
    beast::get_lowest_layer(stream).expires_never();
    const auto peer = std::make_shared<SocketPeer<Stream>>(std::move(stream));
    websocket::stream<Stream>& socket = peer->Socket();
    socket.set_option(websocket::stream_base::timeout{
        .handshake_timeout = m_Timeout, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
    socket.read_message_max(protocol::kMaxRealtimeFrameBytes);
    socket.text(true);
    beast::tcp_stream& tcp = beast::get_lowest_layer(socket);
    m_Sockets.insert(&tcp);
    struct Forgotten {
      ~Forgotten() { worker.m_Sockets.erase(&tcp); }
      Worker& worker;
      beast::tcp_stream& tcp;
    } forgotten{*this, tcp};
    if (m_IsStopping) co_return;

    beast::error_code error;
    co_await socket.async_accept(request, asio::redirect_error(use_awaitable, error));
    if (error) co_return;
    const RealtimeHub::ConnectionId id = m_Hub.Open(service, peer);
    beast::flat_buffer buffer;
    while (true) {
      co_await socket.async_read(buffer, asio::redirect_error(use_awaitable, error));
      if (error || m_IsStopping) break;
      m_Hub.Receive(id, std::string_view(static_cast<const char*>(buffer.data().data()), buffer.size()));
      buffer.consume(buffer.size());
    }
    m_Hub.Closed(id);
  }

  struct Waiting {
    Service::Request request;
    asio::steady_timer answered;
    std::optional<Reply> reply;
  };

  RealtimeHub& m_Hub;
  std::chrono::seconds m_Timeout;
  std::chrono::seconds m_IdleTimeout;
  asio::ssl::context* m_Tls;
  Service m_Service;
  std::set<beast::tcp_stream*> m_Awaited;
  std::set<beast::tcp_stream*> m_Sockets;
  std::vector<Waiting*> m_Ready;
  bool m_IsStopping = false;
  std::atomic<int> m_Clients = 0;
  asio::io_context m_Io{1};
  asio::executor_work_guard<asio::io_context::executor_type> m_KeepRunning{m_Io.get_executor()};
  std::jthread m_Thread;
};

// A connection that is not adopted is closed at once.
asio::awaitable<void> Accept(Tcp::acceptor& acceptor, std::deque<Worker>& workers, Senders& senders,
                             int maxClientsPerWorker) {
  while (acceptor.is_open()) {
    Worker& worker = *std::ranges::min_element(workers, {}, &Worker::Clients);
    Tcp::socket socket(worker.Io());
    beast::error_code error;
    co_await acceptor.async_accept(socket, asio::redirect_error(use_awaitable, error));
    if (!error) {
      std::string sender = SenderOf(socket);
      if (worker.Clients() < maxClientsPerWorker && senders.Admit(sender)) {
        worker.Adopt(std::move(socket), std::make_unique<Admission>(senders, std::move(sender)));
      }
    } else if (acceptor.is_open()) {
      spdlog::warn("Cannot accept a connection: {}", error.message());
      asio::steady_timer pause(acceptor.get_executor(), kPauseAfterFailedAccept);
      co_await pause.async_wait(use_awaitable);
    }
  }
}

asio::awaitable<void> Tick(Tcp::acceptor& acceptor, RealtimeHub& hub) {
  asio::steady_timer timer(acceptor.get_executor());
  while (acceptor.is_open()) {
    timer.expires_after(kTickInterval);
    co_await timer.async_wait(use_awaitable);
    hub.Tick();
  }
}

}  // namespace

void Serve(const HttpOptions& options, const std::function<void(const std::string& url)>& onListening) {
  const Tcp::endpoint endpoint = ParseEndpoint(options.listen);
  std::optional<asio::ssl::context> tls = LoadTls(options);
  if (!tls && !endpoint.address().is_loopback() && !options.allowPlainHttp) {
    throw std::runtime_error(
        "Plain HTTP would show every player's secrets to the network. Give --certificate and --key, or "
        "--allow-plain-http if a proxy in front does the encrypting.");
  }

  asio::io_context io(1);
  Tcp::acceptor acceptor(io, endpoint);
  const std::string host = options.listen.substr(0, options.listen.rfind(':'));
  const std::string url = fmt::format("{}://{}:{}", tls ? "https" : "http", host, acceptor.local_endpoint().port());

  // Before the workers, whose connections count down here until the last one has ended.
  Senders senders(options.maxConnectionsPerAddress);
  RealtimeNode node;
  if (Database::IsPostgresUrl(options.database)) {
    node = {.url = options.nodeUrl.empty() ? url : options.nodeUrl,
            .links = std::make_shared<SocketLinks>(options.timeout)};
  }
  RealtimeHub hub(options.database, options.realtime, std::move(node));
  std::deque<Worker> workers;
  for (int index = 0; index < options.threads; ++index) workers.emplace_back(options, tls ? &*tls : nullptr, hub);
  std::optional<Checkpoints> checkpoints;
  if (!Database::IsPostgresUrl(options.database)) checkpoints.emplace(options.database);
  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](beast::error_code, int) { acceptor.close(); });
  const int maxClientsPerWorker = (options.maxConnections - 1) / options.threads + 1;
  asio::co_spawn(io, Accept(acceptor, workers, senders, maxClientsPerWorker), asio::detached);
  asio::co_spawn(io, Tick(acceptor, hub), asio::detached);

  onListening(url);
  io.run();
}

}  // namespace clank::server
