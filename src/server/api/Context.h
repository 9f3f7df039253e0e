#pragma once

#include "protocol/wire/Error.h"
#include "server/storage/Calendar.h"
#include "server/storage/Shelf.h"

namespace clank::server {

using protocol::EError;

/// Ends a request: nothing that it did is kept, and the caller is told why.
struct Refusal : std::runtime_error {
  Refusal(EError errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

  EError kind;
};

inline void Require(bool isMet, EError kind, std::string_view message) {
  if (!isMet) throw Refusal(kind, std::string(message));
}

/// What one client address may do. The game's own server has no addresses, and so no limits.
struct SenderLimits {
  /// Accounts that one address may create in an hour: more than a household or a school makes, and few enough that
  /// a script cannot fill the database.
  int accountsPerHour = 100;
};

/// Where a request came from, and what that sender may do.
struct Sender {
  /// Empty when there is none to tell: for the game's own server, and for the operator.
  std::string_view address;
  SenderLimits limits;
};

/// What a request works with during its transaction.
struct Context {
  Context(Database& opened, UtcTime systemTime) : database(opened), accounts(opened), calendar(opened, systemTime) {}

  Shelf CloudSave() const { return {database, player, EShelf::CloudSave}; }
  Shelf ReadOnly() const { return {database, player, EShelf::ReadOnly}; }
  Shelf Internal() const { return {database, player, EShelf::Internal}; }

  Database& database;
  Accounts accounts;
  Calendar calendar;
  /// Whom the request acts on: the holder of its ticket, or the player whom an operator named. In a writing
  /// transaction that player is locked.
  PlayerId player;
  Sender sender;
};

}  // namespace clank::server
