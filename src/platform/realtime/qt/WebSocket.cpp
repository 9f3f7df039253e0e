/*
 * Runs each web socket on a thread of its own and passes what it hears to a listener on that
 * thread. WebSocket is the caller's side: it posts its requests to the SocketWorker's event loop,
 * where they run in the order they were made. The worker keeps frames until the connection is up,
 * sends keep-alives and tells of the end once. Close waits for the worker, so the listener may be
 * destroyed only after it. WebSocketMaker checks the server's address once and adds a path for
 * each socket.
 */
#include <QElapsedTimer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <chrono>
#include <utility>

#include "platform/realtime/Socket.h"
#include "protocol/realtime/Frames.h"

namespace clank {
namespace {

using namespace std::chrono_literals;

/// Often enough that the server, which waits 10 s, always hears from a game that is there.
constexpr auto kKeepAlive = 2s;
/// The server answers each keep-alive, so this long without a word means that it has gone.
constexpr auto kSilence = 10s;

// Lives on the socket's own thread, so that a level that holds the main thread for seconds does not stop the
// keep-alive.
class SocketWorker final : public QObject {
 public:
  SocketWorker(QUrl url, QList<QSslCertificate> authorities, RealtimeSocketListener& listener)
      : m_Url(std::move(url)), m_Authorities(std::move(authorities)), m_Listener(listener) {}

  // Runs on the worker's thread, since the socket and the timer must be created on the thread that
  // serves them; the constructor runs on the caller's.
  void Start() {
    m_Socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    if (!m_Authorities.isEmpty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      // Added to the default authorities, so certificates that the system accepts still work.
      tls.addCaCertificates(m_Authorities);
      m_Socket->setSslConfiguration(tls);
    }
    m_Socket->setMaxAllowedIncomingMessageSize(64 << 10);
    QObject::connect(m_Socket, &QWebSocket::connected, this, [this] {
      m_IsOpen = true;
      m_Listener.OnOpened();
      // Sends what was queued while connecting, in order. m_IsOpen is already set, so later frames
      // go straight out behind these.
      std::vector<std::string> waiting;
      waiting.swap(m_Waiting);
      for (const std::string& frame : waiting) Write(frame);
    });
    QObject::connect(m_Socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) {
      m_Heard.restart();
      if (!m_IsDone) m_Listener.OnFrame(frame.toStdString());
    });
    QObject::connect(m_Socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& frame) {
      m_Heard.restart();
      if (!m_IsDone) m_Listener.OnFrame(frame.toStdString());
    });
    QObject::connect(m_Socket, &QWebSocket::disconnected, this, [this] { End(m_Socket->errorString().toStdString()); });
    m_KeepAlive = new QTimer(this);
    QObject::connect(m_KeepAlive, &QTimer::timeout, this, [this] {
      // Checked at each tick of 2 s, so the end is noticed up to one tick late: with the last word
      // 9 s old at one tick, it comes at the next, at about 11 s. The clock starts in Start, so a
      // connection that never opens ends this way too.
      if (std::chrono::milliseconds(m_Heard.elapsed()) >= kSilence) {
        // End comes before abort, whose own disconnected signal would otherwise give the cause.
        End("The server has not answered for " + std::to_string(kSilence.count()) + " s");
        return m_Socket->abort();
      }
      if (m_IsOpen) m_Socket->sendTextMessage(QString::fromUtf8(protocol::kPingFrame));
    });
    m_KeepAlive->start(kKeepAlive);
    m_Heard.start();
    m_Socket->open(m_Url);
  }

  void Send(const std::string& frame) {
    if (m_IsOpen) {
      Write(frame);
    } else {
      m_Waiting.push_back(frame);
    }
  }

  // Nothing is told after it.
  void Stop() {
    m_IsDone = true;
    if (m_KeepAlive) m_KeepAlive->stop();
    if (m_Socket) {
      // Cut before close, so that the closing does not come back through End.
      m_Socket->disconnect(this);
      m_Socket->close();
    }
  }

 private:
  void Write(const std::string& frame) {
    // Stream frames are not text, so they travel as binary messages.
    if (protocol::IsStreamFrame(frame)) {
      m_Socket->sendBinaryMessage(QByteArray::fromStdString(frame));
    } else {
      m_Socket->sendTextMessage(QString::fromStdString(frame));
    }
  }

