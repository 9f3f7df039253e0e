/*
 * Carries batches and probes over HTTP with Qt, and turns its signal-driven replies into calls
 * that block until there is an outcome. Each request goes through Await, which runs a nested event
 * loop until the reply finishes, grows too large, runs out of time or is stopped. After that the
 * reply is finished or aborted, and the caller reads the outcome from it.
 */
#include "platform/web/HttpTransport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <chrono>

namespace clank {
namespace {

using namespace std::chrono_literals;
using namespace protocol;

constexpr auto kLongestProbe = 5s;
constexpr auto kLongestBatch = 30s;
// 32 << 20 is 33,554,432 bytes, or 32 MiB; Await aborts a reply that has more than this unread.
constexpr qint64 kMaxReplyBytes = 32 << 20;

// Returns once the reply has finished, one way or another.
void Await(QNetworkReply& reply, std::chrono::milliseconds limit, const std::stop_token& stop) {
  QEventLoop loop;
  QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(&reply, &QNetworkReply::readyRead, &loop, [&] {
    if (reply.bytesAvailable() > kMaxReplyBytes) loop.quit();
  });
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  // The callback runs on the thread that requests the stop, so the quit is queued to the loop's
  // own thread. Queueing also covers a stop requested earlier: a direct quit before exec would be
  // lost.
  const std::stop_callback onStop(stop, [&] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
  // A reply that has already finished sends no second signal, and the loop would sit out the whole
  // limit. In lock step the loop runs inside the caller's frame, so user input is held back until
  // it ends.
  if (!reply.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!reply.isFinished()) reply.abort();
}

bool Fetches(QNetworkAccessManager& network, const QNetworkRequest& request, const std::stop_token& stop) {
  const std::unique_ptr<QNetworkReply> reply(network.get(request));
  Await(*reply, kLongestProbe, stop);
  return reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0;
}

class HttpTransport final : public WebTransport {
 public:
  HttpTransport(const std::string& address, const std::string& authorityFile)
      : m_Address(QString::fromStdString(address), QUrl::StrictMode) {
    if (m_Address.host().isEmpty() || (m_Address.scheme() != "http" && m_Address.scheme() != "https")) {
      throw std::runtime_error("A server's address starts with https:// or http://, unlike " + address);
    }
    if (authorityFile.empty()) return;
    m_Authorities = QSslCertificate::fromPath(QString::fromStdString(authorityFile));
    if (m_Authorities.isEmpty()) throw std::runtime_error("There is no certificate in " + authorityFile);
  }

  Reply Post(const std::string& batch, std::stop_token stop) override {
    QNetworkRequest request = RequestFor(kBatchPath);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const std::unique_ptr<QNetworkReply> reply(Network().post(request, QByteArray::fromStdString(batch)));
    Await(*reply, kLongestBatch, stop);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means that no HTTP answer came. An aborted reply is closed even if its status had
    // arrived, so a body cut short is not taken for a whole one.
    if (status != 0 && reply->isOpen()) return {status, reply->readAll().toStdString()};
    return Reply::Of(
        Error::Of(EError::ServiceUnavailable, "The server cannot be reached", reply->errorString().toStdString()));
  }

  bool IsReachable(std::stop_token stop) override { return Fetches(Network(), RequestFor(kHealthPath), stop); }

 private:
  // Made late, because it belongs to the thread that makes it.
  QNetworkAccessManager& Network() {
    if (!m_Network) m_Network = std::make_unique<QNetworkAccessManager>();
    return *m_Network;
  }

  QNetworkRequest RequestFor(std::string_view path) const {
    QUrl url = m_Address.adjusted(QUrl::StripTrailingSlash);
    // The address's own path is kept: "/game/" becomes "/game" and `path`, which has to start with
    // a slash, follows it. A bare "/" counts as empty, or the result would start with two slashes.
    url.setPath((url.path() == "/" ? QString() : url.path()) + QString::fromUtf8(path));
    QNetworkRequest request(url);
    // A redirect would carry the ticket somewhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!m_Authorities.isEmpty()) {
      // Starting from the default configuration keeps the system's authorities beside the added
      // ones.
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.addCaCertificates(m_Authorities);
      request.setSslConfiguration(tls);
    }
    return request;
  }

  QUrl m_Address;
  QList<QSslCertificate> m_Authorities;
  std::unique_ptr<QNetworkAccessManager> m_Network;
};

}  // namespace

std::unique_ptr<WebTransport> MakeHttpTransport(const std::string& address, const std::string& authorityFile) {
  return std::make_unique<HttpTransport>(address, authorityFile);
}

bool AnswersWithContent(const std::string& address, const std::stop_token& stop) {
  // The address need not be the server's, so neither the added authorities nor the other settings
  // of RequestFor apply here.
  QNetworkAccessManager network;
  return Fetches(network, QNetworkRequest(QUrl(QString::fromStdString(address))), stop);
}

}  // namespace clank
