// The least that a server must do to answer the benchmark's sign-ins: Beast's HTTP on one thread, the batch's JSON,
// the device id hashed, and two prepared SQLite statements in a transaction, one that finds the device's player and
// one that writes the hash of a new ticket. Its database is set up as the game's is: a write-ahead log, synchronised
// only at checkpoints, so that a commit outlives the process. It shares no code with the game's server, so that the
// two can be measured side by side.
//
// Usage: clankfray-bare-sign-ins DATABASE. It prints "Listening on http://127.0.0.1:PORT" once it listens.

#include <sodium.h>
#include <sqlite3.h>

#include <array>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Json = nlohmann::json;
using Tcp = asio::ip::tcp;

// Bound as the kind in the look-up of credentials, so it must agree with the kind stored in the
// database.
constexpr int kAndroidDevice = 0;
// A new ticket goes into a random slot from 0 to 31, so sign-ins here fill at most 32 rows a
// player.
constexpr int kTicketSlots = 32;
constexpr std::size_t kTicketSecretBytes = 24;

// Two digits a byte: 24 bytes give 48 digits. sodium_bin2hex also writes a closing zero, which
// falls on the string's own terminator, hence the size plus one.
std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2, '0');
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes, size);
  return hex;
}

// Hashes without a key or salt, so that the same secret gives the same hash each time. Finding a
// device by its hash depends on that.
std::string HashOf(const std::string& secret) {
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(hash.data(), hash.size());
}

struct Statement {
  Statement(sqlite3* database, const char* sql) {
    if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(database));
    }
  }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The text is not copied, so the caller must keep it alive until the step. That is why the
  // hashes in SignIn are named locals and not temporaries.
  void Bind(int index, const std::string& text) const {
    sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  // Copies the column out. It must be called before the statement is reset, which ends the life of
  // SQLite's own pointer.
  std::string Text(int column) const {
    return {reinterpret_cast<const char*>(sqlite3_column_text(handle, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(handle, column))};
  }

  sqlite3_stmt* handle = nullptr;
};

class SignIns {
 public:
  explicit SignIns(const std::string& path) {
    // libsodium has to be initialised before its other functions are used. It gives 1 if that was
    // already done, so only a negative result is a failure.
    if (sodium_init() < 0 || sqlite3_open(path.c_str(), &m_Database) != SQLITE_OK) {
      throw std::runtime_error("Cannot open " + path);
    }
    Run("PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "PRAGMA cache_size = -32000");
    // IMMEDIATE takes the write lock at the start, so any waiting for another writer happens here
    // and not halfway, when a reading transaction would have to become a writing one.
    m_Begin = std::make_unique<Statement>(m_Database, "BEGIN IMMEDIATE");
    m_Commit = std::make_unique<Statement>(m_Database, "COMMIT");
    m_Owner = std::make_unique<Statement>(m_Database, "SELECT player FROM credentials WHERE kind = ? AND hash = ?");
    // Relies on a unique constraint over player and slot. If the slot is taken, the new hash
    // replaces the old one and the row count stays the same.
    m_Ticket = std::make_unique<Statement>(
        m_Database,
        "INSERT INTO tickets VALUES (?, ?, ?) ON CONFLICT (player, slot) DO UPDATE SET hash = excluded.hash");
  }
  ~SignIns() {
    // This is the reset of unique_ptr, which finalizes the statement, and not sqlite3_reset. It
    // must come before the close, which fails while statements remain.
    for (auto* statement : {&m_Begin, &m_Commit, &m_Owner, &m_Ticket}) statement->reset();
    sqlite3_close(m_Database);
  }
  SignIns(const SignIns&) = delete;
  SignIns& operator=(const SignIns&) = delete;

  // A batch of LoginWithAndroidDeviceID, answered as the game's server answers it.
  std::string Answer(const std::string& body) {
    try {
      const Json batch = Json::parse(body);
      Json answers = Json::array();
      for (const Json& call : batch.at("Calls")) {
        answers.push_back(SignIn(call.at("Request").at("AndroidDeviceId").get<std::string>()));
      }
      return answers.dump();
    } catch (const std::exception&) {
      // Autocommit is off only inside a transaction, as after a throw between Begin and Commit.
      // Without the rollback the next BEGIN would fail, since SQLite doesn't nest them; with no
      // transaction open, ROLLBACK itself would fail.
      if (sqlite3_get_autocommit(m_Database) == 0) Run("ROLLBACK");
      return R"({"ErrorCode":"InvalidRequest"})";
    }
  }

 private:
  // One sign-in is one transaction, so a batch of three commits three times. Both ways out reset
  // m_Owner before the commit, which ends its read and lets the next call bind it again.
  Json SignIn(const std::string& device) {
    Step(*m_Begin);
    sqlite3_bind_int(m_Owner->handle, 1, kAndroidDevice);
    const std::string deviceHash = HashOf(device);
    m_Owner->Bind(2, deviceHash);
    if (sqlite3_step(m_Owner->handle) != SQLITE_ROW) {
      sqlite3_reset(m_Owner->handle);
      Step(*m_Commit);
      return {{"Failure", {{"ErrorCode", "AccountNotFound"}}}};
    }
    const std::string player = m_Owner->Text(0);
    sqlite3_reset(m_Owner->handle);

    std::array<unsigned char, kTicketSecretBytes> secret{};
    randombytes_buf(secret.data(), secret.size());
    // The player's id followed by 48 random hex digits. The client gets this text, while the
    // database gets only its hash.
    const std::string ticket = player + Hex(secret.data(), secret.size());
    const std::string ticketHash = HashOf(ticket);
    m_Ticket->Bind(1, player);
    sqlite3_bind_int(m_Ticket->handle, 2, static_cast<int>(randombytes_uniform(kTicketSlots)));
    m_Ticket->Bind(3, ticketHash);
    Step(*m_Ticket);
    Step(*m_Commit);
    return {
        {"Result", {{"PlayFabId", player}, {"EntityId", player}, {"NewlyCreated", false}, {"SessionTicket", ticket}}}};
  }

  // For statements that give no rows. The result is kept and the statement reset before the check,
  // so that it can be used again even after a failure.
  void Step(const Statement& statement) const {
    const int result = sqlite3_step(statement.handle);
    sqlite3_reset(statement.handle);
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_Database));
  }

  void Run(const char* sql) const {
    if (sqlite3_exec(m_Database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(m_Database));
    }
  }

  sqlite3* m_Database = nullptr;
  std::unique_ptr<Statement> m_Begin;
  std::unique_ptr<Statement> m_Commit;
  std::unique_ptr<Statement> m_Owner;
  std::unique_ptr<Statement> m_Ticket;
};