  // Both the silence check and the disconnected signal may lead here; the first one wins.
  void End(const std::string& cause) {
    if (m_IsDone) return;
    m_IsDone = true;
    m_IsOpen = false;
    m_KeepAlive->stop();
    m_Listener.OnClosed(cause.empty() ? "The connection ended" : cause);
  }

  QUrl m_Url;
  QList<QSslCertificate> m_Authorities;
  // Called on the worker's thread, so an implementation must guard what it shares with others.
  RealtimeSocketListener& m_Listener;
  QWebSocket* m_Socket = nullptr;
  QTimer* m_KeepAlive = nullptr;
  QElapsedTimer m_Heard;
  std::vector<std::string> m_Waiting;
  bool m_IsOpen = false;
  bool m_IsDone = false;
};

class WebSocket final : public RealtimeSocket {
 public:
  WebSocket(QUrl url, QList<QSslCertificate> authorities)
      : m_Url(std::move(url)), m_Authorities(std::move(authorities)) {}
  ~WebSocket() override { Close(); }
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  void Open(RealtimeSocketListener& listener) override {
    Close();
    m_Thread = std::make_unique<QThread>();
    m_Worker = new SocketWorker(m_Url, m_Authorities, listener);
    m_Worker->moveToThread(m_Thread.get());
    m_Thread->start();
    // Queued, so the caller does not wait for the connection. A Send that follows lands behind
    // Start in the same event loop.
    QMetaObject::invokeMethod(
        m_Worker, [worker = m_Worker] { worker->Start(); }, Qt::QueuedConnection);
  }

  void Send(std::string frame) override {
    if (!m_Worker) return;
    QMetaObject::invokeMethod(
        m_Worker, [worker = m_Worker, frame = std::move(frame)] { worker->Send(frame); }, Qt::QueuedConnection);
  }

  // Blocks until the worker has stopped and been deleted on its own thread; after that the
  // listener is not called again. Calling it from the worker's thread, such as from a listener's
  // method, would deadlock.
  void Close() override {
    if (!m_Thread) return;
    QMetaObject::invokeMethod(
        m_Worker,
        [worker = m_Worker] {
          worker->Stop();
          delete worker;
        },
        Qt::BlockingQueuedConnection);
    m_Worker = nullptr;
    m_Thread->quit();
    // A QThread must have finished before it is destroyed.
    m_Thread->wait();
    m_Thread.reset();
  }

 private:
  QUrl m_Url;
  QList<QSslCertificate> m_Authorities;
  std::unique_ptr<QThread> m_Thread;
  SocketWorker* m_Worker = nullptr;
};

class WebSocketMaker final : public RealtimeSocketMaker {
 public:
  WebSocketMaker(const std::string& address, const std::string& authorityFile)
      : m_Address(QString::fromStdString(address), QUrl::StrictMode) {
    if (m_Address.host().isEmpty() || (m_Address.scheme() != "http" && m_Address.scheme() != "https")) {
      throw std::runtime_error("A server's address starts with https:// or http://, unlike " + address);
    }
    m_Address.setScheme(m_Address.scheme() == "https" ? "wss" : "ws");
    m_Address = m_Address.adjusted(QUrl::StripTrailingSlash);
    if (authorityFile.empty()) return;
    m_Authorities = QSslCertificate::fromPath(QString::fromStdString(authorityFile));
    if (m_Authorities.isEmpty()) throw std::runtime_error("There is no certificate in " + authorityFile);
  }

  std::unique_ptr<RealtimeSocket> Make(std::string_view path) override {
    QUrl url = m_Address;
    // A lone slash counts as no path, so the result does not start with two. A base path /play and
    // a route /x give /play/x.
    url.setPath((url.path() == "/" ? QString() : url.path()) + QString::fromUtf8(path));
    return std::make_unique<WebSocket>(url, m_Authorities);
  }

 private:
  QUrl m_Address;
  QList<QSslCertificate> m_Authorities;
};

}  // namespace

std::shared_ptr<RealtimeSocketMaker> MakeWebSocketMaker(const std::string& address, const std::string& authorityFile) {
  return std::make_shared<WebSocketMaker>(address, authorityFile);
}

}  // namespace clank
