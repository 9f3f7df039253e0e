#include "server/storage/Database.h"

#include <fcntl.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace clank::server {
namespace {

constexpr int kAttempts = 3;

// A commit is in the log before it is acknowledged, so it outlives the process. Only a power cut can lose the latest.
constexpr const char* kSqliteSetup[] = {"PRAGMA busy_timeout = 5000", "PRAGMA journal_mode = WAL",
                                        "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON",
                                        "PRAGMA cache_size = -32000"};
constexpr const char* kPostgresSetup[] = {"SET client_min_messages = warning", "SET client_encoding = 'UTF8'",
                                          "SET lock_timeout = '5s'", "SET idle_in_transaction_session_timeout = '30s'"};

// SQLite would let everyone read a new file.
void CreateOwnFile(const std::string& path) {
  if (std::filesystem::exists(path)) return;
  const int file = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) throw StorageError("Cannot create " + path);
  close(file);
}

// SOCI takes only the "key=value" form.
std::string PostgresOptions(const std::string& url) {
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(PQconninfoParse(url.c_str(), nullptr),
                                                                            PQconninfoFree);
  if (!parsed) throw StorageError("The database URL is malformed");  // It may hold a password, so it is not quoted.
  std::string options = "connect_timeout=5";
  for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
    if (!option->val) continue;
    options += std::string(" ") + option->keyword + "='";
    for (const char character : std::string_view(option->val)) {
      if (character == '\'' || character == '\\') options += '\\';
      options += character;
    }
    options += '\'';
  }
  return options;
}

std::string WithNamedArguments(std::string_view sql) {
  std::string named;
  int count = 0;
  for (const char character : sql) named += character == '?' ? ":a" + std::to_string(++count) : std::string{character};
  return named;
}

// SQLite says "full" when a write finds no room, but only "disk I/O error" when its shared memory file cannot grow.
bool IsOutOfSpace(int result, sqlite3* connection) {
  if ((result & 0xff) == SQLITE_FULL) return true;
  const int error = connection ? sqlite3_system_errno(connection) : errno;
  return error == ENOSPC || error == EDQUOT;
}

// A column that SQLite keeps as text is read as a number only when it is one, all of it.
long long NumberOf(sqlite3_stmt* statement, int column) {
  const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const char* const end = text + sqlite3_column_bytes(statement, column);
  long long number = 0;
  const auto [stop, error] = std::from_chars(text, end, number);
  if (error != std::errc() || stop != end) throw StorageError("A column is not a whole number");
  return number;
}

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

const char* BeginStatement(bool isPostgres, EAccess access) {
  if (isPostgres) return access == EAccess::Write ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
  return access == EAccess::Write ? "BEGIN IMMEDIATE" : "BEGIN";
}

}  // namespace

struct Database::Connection {
  // SOCI binds by reference, so a prepared statement keeps the cells that it reads and fills.
  struct Prepared {
    Prepared(soci::session& session, std::string_view sql, std::initializer_list<Argument> argumentCells,
             std::vector<Cell> rowCells)
        : arguments(argumentCells.size()), row(std::move(rowCells)), statement(session) {
      Take(argumentCells);
      for (Cell& cell : arguments) std::visit([&](auto& value) { statement.exchange(soci::use(value)); }, cell);
      for (Cell& cell : row) std::visit([&](auto& value) { statement.exchange(soci::into(value)); }, cell);
      statement.alloc();
      statement.prepare(WithNamedArguments(sql));
      statement.define_and_bind();
    }

    void Take(std::initializer_list<Argument> given) {
      auto cell = arguments.begin();
      for (const Argument& argument : given) {
        if (std::holds_alternative<long long>(argument)) {
          *cell++ = std::get<long long>(argument);
        } else {
          *cell++ = std::string(std::get<std::string_view>(argument));
        }
      }
    }

    std::vector<Cell> arguments;
    std::vector<Cell> row;
    soci::statement statement;
  };

  // SQLite is spoken to directly: a statement of its own costs a fraction of what SOCI adds to one.
  struct SqliteStatement {
    explicit SqliteStatement(sqlite3_stmt* prepared) : handle(prepared) {}
    ~SqliteStatement() { sqlite3_finalize(handle); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* handle;
  };

  // Ready for the next execution whichever way this one ends, so that no read is left open in the transaction.
  struct Resetting {
    ~Resetting() { sqlite3_reset(statement); }
    sqlite3_stmt* statement;
  };

