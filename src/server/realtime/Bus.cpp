/*
 * Carries realtime messages between the nodes that share one PostgreSQL, using its LISTEN and
 * NOTIFY, and keeps track of which nodes are alive. Publish puts a message in a queue under the
 * mutex and wakes the bus's thread through an eventfd. That thread sends the queue in batches,
 * hands what other nodes sent to the handler, and beats for this node while clearing out silent
 * ones. The constructor uses the connection before the thread starts and the destructor after it
 * has joined, so the connection itself needs no lock.
 */
#include "server/realtime/Bus.h"

#include <libpq-fe.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "server/storage/Database.h"

namespace clank::server {
namespace {

using Clock = std::chrono::steady_clock;

// Keep this in lower case: LISTEN folds an unquoted name to lower case, while pg_notify takes it
// exactly as written.
constexpr const char* kChannel = "clankfray_realtime";
/// Messages sent in one round trip: the batch is one transaction, so its messages arrive together.
constexpr std::size_t kMostInOneBatch = 256;
constexpr auto kRetryAfter = std::chrono::seconds(1);

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

}  // namespace

// The bus's own connection, used by its thread alone once the bus has started.
struct RealtimeBus::Link {
  explicit Link(std::string url) : url(std::move(url)) {}
  ~Link() { Disconnect(); }

  // Leaves a null connection, which makes a second call harmless and tells the thread's loop to
  // connect again.
  void Disconnect() {
    if (connection) PQfinish(connection);
    connection = nullptr;
  }

  // Throws a StorageError, whose text holds no password.
  void Connect() {
    Disconnect();
    connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
      // Copied first, as the text belongs to the connection that the next line frees.
      const std::string reason = PQerrorMessage(connection);
      Disconnect();
      throw StorageError("The bus cannot reach PostgreSQL: " + reason);
    }
    Run("SET client_min_messages = warning");
    // Listening belongs to the session, so each new connection has to ask again. What others send
    // in between never arrives here.
    Run(std::string("LISTEN ") + kChannel);
    ownProcess = PQbackendPID(connection);
  }

  // Runs one statement with its arguments as $1, $2 and so on, all sent as text. Results come back
  // as text too, which is why callers compare columns with "0".
  Result Run(const std::string& sql, const std::vector<std::string>& arguments = {}) {
    std::vector<const char*> values;
    for (const std::string& argument : arguments) values.push_back(argument.c_str());
    Result result(PQexecParams(connection, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                               nullptr, nullptr, 0),
                  PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      throw StorageError(std::string("The bus's statement failed: ") + PQerrorMessage(connection));
    }
    return result;
  }

  // Several statements in one round trip. Those of one PQexec make one transaction.
  void RunAll(const std::string& sql) {
    const Result result(PQexec(connection, sql.c_str()), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      throw StorageError(std::string("The bus cannot send: ") + PQerrorMessage(connection));
    }
  }

  // The result already has its quotes, so it goes into a statement as it is.
  std::string Literal(std::string_view text) const {
    const std::unique_ptr<char, decltype(&PQfreemem)> escaped(PQescapeLiteral(connection, text.data(), text.size()),
                                                              PQfreemem);
    if (!escaped) throw StorageError(std::string("The bus cannot quote a message: ") + PQerrorMessage(connection));
    return escaped.get();
  }

  std::string url;
  PGconn* connection = nullptr;
  int ownProcess = 0;
  // Counts on across reconnects, since the Link outlives its connections.
  std::uint64_t sent = 0;
};

