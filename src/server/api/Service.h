#pragma once

#include <span>
#include <vector>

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
  /// See Database::LeaveCheckpointsToOthers.
  void LeaveCheckpointsToOthers() { m_Database.LeaveCheckpointsToOthers(); }
  /// The last call of IsHealthy or Handle failed for want of space on the disk of an SQLite file.
  bool IsOutOfSpace() const { return m_IsOutOfSpace; }

  /// Carries out an encoded Batch in order, each call in a transaction of its own. The address is the client's, or
  /// empty when there is none to tell.
  protocol::Reply Handle(std::string_view batch, UtcTime systemTime, std::string_view address = {});

  /// A batch as a client sent it, and the client's address or nothing.
  struct Request {
    std::string_view batch;
    std::string_view address;
  };

  /// Carries out batches that arrived together, in order, with the answers that Handle would give them one after
  /// another. On SQLite, when more than one writes, all are carried out in one transaction, which is written to the
  /// disk once: each call in it still changes all or nothing, and one that is refused or fails leaves the others as
  /// they were. None of the writes is kept before this returns.
  std::vector<protocol::Reply> HandleTogether(std::span<const Request> requests, UtcTime systemTime);

  /// Runs `work` in one transaction, after ending a season that is over. See Database::Transact.
  void Transact(EAccess access, UtcTime systemTime, const std::function<void(Context& context)>& work);

 private:
  protocol::Reply Answer(const protocol::ParsedBatch& batch, bool isTogether, UtcTime systemTime,
                         std::string_view address);
  protocol::Tree Run(const protocol::ParsedBatch::Call& call, bool isTogether, std::string_view ticket,
                     UtcTime systemTime, std::string_view address);
  void HandleTogetherInOne(std::span<const Request> requests, std::span<const std::size_t> sound,
                           std::span<const protocol::ParsedBatch> batches, UtcTime systemTime,
                           std::span<protocol::Reply> replies);

  Database m_Database;
  SenderLimits m_Limits;
  bool m_IsMigrated = false;
  bool m_IsOutOfSpace = false;
};

}  // namespace clank::server