  explicit Connection(const std::string& location) {
    if (IsPostgresUrl(location)) {
      session.open(soci::postgresql, PostgresOptions(location));
      for (const char* sql : kPostgresSetup) session << sql;
      return;
    }
    CreateOwnFile(location);
    sqlite3* opened = nullptr;
    // Each connection is used by one thread at a time, so SQLite's own locking of it would buy nothing.
    const int result = sqlite3_open_v2(location.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite.reset(opened);
    if (result != SQLITE_OK) Fail(result);
    for (const char* sql : kSqliteSetup) {
      if (const int setup = sqlite3_exec(sqlite.get(), sql, nullptr, nullptr, nullptr); setup != SQLITE_OK) {
        Fail(setup);
      }
    }
  }

  [[noreturn]] void Fail(int result) const {
    throw StorageError(sqlite ? sqlite3_errmsg(sqlite.get()) : sqlite3_errstr(result),
                       IsOutOfSpace(result, sqlite.get()));
  }

  sqlite3_stmt* SqliteStatementOf(std::string_view sql) {
    auto found = sqliteStatements.find(sql);
    if (found == sqliteStatements.end()) {
      sqlite3_stmt* prepared = nullptr;
      const int result = sqlite3_prepare_v3(sqlite.get(), sql.data(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
      if (result != SQLITE_OK) Fail(result);
      found = sqliteStatements.try_emplace(std::string(sql), prepared).first;
    }
    return found->second.handle;
  }

  void ExecuteSqlite(std::string_view sql, std::initializer_list<Argument> arguments, std::vector<Cell>& columns,
                     const std::function<void(Cell* row)>& onRow, ERows rows) {
    sqlite3_stmt* const statement = SqliteStatementOf(sql);
    const Resetting resetting{statement};
    int position = 0;
    for (const Argument& argument : arguments) {
      ++position;
      int result = SQLITE_OK;
      if (std::holds_alternative<long long>(argument)) {
        result = sqlite3_bind_int64(statement, position, std::get<long long>(argument));
      } else {
        // The arguments outlive the execution, so SQLite need not copy them. An empty view may point nowhere, which
        // SQLite would take for null.
        const std::string_view text = std::get<std::string_view>(argument);
        result = sqlite3_bind_text(statement, position, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                                   SQLITE_STATIC);
      }
      if (result != SQLITE_OK) Fail(result);
    }
    for (;;) {
      const int result = sqlite3_step(statement);
      if (result == SQLITE_DONE) return;
      if (result != SQLITE_ROW) Fail(result);
      if (!onRow) return;
      for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
        const int type = sqlite3_column_type(statement, index);
        if (type == SQLITE_NULL) throw StorageError("A column is null");
        Cell& cell = columns[static_cast<std::size_t>(index)];
        if (std::holds_alternative<long long>(cell)) {
          cell = type == SQLITE_INTEGER ? sqlite3_column_int64(statement, index) : NumberOf(statement, index);
        } else {
          std::get<std::string>(cell).assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
        }
      }
      onRow(columns.data());
      if (rows == ERows::First) return;
    }
  }

  soci::session session;
  std::map<std::string, Prepared, std::less<>> statements;
  // Before its statements, which are finalized first.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> sqlite{nullptr, sqlite3_close};
  std::unordered_map<std::string, SqliteStatement, TextHash, std::equal_to<>> sqliteStatements;
};

Database::Database(std::string location) : m_Location(std::move(location)) {}

Database::~Database() = default;

bool Database::IsPostgresUrl(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

void Database::Transact(EAccess access, const std::function<void()>& work) {
  m_Access = access;
  for (int attempt = 1;; ++attempt) {
    try {
      Run(BeginStatement(IsPostgres(), access));
      work();
      break;
    } catch (const StorageError&) {
      m_Connection.reset();  // That rolls back, whatever state it is in.
      if (attempt == kAttempts) throw;
    } catch (...) {
      Run("ROLLBACK");
      throw;
    }
  }
  // Never repeated: a commit whose answer is lost may have happened.
  Run("COMMIT");
}

Database::Connection& Database::Connected() {
  if (!m_Connection) m_Connection = std::make_unique<Connection>(m_Location);
  return *m_Connection;
}

void Database::RunOnce(std::string_view sql) {
  Run(sql);
  m_Connection->statements.erase(std::string(sql));
  m_Connection->sqliteStatements.erase(std::string(sql));
}

void Database::Execute(std::string_view sql, std::initializer_list<Argument> arguments, std::vector<Cell> columns,
                       const std::function<void(Cell* row)>& onRow, ERows rows) {
  try {
    Connection& connection = Connected();
    if (connection.sqlite) return connection.ExecuteSqlite(sql, arguments, columns, onRow, rows);
    auto found = connection.statements.find(sql);
    if (found == connection.statements.end()) {
      found = connection.statements.try_emplace(std::string(sql), connection.session, sql, arguments, columns).first;
    }
    Connection::Prepared& prepared = found->second;
    prepared.Take(arguments);
    for (bool hasRow = prepared.statement.execute(true); hasRow && onRow; hasRow = prepared.statement.fetch()) {
      onRow(prepared.row.data());
    }
  } catch (const soci::soci_error& failure) {
    m_Connection.reset();
    throw StorageError(failure.get_error_message());  // what() would quote the arguments.
  } catch (const StorageError&) {
    m_Connection.reset();
    throw;
  }
}

}  // namespace clank::server
