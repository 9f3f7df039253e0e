#include "server/storage/Database.h"

#include <fcntl.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "server/storage/Checkpoints.h"

namespace clank::server {
namespace {

constexpr int kAttempts = 3;

// A commit is in the log before it is acknowledged, so it outlives the process. Only a power cut can lose the latest.
constexpr const char* kSqliteSetup[] = {"PRAGMA busy_timeout = 5000", "PRAGMA journal_mode = WAL",
                                        "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON",
                                        "PRAGMA cache_size = -32000"};
constexpr const char* kPostgresSetup[] = {"SET client_min_messages = warning", "SET client_encoding = 'UTF8'",
                                          "SET lock_timeout = '5s'", "SET idle_in_transaction_session_timeout = '30s'"};

std::string SqliteOptions(const std::string& path) {
  // SQLite would let everyone read a new file.
  if (!std::filesystem::exists(path)) {
    const int file = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw StorageError("Cannot create " + path);
    close(file);
  }
  return "db=\"" + path + '"';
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
// The sanitizer's check of the downcast would need the backend's type information, which the library keeps to itself.
__attribute__((no_sanitize("vptr"))) bool IsOutOfSpace(const soci::soci_error& failure, soci::session* session) {
  const auto* const sqlite = dynamic_cast<const soci::sqlite3_soci_error*>(&failure);
  if (!sqlite) return false;
  if ((sqlite->result() & 0xff) == SQLITE_FULL) return true;
  // The library does not export the backend's type, but names it.
  const auto* const backend = session && session->get_backend_name() == "sqlite3"
                                  ? static_cast<soci::sqlite3_session_backend*>(session->get_backend())
                                  : nullptr;
  const int error = backend && backend->conn_ ? sqlite_api::sqlite3_system_errno(backend->conn_) : errno;
  return error == ENOSPC || error == EDQUOT;
}

const char* BeginStatement(bool isPostgres, EAccess access) {
  if (isPostgres) return access == EAccess::Write ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
  return access == EAccess::Write ? "BEGIN IMMEDIATE" : "BEGIN";
}

}  // namespace

struct Database::Connection {
  // SOCI binds by reference, so a prepared statement keeps the cells that it reads and fills.
  struct Prepared {
    Prepared(soci::session& session, std::string_view sql, std::vector<Cell> argumentCells, std::vector<Cell> rowCells)
        : arguments(std::move(argumentCells)), row(std::move(rowCells)), statement(session) {
      for (Cell& cell : arguments) std::visit([&](auto& value) { statement.exchange(soci::use(value)); }, cell);
      for (Cell& cell : row) std::visit([&](auto& value) { statement.exchange(soci::into(value)); }, cell);
      statement.alloc();
      statement.prepare(WithNamedArguments(sql));
      statement.define_and_bind();
    }

    std::vector<Cell> arguments;
    std::vector<Cell> row;
    soci::statement statement;
  };

  Connection(const std::string& location, bool leavesCheckpoints) {
    if (IsPostgresUrl(location)) {
      session.open(soci::postgresql, PostgresOptions(location));
      for (const char* sql : kPostgresSetup) session << sql;
    } else {
      session.open(soci::sqlite3, SqliteOptions(location));
      for (const char* sql : kSqliteSetup) session << sql;
      if (leavesCheckpoints) session << "PRAGMA wal_autocheckpoint = " + std::to_string(Checkpoints::kMostLogPages);
    }
  }

  soci::session session;
  std::map<std::string, Prepared, std::less<>> statements;
};

Database::Database(std::string location) : m_Location(std::move(location)) {}

Database::~Database() = default;

bool Database::IsPostgresUrl(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

void Database::LeaveCheckpointsToOthers() {
  m_LeavesCheckpoints = true;
  m_Connection.reset();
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

void Database::Savepoint(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
  } catch (const StorageError&) {
    throw;
  } catch (...) {
    Run("ROLLBACK TO work");
    Run("RELEASE work");
    throw;
  }
  Run("RELEASE work");
}

Database::Connection& Database::Connected() {
  if (!m_Connection) m_Connection = std::make_unique<Connection>(m_Location, m_LeavesCheckpoints);
  return *m_Connection;
}

void Database::RunOnce(std::string_view sql) {
  Run(sql);
  m_Connection->statements.erase(std::string(sql));
}

void Database::Execute(std::string_view sql, std::vector<Cell> arguments, std::vector<Cell> columns,
                       const std::function<void(Cell* row)>& onRow) {
  try {
    Connection& connection = Connected();
    auto found = connection.statements.find(sql);
    if (found == connection.statements.end()) {
      found = connection.statements.try_emplace(std::string(sql), connection.session, sql, arguments, columns).first;
    }
    Connection::Prepared& prepared = found->second;
    std::ranges::move(arguments, prepared.arguments.begin());
    for (bool hasRow = prepared.statement.execute(true); hasRow && onRow; hasRow = prepared.statement.fetch()) {
      onRow(prepared.row.data());
    }
  } catch (const soci::soci_error& failure) {
    const bool isOutOfSpace = IsOutOfSpace(failure, m_Connection ? &m_Connection->session : nullptr);
    m_Connection.reset();
    throw StorageError(failure.get_error_message(), isOutOfSpace);  // what() would quote the arguments.
  }
}

}  // namespace clank::server
