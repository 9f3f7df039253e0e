#pragma once

#include "protocol/api/Account.h"
#include "server/storage/Database.h"

namespace clank::server {

using PlayerId = std::string;
using protocol::UtcTime;

/// The numbers are stored.
enum class ECredential { AndroidDevice, IosDevice, CustomId, AccountCode };

/// The players, and the secrets that prove who they are. Of a secret only the hash is stored.
class Accounts {
 public:
  explicit Accounts(Database& database) : m_Database(database) {}

  /// The id is 16 random hexadecimal digits.
  PlayerId Create(UtcTime now);
  /// With all that is stored for the player.
  void Delete(const PlayerId& player);
  /// Waits until no other transaction is changing this player's data, and keeps it so. False for an unknown id.
  bool Lock(const PlayerId& player);

  std::optional<protocol::AccountInfo> Find(const PlayerId& player);
  /// Finds the name, or one that looks the same: see SkeletonOf.
  std::optional<PlayerId> FindByName(std::string_view name);
  /// The latest login first.
  std::vector<PlayerId> RecentlySeen(int count);
  void Rename(const PlayerId& player, std::string_view name);

  std::optional<PlayerId> OwnerOf(ECredential kind, std::string_view secret);
  /// Makes a secret that nobody has the player's latest credential of its kind. The oldest of too many is dropped.
  void Link(const PlayerId& player, ECredential kind, std::string_view secret);
  void Unlink(const PlayerId& player, ECredential kind, std::string_view secret);

  /// Records a login and returns its ticket, which holds until the player has logged in kTicketsKept more times.
  std::string LogIn(const PlayerId& player, UtcTime now);
  std::optional<PlayerId> HolderOf(std::string_view ticket);

  static constexpr int kTicketsKept = 32;

 private:
  std::string LatestHash(const PlayerId& player, ECredential kind);

  Database& m_Database;
};

}  // namespace clank::server
