#pragma once

#include "server/storage/Accounts.h"

namespace clank::server {

/// How many accounts each client address has made this hour. Addresses are stored as hashes, and only for the hour.
class NewAccounts {
 public:
  static constexpr UtcTime kWindow = 3600;

  explicit NewAccounts(Database& database) : m_Database(database) {}

  /// Counts one more account from the address, and says whether that stays within `most` for this hour. A transaction
  /// that goes on to refuse the account takes the count back with it.
  bool Admit(std::string_view address, UtcTime now, int most) const;

 private:
  Database& m_Database;
};

}  // namespace clank::server