RealtimeBus::RealtimeBus(const std::string& database, std::string node, std::string secretHash, Handler onMessage)
    : m_Node(std::move(node)),
      m_SecretHash(std::move(secretHash)),
      m_OnMessage(std::move(onMessage)),
      m_Link(std::make_unique<Link>(database)) {
  // Non-blocking, because the thread reads it on every pass, even when nobody has woken it.
  m_WakeFile = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (m_WakeFile < 0) throw StorageError("The bus cannot make its wake-up file");
  m_Link->Connect();
  // What this node's last run left behind is of nobody now.
  const Result left = m_Link->Run(
      "DELETE FROM realtime_presence WHERE node = $1 AND service = 0 AND status <> 0 RETURNING player", {m_Node});
  // The statement above returned the players to announce as offline; this one removes the node's
  // remaining rows.
  m_Link->Run("DELETE FROM realtime_presence WHERE node = $1", {m_Node});
  m_Link->Run(
      "INSERT INTO realtime_nodes (node, secret_hash, heard) VALUES ($1, $2, extract(epoch FROM now())::bigint) "
      "ON CONFLICT (node) DO UPDATE SET secret_hash = EXCLUDED.secret_hash, heard = EXCLUDED.heard",
      {m_Node, m_SecretHash});
  // This only queues. The thread started next does the sending.
  for (int row = 0; row < PQntuples(left.get()); ++row) Publish(OfflineMessage(PQgetvalue(left.get(), row, 0)));
  m_Thread = std::jthread([this] { Run(); });
}

RealtimeBus::~RealtimeBus() {
  {
    const std::lock_guard lock(m_Mutex);
    m_IsStopping = true;
  }
  Wake();
  // Afterwards the connection belongs to this thread. The join may have to wait out a retry pause.
  if (m_Thread.joinable()) m_Thread.join();
  // A node that stops cleanly is gone at once, rather than when the others notice, and its players with it.
  try {
    // Without a connection the rows stay, and another node removes them once this one's heartbeat
    // is too old.
    if (m_Link->connection && PQstatus(m_Link->connection) == CONNECTION_OK) {
      m_Link->Run("DELETE FROM realtime_nodes WHERE node = $1", {m_Node});
      const Result left =
          m_Link->Run("DELETE FROM realtime_presence WHERE node = $1 RETURNING player, service, status", {m_Node});
      std::string batch;
      for (int row = 0; row < PQntuples(left.get()); ++row) {
        if (std::string_view(PQgetvalue(left.get(), row, 1)) != "0") continue;
        if (std::string_view(PQgetvalue(left.get(), row, 2)) == "0") continue;
        // Sent directly, since Publish refuses messages once the bus is stopping and no thread is
        // left to send them.
        const std::string payload =
            std::to_string(++m_Link->sent) + ' ' + OfflineMessage(PQgetvalue(left.get(), row, 0));
        batch += fmt::format("SELECT pg_notify('{}', {});", kChannel, m_Link->Literal(payload));
      }
      if (!batch.empty()) m_Link->RunAll(batch);
    }
  } catch (const StorageError& failure) {
    spdlog::warn("{}", failure.what());
  }
  close(m_WakeFile);
}

std::string RealtimeBus::OfflineMessage(std::string_view player) {
  return nlohmann::json{{"kind", "status"}, {"player", player}, {"status", 0}}.dump();
}

// Returns without waiting for the database, so a caller never learns whether the message went out.
void RealtimeBus::Publish(std::string message) {
  {
    const std::lock_guard lock(m_Mutex);
    if (m_IsStopping) return;
    m_Outgoing.push_back(std::move(message));
  }
  Wake();
}

// Wakes add up in one counter, so several before the next pass cost a single read.
void RealtimeBus::Wake() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(m_WakeFile, &one, sizeof one);
}

