#include "app/server/ServerConnection.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "platform/realtime/Realtime.h"
#include "platform/realtime/Socket.h"
#include "platform/settings/Settings.h"
#include "platform/web/HttpTransport.h"
#include "protocol/realtime/Frames.h"
#include "protocol/rules/Secrets.h"
#include "server/api/Service.h"
#include "server/realtime/Hub.h"
#include "server/storage/SqliteFile.h"

namespace clank {
namespace {

constexpr std::string_view kDatabaseName = "server.db";
constexpr std::string_view kBackupName = "server.backup.db";
constexpr std::string_view kRestoredName = "server.restored.db";
// Of the steady clock, as the game's own may be moved on.
constexpr auto kBackupInterval = std::chrono::minutes(5);

// A log beside a file that is set aside is that file's, and must not be applied to the next.
void SetDatabaseAside(std::string_view name) {
  DataDirectory::SetAside(name);
  const std::string log = fmt::format("{}-wal", name);
  if (DataDirectory::Exists(log)) DataDirectory::SetAside(log);
  DataDirectory::Remove(fmt::format("{}-shm", name));
}

// Gives whether it worked.
bool PutDatabaseBack(bool isThere) {
  const std::string backup = DataDirectory::PathOf(kBackupName);
  if (server::CheckSqliteFile(backup) == server::ESqliteFile::Damaged) {
    Log::Warning("The copy of the built-in server's database is damaged too");
    SetDatabaseAside(kBackupName);
    return !isThere;
  }
  const std::string restored = DataDirectory::PathOf(kRestoredName);
  if (const std::string failure = server::CopySqliteFile(backup, restored); !failure.empty()) {
    Log::Warning("The built-in server's database could not be put back from its copy: {}", failure);
    return false;
  }
  if (isThere) SetDatabaseAside(kDatabaseName);
  std::error_code failure;
  std::filesystem::rename(restored, BuiltInDatabasePath(), failure);
  if (failure) {
    Log::Warning("The built-in server's database could not be put back from its copy: {}", failure.message());
    return false;
  }
  Log::Info("The built-in server's database was put back from its copy");
  return true;
}

// The account that the profile belongs to is in the database, so a damaged one would leave the player with a new
// account. It is put back from its copy when SQLite finds it malformed, or when it is empty or gone. One that cannot be
// looked at, as on a full disk, is left as it is, and so is a damaged one that cannot be put back. Gives whether the
// database is sound, or new, and so may be copied in its turn.
bool RestoreBuiltInDatabase() {
  const bool hasBackup = DataDirectory::Exists(kBackupName);
  if (!DataDirectory::Exists(kDatabaseName)) return !hasBackup || PutDatabaseBack(false);

  std::error_code failure;
  const bool isEmpty = std::filesystem::file_size(BuiltInDatabasePath(), failure) == 0 && !failure;
  const server::ESqliteFile state = isEmpty ? (hasBackup ? server::ESqliteFile::Damaged : server::ESqliteFile::Sound)
                                            : server::CheckSqliteFile(BuiltInDatabasePath());
  if (state != server::ESqliteFile::Damaged) return state == server::ESqliteFile::Sound;
  Log::Warning("The built-in server's database is damaged");
  return hasBackup && PutDatabaseBack(true);
}

class EmbeddedTransport final : public WebTransport {
 public:
  EmbeddedTransport() { BackUp(); }
  ~EmbeddedTransport() override { BackUp(); }
  EmbeddedTransport(const EmbeddedTransport&) = delete;
  EmbeddedTransport& operator=(const EmbeddedTransport&) = delete;

 private:
  protocol::Reply Post(const std::string& batch, std::stop_token /*stop*/) override {
    protocol::Reply reply = m_Service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
    if (m_Service.IsOutOfSpace()) DataDirectory::ReportWantOfSpace();
    if (std::chrono::steady_clock::now() >= m_NextBackup) BackUp();
    return reply;
  }
  bool IsReachable(std::stop_token /*stop*/) override {
    const bool isHealthy = m_Service.IsHealthy();
    if (m_Service.IsOutOfSpace()) DataDirectory::ReportWantOfSpace();
    return isHealthy;
  }

  // A failure leaves the last copy as it was.
  void BackUp() {
    m_NextBackup = std::chrono::steady_clock::now() + kBackupInterval;
    if (!m_IsSound || !std::filesystem::exists(m_Path)) return;
    const std::string failure = server::CopySqliteFile(m_Path, m_BackupPath);
    if (!failure.empty()) Log::Warning("The built-in server's database could not be copied: {}", failure);
  }

