#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace clank::server {

/// The database cannot be reached or has turned a statement down.
struct StorageError : std::runtime_error {
  explicit StorageError(const std::string& message, bool isOutOfSpace = false)
      : std::runtime_error(message), isOutOfSpace(isOutOfSpace) {}

  /// The disk that an SQLite file is on is full.
  bool isOutOfSpace;
};

enum class EAccess { Read, Write };

/// One connection to SQLite or PostgreSQL, for one thread at a time. Statements are in the SQL that both speak, with a
/// "?" for each argument. Arguments and columns are texts, whole numbers or enumerations, and never null.
class Database {
 public:
  /// A file's path or a postgresql:// URL. It connects when it is first used, and again after any trouble.
  explicit Database(std::string location);
  ~Database();

  static bool IsPostgresUrl(std::string_view location);
  bool IsPostgres() const { return IsPostgresUrl(m_Location); }

  /// Does all of `work` or, when it throws, none of it. After a lost connection, a deadlock or a lost race for a
  /// unique key, `work` is run again, so it must change nothing but the database.
  void Transact(EAccess access, const std::function<void()>& work);

  /// Endings for a SELECT in a writing transaction that keep others from changing its rows: for a row that this
  /// transaction will change, and for one that it relies on. SQLite needs none, as it has one writer at a time.
  std::string ForUpdate() const { return LocksRows() ? " FOR NO KEY UPDATE" : ""; }
  std::string ForShare() const { return LocksRows() ? " FOR SHARE" : ""; }

  /// For a statement that has no arguments and is not worth keeping prepared.
  void RunOnce(std::string_view sql);

  template <class... Args>
  void Run(std::string_view sql, const Args&... args) {
    Execute(sql, {ToArgument(args)...}, {}, {});
  }

  template <class... Columns, class... Args>
  std::vector<std::tuple<Columns...>> Rows(std::string_view sql, const Args&... args) {
    std::vector<std::tuple<Columns...>> rows;
    Execute(sql, {ToArgument(args)...}, {ToCell(Columns{})...}, [&](Cell* cell) {
      std::apply([&](Columns&... values) { (Take(*cell++, values), ...); }, rows.emplace_back());
    });
    return rows;
  }

  /// The first of them, when there is one.
  template <class... Columns, class... Args>
  std::optional<std::tuple<Columns...>> FirstRow(std::string_view sql, const Args&... args) {
    std::optional<std::tuple<Columns...>> first;
    Execute(
        sql, {ToArgument(args)...}, {ToCell(Columns{})...},
        [&](Cell* cell) {
          if (!first) std::apply([&](Columns&... values) { (Take(*cell++, values), ...); }, first.emplace());
        },
        ERows::First);
    return first;
  }

  /// The values of a query with one column.
  template <class Column, class... Args>
  std::vector<Column> Values(std::string_view sql, const Args&... args) {
    std::vector<Column> values;
    Execute(sql, {ToArgument(args)...}, {ToCell(Column{})}, [&](Cell* cell) { Take(*cell, values.emplace_back()); });
    return values;
  }

  /// The first of them.
  template <class Column, class... Args>
  std::optional<Column> Find(std::string_view sql, const Args&... args) {
    std::optional<Column> first;
    Execute(
        sql, {ToArgument(args)...}, {ToCell(Column{})},
        [&](Cell* cell) {
          if (!first) Take(*cell, first.emplace());
        },
        ERows::First);
    return first;
  }

 private:
  using Cell = std::variant<long long, std::string>;
  /// A query may stop at the first row when that is all that is wanted of it.
  enum class ERows { All, First };
  struct Connection;

  /// What a statement is given: texts are not copied, as they outlive its execution.
  using Argument = std::variant<long long, std::string_view>;

  template <class T>
  static Argument ToArgument(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string_view(value);
    } else {
      return static_cast<long long>(value);
    }
  }

  template <class T>
  static Cell ToCell(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return static_cast<long long>(value);
    }
  }

  static void Take(Cell& cell, std::string& text) { text = std::move(std::get<std::string>(cell)); }
  template <class T>
  static void Take(Cell& cell, T& number) {
    number = static_cast<T>(std::get<long long>(cell));
  }

  bool LocksRows() const { return IsPostgres() && m_Access == EAccess::Write; }
  Connection& Connected();
  void Execute(std::string_view sql, std::initializer_list<Argument> arguments, std::vector<Cell> columns,
               const std::function<void(Cell* row)>& onRow, ERows rows = ERows::All);

  std::string m_Location;
  EAccess m_Access = EAccess::Read;
  std::unique_ptr<Connection> m_Connection;
};

}  // namespace clank::server
