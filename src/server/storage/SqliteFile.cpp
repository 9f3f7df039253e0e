/*
 * Checks an SQLite file for damage and copies one file over another. Both jobs open their
 * connections through a handle that closes itself when it goes out of scope. A copy is built in a
 * temporary file next to the target, flushed to disk and then renamed over the target. On a
 * reported failure the temporary file is removed and the reason is returned as text.
 */
#include "server/storage/SqliteFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace clank::server {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Handle Open(const std::string& path, int flags) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  // SQLite usually hands out a connection even when opening fails, and that one must be closed
  // too. So the handle is owned before the result is looked at.
  Handle owned(handle, sqlite3_close);
  if (result != SQLITE_OK) owned.reset();
  return owned;
}

std::string ErrorOf(sqlite3* handle) {
  return handle ? sqlite3_errmsg(handle) : "out of memory";
}

// Flushing concerns the file and not the descriptor that wrote it, so a fresh read-only descriptor
// will do after SQLite has closed its own.
bool Sync(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool isSynced = file >= 0 && fsync(file) == 0;
  if (file >= 0) close(file);
  return isSynced;
}

}  // namespace

ESqliteFile CheckSqliteFile(const std::string& path) {
  const Handle handle = Open(path, SQLITE_OPEN_READWRITE);
  if (!handle) return ESqliteFile::Unknown;
  sqlite3_stmt* statement = nullptr;
  // The argument 1 ends the check at the first problem. A file without problems gives a single row
  // with the text "ok".
  int result = sqlite3_prepare_v2(handle.get(), "PRAGMA integrity_check(1)", -1, &statement, nullptr);
  if (result == SQLITE_OK) result = sqlite3_step(statement);
  const unsigned char* const answer = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
  // The text belongs to the statement, so it is compared before the statement is finalized.
  const bool isOk = answer && std::string_view(reinterpret_cast<const char*>(answer)) == "ok";
  sqlite3_finalize(statement);
  if (isOk) return ESqliteFile::Sound;
  // Extended result codes keep the primary code in their low byte: 267, a special case of
  // SQLITE_CORRUPT, gives 267 & 255 = 11, which is SQLITE_CORRUPT itself.
  const int primary = result & 0xff;
  // A row other than "ok" describes damage. A code such as SQLITE_BUSY says nothing about the
  // file's content and gives Unknown.
  return result == SQLITE_ROW || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? ESqliteFile::Damaged
                                                                                       : ESqliteFile::Unknown;
}

std::string CopySqliteFile(const std::string& from, const std::string& to) {
  // Beside the target, so that the rename stays within one file system and can replace the old
  // file in one step.
  const std::string temporary = to + ".tmp";
  // SQLite would let everyone read a new file.
  const int created = open(temporary.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (created < 0) return "the copy cannot be made";
  close(created);
  std::string failure;
  {
    const Handle source = Open(from, SQLITE_OPEN_READWRITE);
    // SQLite takes the empty file made above for an empty database, so no create flag is needed.
    // For the source, leaving that flag out means a missing file is an error and is not created.
    const Handle target = Open(temporary, SQLITE_OPEN_READWRITE);
    sqlite3_backup* const backup =
        source && target ? sqlite3_backup_init(target.get(), "main", source.get(), "main") : nullptr;
    if (!source) {
      failure = "it cannot be opened";
    } else if (!target) {
      failure = "the copy cannot be made";
    } else if (!backup) {
      failure = ErrorOf(target.get());
    }
    // It starts again by itself when another connection writes to the source meanwhile.
    constexpr int kWaits = 500;
    for (int result = SQLITE_OK, waits = 0; backup && result != SQLITE_DONE;) {
      // With -1 a step copies all the pages that remain.
      result = sqlite3_backup_step(backup, -1);
      const bool isBusy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
      if ((isBusy && ++waits > kWaits) || (!isBusy && result != SQLITE_OK && result != SQLITE_DONE)) break;
      if (isBusy) sqlite3_sleep(10);
    }
    // The backup is finished inside this block because it has to be released before its two
    // connections close. They are closed in turn before the file is flushed and renamed.
    if (backup && sqlite3_backup_finish(backup) != SQLITE_OK) failure = ErrorOf(target.get());
  }
  if (failure.empty() && !Sync(temporary)) failure = "the copy cannot be written";
  if (failure.empty()) {
    // A log left beside `to` belongs to the file that is replaced, and would be applied to the copy.
    std::remove((to + "-wal").c_str());
    std::remove((to + "-shm").c_str());
    if (std::rename(temporary.c_str(), to.c_str()) != 0) failure = "the copy cannot be put in place";
  }
  if (!failure.empty()) std::remove(temporary.c_str());
  return failure;
}

}  // namespace clank::server
