#pragma once

#include "protocol/wire/Batch.h"
#include "server/api/Context.h"

namespace clank::server {

/// The whole server but for its network side, for one thread at a time. It keeps nothing between requests, so any
/// number of them, in any number of processes, can share a database.
class Service {
 public:
  /// An SQLite file or a postgresql:// URL. Nothing is opened before it is needed.
  explicit Service(std::string database, SenderLimits limits = {})
      : m_Database(std::move(database)), m_Limits(limits) {}

  /// Opens and migrates the database now. Throws a StorageError.
  void Prepare();
  bool IsHealthy();
  /// The last call of IsHealthy or Handle failed for want of space on the disk of an SQLite file.
  bool IsOutOfSpace() const { return m_IsOutOfSpace; }

  /// Carries out an encoded Batch in order, each call in a transaction of its own. The address is the client's, or
  /// empty when there is none to tell.
  protocol::Reply Handle(std::string_view batch, UtcTime systemTime, std::string_view address = {});

  /// Runs `work` in one transaction, after ending a season that is over. See Database::Transact.
  void Transact(EAccess access, UtcTime systemTime, const std::function<void(Context& context)>& work);

 private:
  protocol::Tree Run(const protocol::ParsedBatch::Call& call, std::string_view ticket, UtcTime systemTime,
                     std::string_view address);

  Database m_Database;
  SenderLimits m_Limits;
  bool m_IsMigrated = false;
  bool m_IsOutOfSpace = false;
};

}  // namespace clank::server