void RealtimeBus::Run() {
  Link& link = *m_Link;
  Clock::time_point heartbeat = Clock::now() + std::chrono::seconds(kHeartbeatSeconds);
  while (true) {
    try {
      if (!link.connection || PQstatus(link.connection) != CONNECTION_OK) {
        link.Connect();
        spdlog::info("The bus is listening again");
      }
      pollfd files[] = {{.fd = PQsocket(link.connection), .events = POLLIN, .revents = 0},
                        {.fd = m_WakeFile, .events = POLLIN, .revents = 0}};
      const auto untilHeartbeat = std::chrono::duration_cast<std::chrono::milliseconds>(heartbeat - Clock::now());
      // A negative timeout would make poll wait without end, so an overdue heartbeat counts as 0.
      poll(files, 2, static_cast<int>(std::max<std::int64_t>(0, untilHeartbeat.count())));
      std::uint64_t count = 0;
      // Resets the counter before the queue is taken. The other way round, a message queued in
      // between would lose its wake-up and could sit until the next heartbeat.
      [[maybe_unused]] const ssize_t read = ::read(m_WakeFile, &count, sizeof count);

      std::deque<std::string> outgoing;
      {
        const std::lock_guard lock(m_Mutex);
        if (m_IsStopping) return;
        // Swapped out so that Publish does not wait for the lock while the batches travel to the
        // database.
        outgoing.swap(m_Outgoing);
      }
      while (!outgoing.empty()) {
        // Each is numbered, as the database would make one of two equal messages in a transaction.
        std::string batch;
        // 600 waiting messages go out as 256, 256 and 88.
        for (std::size_t index = 0; index < kMostInOneBatch && !outgoing.empty(); ++index) {
          const std::string payload = std::to_string(++link.sent) + ' ' + outgoing.front();
          outgoing.pop_front();
          batch += fmt::format("SELECT pg_notify('{}', {});", kChannel, link.Literal(payload));
        }
        link.RunAll(batch);
      }

      if (PQconsumeInput(link.connection) == 0) throw StorageError(PQerrorMessage(link.connection));
      while (PGnotify* notice = PQnotifies(link.connection)) {
        const std::unique_ptr<PGnotify, decltype(&PQfreemem)> owned(notice, PQfreemem);
        // PostgreSQL also delivers a notice to the session that sent it, so the node's own are
        // skipped.
        if (notice->be_pid == link.ownProcess) continue;
        const std::string_view payload = notice->extra;
        const std::size_t space = payload.find(' ');
        // Drops the sender's number: "42 {...}" reaches the handler as "{...}". The view points
        // into the notice, so it is valid only during the call.
        if (space != std::string_view::npos) m_OnMessage(payload.substr(space + 1));
      }

      if (Clock::now() >= heartbeat) {
        // Counted from now rather than from the missed time, so a long delay is followed by one
        // beat, not a burst.
        heartbeat = Clock::now() + std::chrono::seconds(kHeartbeatSeconds);
        const Result beaten =
            link.Run("UPDATE realtime_nodes SET heard = extract(epoch FROM now())::bigint WHERE node = $1", {m_Node});
        if (std::string_view(PQcmdTuples(beaten.get())) == "0") {
          // The others took this node for gone while it could not reach the database, and forgot its players.
          link.Run(
              "INSERT INTO realtime_nodes (node, secret_hash, heard) VALUES ($1, $2, extract(epoch FROM "
              "now())::bigint) "
              "ON CONFLICT (node) DO UPDATE SET heard = EXCLUDED.heard",
              {m_Node, m_SecretHash});
          m_OnMessage(kForgottenMessage);
        }
        // A node that stopped without a word: its players are offline, and its rooms are gone.
        const Result forgotten = link.Run(
            "WITH gone AS (DELETE FROM realtime_nodes WHERE heard < extract(epoch FROM now())::bigint - $1 "
            "RETURNING node) DELETE FROM realtime_presence WHERE node IN (SELECT node FROM gone) "
            "OR node NOT IN (SELECT node FROM realtime_nodes) RETURNING player, service, status",
            {std::to_string(kForgottenAfterSeconds)});
        // The parts of that statement share one snapshot, in which the nodes just deleted still
        // exist. So their players are matched through `gone`, and the second condition catches
        // rows whose node was already missing.
        for (int row = 0; row < PQntuples(forgotten.get()); ++row) {
          if (std::string_view(PQgetvalue(forgotten.get(), row, 1)) != "0") continue;
          if (std::string_view(PQgetvalue(forgotten.get(), row, 2)) == "0") continue;
          const std::string offline = OfflineMessage(PQgetvalue(forgotten.get(), row, 0));
          // The node's own notices are skipped above, so its handler is told directly and the
          // others through the queue.
          m_OnMessage(offline);
          Publish(offline);
        }
      }
    } catch (const StorageError& failure) {
      spdlog::warn("{}", failure.what());
      link.Disconnect();
      std::unique_lock lock(m_Mutex);
      if (m_IsStopping) return;
      // What was to be sent while the database was away is lost, as it would be for a player who is offline.
      m_Outgoing.clear();
      // Released before the pause, or every Publish would block for its length.
      lock.unlock();
      std::this_thread::sleep_for(kRetryAfter);
    }
  }
}

}  // namespace clank::server
