#pragma once

#include "server/storage/Database.h"

namespace clank::server {

/// Brings the database to this program's schema. Several processes may do so at once. Throws a StorageError, also for
/// a database that a newer program has migrated.
void Migrate(Database& database);

}  // namespace clank::server