  // A database that was not found sound at launch is never copied over the last good copy.
  bool m_IsSound = RestoreBuiltInDatabase();
  std::string m_Path = BuiltInDatabasePath();
  std::string m_BackupPath = DataDirectory::PathOf(kBackupName);
  std::chrono::steady_clock::time_point m_NextBackup;
  server::Service m_Service{m_Path};
};

// The built-in server's chat and relay, in this process: a frame goes straight to the hub, and its answers straight to
// the client's inbox.
class InProcessSocket final : public RealtimeSocket {
 public:
  InProcessSocket(std::shared_ptr<server::RealtimeHub> hub, server::ERealtimeService service)
      : m_Hub(std::move(hub)), m_Service(service) {}
  ~InProcessSocket() override { Close(); }
  InProcessSocket(const InProcessSocket&) = delete;
  InProcessSocket& operator=(const InProcessSocket&) = delete;

  void Open(RealtimeSocketListener& listener) override {
    Close();
    m_Peer = std::make_shared<Peer>(listener);
    listener.OnOpened();
    m_Id = m_Hub->Open(m_Service, m_Peer);
  }

  void Send(std::string frame) override {
    if (m_Peer) m_Hub->Receive(m_Id, frame);
  }

  void Close() override {
    if (!m_Peer) return;
    m_Peer->Silence();
    m_Hub->Closed(m_Id);
    m_Peer.reset();
  }

 private:
  class Peer final : public server::RealtimePeer {
   public:
    explicit Peer(RealtimeSocketListener& listener) : m_Listener(&listener) {}

    void Send(std::string frame) override {
      const std::lock_guard lock(m_Mutex);
      if (m_Listener) m_Listener->OnFrame(std::move(frame));
    }
    void Close() override {
      const std::lock_guard lock(m_Mutex);
      if (m_Listener) m_Listener->OnClosed("The server closed the connection");
      m_Listener = nullptr;
    }
    void Silence() {
      const std::lock_guard lock(m_Mutex);
      m_Listener = nullptr;
    }

   private:
    std::mutex m_Mutex;
    RealtimeSocketListener* m_Listener;
  };

  std::shared_ptr<server::RealtimeHub> m_Hub;
  server::ERealtimeService m_Service;
  std::shared_ptr<Peer> m_Peer;
  server::RealtimeHub::ConnectionId m_Id = 0;
};

class InProcessSocketMaker final : public RealtimeSocketMaker {
 public:
  explicit InProcessSocketMaker(std::string database)
      : m_Hub(std::make_shared<server::RealtimeHub>(std::move(database))) {}

  std::unique_ptr<RealtimeSocket> Make(std::string_view path) override {
    return std::make_unique<InProcessSocket>(
        m_Hub, path == protocol::kChatPath ? server::ERealtimeService::Chat : server::ERealtimeService::Relay);
  }

 private:
  std::shared_ptr<server::RealtimeHub> m_Hub;
};

std::shared_ptr<RealtimeSocketMaker> MakeSocketMaker() {
  const std::string& address = Settings::Get("server");
  if (address.empty()) return std::make_shared<InProcessSocketMaker>(BuiltInDatabasePath());
  return MakeWebSocketMaker(address, Settings::Get("serverAuthority"));
}

std::unique_ptr<WebTransport> MakeTransport() {
  const std::string& address = Settings::Get("server");
  if (address.empty()) return std::make_unique<EmbeddedTransport>();
  return MakeHttpTransport(address, Settings::Get("serverAuthority"));
}

// Readable, with a hash to tell apart addresses that differ only in their punctuation.
std::string DirectoryNameOf(std::string address) {
  constexpr std::size_t kReadableLength = 60;
  constexpr std::size_t kHashLength = 12;
  while (address.ends_with('/')) address.pop_back();
  std::string name = address.substr(0, kReadableLength);
  std::ranges::replace_if(
      name, [](unsigned char character) { return !std::isalnum(character) && character != '.'; }, '_');
  return name + '-' + protocol::HashSecret(address).substr(0, kHashLength);
}

}  // namespace

ServerConnection::ServerConnection(EWebPace pace) {
  WebApi::Connect(MakeTransport(), pace);
  Realtime::Provide(MakeSocketServices(MakeSocketMaker()));
}

ServerConnection::~ServerConnection() {
  // The chat and the relay stay provided: a client that is still about keeps its server until it is done.
  WebApi::Disconnect();
}

std::string BuiltInDatabasePath() {
  return DataDirectory::PathOf(kDatabaseName);
}

void OpenProfileDirectory() {
  const std::string& address = Settings::Get("server");
  if (!address.empty()) DataDirectory::Open(DataDirectory::PathOf("servers") + '/' + DirectoryNameOf(address));
}

}  // namespace clank