// Answer runs without suspending on the only thread, so one connection's transaction is finished
// before another connection's begins.
asio::awaitable<void> Converse(Tcp::socket socket, SignIns& signIns) {
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
    beast::error_code error;
    co_await http::async_read(socket, buffer, request, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return;
    http::response<http::string_body> response(http::status::ok, request.version(), signIns.Answer(request.body()));
    response.set(http::field::content_type, "application/json");
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    co_await http::async_write(socket, response, asio::redirect_error(asio::use_awaitable, error));
    if (error || !request.keep_alive()) co_return;
  }
}

asio::awaitable<void> Accept(Tcp::acceptor& acceptor, SignIns& signIns) {
  for (;;) {
    Tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
    // Turns off Nagle's algorithm, which could hold a small answer back until the client has
    // acknowledged earlier data.
    socket.set_option(Tcp::no_delay(true));
    asio::co_spawn(acceptor.get_executor(), Converse(std::move(socket), signIns), asio::detached);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: clankfray-bare-sign-ins DATABASE\n";
    return 2;
  }
  // Must outlive the io_context, whose destruction also ends the coroutines that refer to it.
  SignIns signIns(argv[1]);
  asio::io_context io(1);
  Tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  std::cout << "Listening on http://127.0.0.1:" << acceptor.local_endpoint().port() << std::endl;
  // Only queues the accept loop; nothing is accepted until io.run().
  asio::co_spawn(io, Accept(acceptor, signIns), asio::detached);
  io.run();
}
