// The least that a server must do to answer the benchmark's reads: Beast's HTTP on one thread, the batch's JSON, and
// two prepared SQLite statements, one for the ticket and one for the data. It shares no code with the game's server,
// so that the two can be measured side by side.
//
// Usage: clankfray-bare-server DATABASE. It prints "Listening on http://127.0.0.1:PORT" once it listens.

#include <sqlite3.h>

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

// Owns one prepared statement and finalizes it when destroyed. Copying is deleted because two
// owners would finalize the same handle twice.
struct Statement {
  Statement(sqlite3* database, const char* sql) {
    if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(database));
    }
  }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_STATIC makes SQLite keep the pointer and take no copy, so the text must stay alive and
  // unchanged until the statement has been stepped. Parameters count from 1, but the columns in
  // Text count from 0.
  void Bind(int index, const std::string& text) const {
    sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  // Needs a current row, that is, a step that has just given SQLITE_ROW. The bytes are copied out,
  // so the string outlives the next reset. The text is asked for before its size, so that the size
  // is that of the UTF-8 form.
  std::string Text(int column) const {
    return {reinterpret_cast<const char*>(sqlite3_column_text(handle, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(handle, column))};
  }

  sqlite3_stmt* handle = nullptr;
};

class Reads {
 public:
  explicit Reads(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &m_Database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      throw std::runtime_error("Cannot open " + path);
    }
    m_Holder = std::make_unique<Statement>(m_Database, "SELECT player FROM tickets WHERE ticket = ?");
    m_Value = std::make_unique<Statement>(m_Database, "SELECT value FROM records WHERE player = ? AND key = ?");
  }
  // The statements go before the database is closed, since sqlite3_close refuses with SQLITE_BUSY
  // while one of them is left. Left to the members' own destructors, they would be finalized only
  // after this body.
  ~Reads() {
    m_Holder.reset();
    m_Value.reset();
    sqlite3_close(m_Database);
  }
  Reads(const Reads&) = delete;
  Reads& operator=(const Reads&) = delete;

  // A batch of one GetUserReadOnlyData, answered as the game's server answers it.
  std::string Answer(const std::string& body) const {
    // Malformed JSON, a missing field and a field of the wrong type all throw, so such a batch
    // gets one error object in place of the array of answers.
    try {
      return AnswerBatch(Json::parse(body));
    } catch (const std::exception&) {
      return R"({"ErrorCode":"InvalidRequest"})";
    }
  }

 private:
  std::string AnswerBatch(const Json& batch) const {
    Json answers = Json::array();
    for (const Json& call : batch.at("Calls")) {
      // The ticket belongs to the batch but is looked up for each call, and a refusal still adds
      // an entry, so answers keep the order and number of the calls.
      if (!HolderOf(batch.at("Ticket").get_ref<const std::string&>())) {
        answers.push_back({{"Failure", {{"ErrorCode", "NotAuthenticated"}}}});
        continue;
      }
      const Json& request = call.at("Request");
      const std::string& player = request.at("PlayFabId").get_ref<const std::string&>();
      Json data = Json::object();
      for (const Json& key : request.at("Keys")) {
        // SQLite refuses to bind a statement that has been stepped and not reset, so the reset
        // comes first.
        sqlite3_reset(m_Value->handle);
        m_Value->Bind(1, player);
        // The reference points into the parsed batch, which outlives the step, as Bind requires.
        m_Value->Bind(2, key.get_ref<const std::string&>());
        // A key without a record is left out and is no error: for keys "a" and "b" with only "a"
        // stored, Data holds "a" alone.
        if (sqlite3_step(m_Value->handle) == SQLITE_ROW) data[key.get<std::string>()] = m_Value->Text(0);
      }
      answers.push_back({{"Result", {{"Data", std::move(data)}}}});
    }
    return answers.dump();
  }

  bool HolderOf(const std::string& ticket) const {
    sqlite3_reset(m_Holder->handle);
    m_Holder->Bind(1, ticket);
    return sqlite3_step(m_Holder->handle) == SQLITE_ROW;
  }

  sqlite3* m_Database = nullptr;
  std::unique_ptr<Statement> m_Holder;
  std::unique_ptr<Statement> m_Value;
};

// The socket is taken by value so that the coroutine owns it; `reads` is only referred to and must
// outlive the io_context. The buffer stands outside the loop because one read may already hold the
// start of the next request.
asio::awaitable<void> Converse(Tcp::socket socket, const Reads& reads) {
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
    beast::error_code error;
    // The error is redirected into a variable, so a client that closes its connection ends the
    // loop quietly without an exception.
    co_await http::async_read(socket, buffer, request, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return;
    http::response<http::string_body> response(http::status::ok, request.version(), reads.Answer(request.body()));
    response.set(http::field::content_type, "application/json");
    response.keep_alive(request.keep_alive());
    // Sets Content-Length from the body, without which a client on a kept connection could not
    // tell where the answer ends.
    response.prepare_payload();
    co_await http::async_write(socket, response, asio::redirect_error(asio::use_awaitable, error));
    if (error || !request.keep_alive()) co_return;
  }
}

// Each connection gets a coroutine of its own, so a slow client doesn't hold up the next accept.
// They can share the two statements because everything runs on one thread and Answer never
// suspends.
asio::awaitable<void> Accept(Tcp::acceptor& acceptor, const Reads& reads) {
  for (;;) {
    Tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
    asio::co_spawn(acceptor.get_executor(), Converse(std::move(socket), reads), asio::detached);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: clankfray-bare-server DATABASE\n";
    return 2;
  }
  // Declared before the io_context so that it is destroyed after it, along with the conversations
  // that refer to it.
  const Reads reads(argv[1]);
  asio::io_context io(1);
  // Port 0 lets the system choose a free port, so the one to print has to be read back from the
  // acceptor. std::endl flushes it at once to a reader on a pipe.
  Tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  std::cout << "Listening on http://127.0.0.1:" << acceptor.local_endpoint().port() << std::endl;
  asio::co_spawn(io, Accept(acceptor, reads), asio::detached);
  io.run();
}
