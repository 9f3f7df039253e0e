/*
 * Counts new accounts in one row for each hashed address and hour.
 */
#include "server/storage/NewAccounts.h"

#include "protocol/rules/Secrets.h"

namespace clank::server {

bool NewAccounts::Admit(std::string_view address, UtcTime now, int most) const {
  // Rounds down to the start of the hour: 7300 becomes 7200.
  const UtcTime hour = now - now % kWindow;
  const std::string hash = protocol::HashSecret(address);
  m_Database.Run("DELETE FROM new_accounts WHERE hour < ?", hour);
  m_Database.Run(
      "INSERT INTO new_accounts VALUES (?, ?, 1)"
      " ON CONFLICT (address, hour) DO UPDATE SET count = new_accounts.count + 1",
      hash, hour);
  // The count includes this account: with most at 3, the fourth is refused.
  return m_Database.Find<int>("SELECT count FROM new_accounts WHERE address = ? AND hour = ?", hash, hour) <= most;
}

}  // namespace clank::server
