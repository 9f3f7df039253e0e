/*
 * Keeps player rows, hashed credentials and login tickets in the database. A credential leads to
 * its player through OwnerOf, LogIn then issues a ticket, and HolderOf turns that ticket back into
 * the player's id. Secrets and tickets pass through HashSecret both when stored and when looked
 * up, so the two sides must go on hashing the same text. No method begins a transaction, so a
 * caller who needs the statements of Delete, Link or LogIn to take effect together must hold one.
 */
#include "server/storage/Accounts.h"

#include <algorithm>

#include "protocol/rules/Secrets.h"
#include "server/storage/Board.h"
#include "server/storage/Names.h"

namespace clank::server {
namespace {

using protocol::HashSecret;
using protocol::NewSecret;

constexpr std::size_t kIdBytes = 8;
constexpr std::size_t kTicketSecretBytes = 24;
// A ticket is the player's id and then a secret, both in hexadecimal.
constexpr std::size_t kIdLength = 2 * kIdBytes;
// 16 digits of id and 48 of secret make 64 characters.
constexpr std::size_t kTicketLength = kIdLength + 2 * kTicketSecretBytes;
// Counted for each player and each kind apart.
constexpr int kCredentialsKept = 16;

// Changes only a to z, whatever the locale, so the bytes of other UTF-8 letters stay as they are.
std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) {
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
  }
  return upper;
}

}  // namespace

PlayerId Accounts::Create(UtcTime now) {
  PlayerId player = UpperCase(NewSecret(kIdBytes));
  m_Database.Run("INSERT INTO players (id, first_login, last_login) VALUES (?, ?, ?)", player, now, now);
  return player;
}

void Accounts::Delete(const PlayerId& player) {
  // The boards come first because this reads the player's statistics rows to learn which rank
  // counts to lower. Were those rows gone already, the counts would stay too high and push other
  // players' places down.
  Board::RemoveFromAll(m_Database, player);
  m_Database.Run("DELETE FROM players WHERE id = ?", player);
}

bool Accounts::Lock(const PlayerId& player) {
  // The one row in players stands for all of the player's data, so the lock only holds off code
  // that takes it too.
  return m_Database.Find<int>("SELECT 1 FROM players WHERE id = ?" + m_Database.ForUpdate(), player).has_value();
}

std::optional<protocol::AccountInfo> Accounts::Find(const PlayerId& player) {
  const auto rows = m_Database.Rows<std::string, UtcTime, UtcTime>(
      "SELECT name, first_login, last_login FROM players WHERE id = ?", player);
  // An unknown id ends here, before the two further queries for the device hashes.
  if (rows.empty()) return std::nullopt;
  const auto& [name, firstLogin, lastLogin] = rows.front();
  return protocol::AccountInfo{.PlayFabId = player,
                               .DisplayName = name,
                               .FirstLogin = firstLogin,
                               .LastLogin = lastLogin,
                               .AndroidDeviceHash = LatestHash(player, ECredential::AndroidDevice),
                               .IosDeviceHash = LatestHash(player, ECredential::IosDevice)};
}

// Names stored by older servers were folded in A to Z alone, which gives the same for names of those letters.
std::optional<PlayerId> Accounts::FindByName(std::string_view name) {
  return m_Database.Find<PlayerId>("SELECT id FROM players WHERE folded_name IN (?, ?)", SkeletonOf(name),
                                   UpperCase(name));
}

std::vector<PlayerId> Accounts::RecentlySeen(int count) {
  // Create fills last_login as well, so the order alone would list accounts that never logged in.
  // Only LogIn raises logins.
  return m_Database.Values<PlayerId>("SELECT id FROM players WHERE logins > 0 ORDER BY last_login DESC LIMIT ?", count);
}

void Accounts::Rename(const PlayerId& player, std::string_view name) {
  m_Database.Run("UPDATE players SET name = ?, folded_name = ? WHERE id = ?", name, SkeletonOf(name), player);
}

std::optional<PlayerId> Accounts::OwnerOf(ECredential kind, std::string_view secret) {
  return m_Database.Find<PlayerId>("SELECT player FROM credentials WHERE kind = ? AND hash = ?", kind,
                                   HashSecret(secret));
}

void Accounts::Link(const PlayerId& player, ECredential kind, std::string_view secret) {
  const std::string hash = HashSecret(secret);
  // Numbers rise within one player and kind, from 1. COALESCE gives a row even when there are no
  // credentials yet, so the result can be dereferenced.
  const auto arrival = m_Database.Find<std::int64_t>(
      "SELECT COALESCE(MAX(arrival), 0) + 1 FROM credentials WHERE player = ? AND kind = ?", player, kind);
  m_Database.Run("INSERT INTO credentials VALUES (?, ?, ?, ?)", kind, hash, player, *arrival);
  // Runs after the insert, so the new credential counts among those kept: with arrivals 1 to 16
  // stored, the next gets 17 and the row with 1 goes.
  m_Database.Run(
      "DELETE FROM credentials WHERE player = ? AND kind = ? AND hash NOT IN"
      " (SELECT hash FROM credentials WHERE player = ? AND kind = ? ORDER BY arrival DESC LIMIT ?)",
      player, kind, player, kind, kCredentialsKept);
}

void Accounts::Unlink(const PlayerId& player, ECredential kind, std::string_view secret) {
  // Matching the player too leaves a secret alone when it belongs to somebody else.
  m_Database.Run("DELETE FROM credentials WHERE kind = ? AND hash = ? AND player = ?", kind, HashSecret(secret),
                 player);
}

std::string Accounts::LogIn(const PlayerId& player, UtcTime now) {
  std::string ticket = player + NewSecret(kTicketSecretBytes);
  m_Database.Run("UPDATE players SET last_login = ?, logins = logins + 1 WHERE id = ?", now, player);
  const auto logins = m_Database.Find<std::int64_t>("SELECT logins FROM players WHERE id = ?", player);
  // The raised login count picks the slot, so tickets replace each other in turn: logins 1 and 33
  // both give slot 1, and the later one ends the earlier ticket. The update must therefore precede
  // the read of logins.
  m_Database.Run("INSERT INTO tickets VALUES (?, ?, ?) ON CONFLICT (player, slot) DO UPDATE SET hash = excluded.hash",
                 player, logins.value_or(0) % kTicketsKept, HashSecret(ticket));
  return ticket;
}

std::optional<PlayerId> Accounts::HolderOf(std::string_view ticket) {
  const auto isHexDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  // Text of the wrong shape is turned away before any hashing or query, which also makes the
  // substr below stay in range.
  if (ticket.size() != kTicketLength || !std::ranges::all_of(ticket, isHexDigit)) return std::nullopt;
  return m_Database.Find<PlayerId>("SELECT player FROM tickets WHERE player = ? AND hash = ?",
                                   ticket.substr(0, kIdLength), HashSecret(ticket));
}

std::string Accounts::LatestHash(const PlayerId& player, ECredential kind) {
  return m_Database
      .Find<std::string>("SELECT hash FROM credentials WHERE player = ? AND kind = ? ORDER BY arrival DESC LIMIT 1",
                         player, kind)
      .value_or("");
}

}  // namespace clank::server
