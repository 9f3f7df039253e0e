/*
 * Brings a database up to date by running, in order, the scripts of kMigrations that it has not
 * had yet, and noting each in the migrations table. Migrate takes the count of noted scripts as
 * the version and as the index of the next script. Tables that refer to players do so with ON
 * DELETE CASCADE, so deleting a player's row takes those rows along; rank_counts and
 * realtime_presence have no such reference and keep theirs. The statistics table stores negated
 * values, so that its ascending index puts the highest value first and, among equals, the earliest
 * arrival.
 */
#include "server/storage/Migrations.h"

#include "protocol/rules/Text.h"

namespace clank::server {
namespace {

// The schema's version is the number of these that have run. Add to the end, and never change one that was released.
constexpr std::string_view kMigrations[] = {R"(
  CREATE TABLE calendar (clock_offset BIGINT NOT NULL, season INTEGER NOT NULL, season_month INTEGER NOT NULL);
  INSERT INTO calendar VALUES (0, 0, 0);

  CREATE TABLE title_data (name TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE news (number INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, posted BIGINT NOT NULL);

  CREATE TABLE players (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    folded_name TEXT UNIQUE,
    first_login BIGINT NOT NULL,
    last_login BIGINT NOT NULL,
    logins BIGINT NOT NULL DEFAULT 0);
  INSERT INTO players (id, first_login, last_login) VALUES ('TITLES', 0, 0);

  CREATE TABLE credentials (
    kind INTEGER NOT NULL,
    hash TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    arrival BIGINT NOT NULL,
    PRIMARY KEY (kind, hash));
  CREATE INDEX credentials_by_player ON credentials (player, kind, arrival);

  CREATE TABLE tickets (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    slot INTEGER NOT NULL,
    hash TEXT NOT NULL,
    PRIMARY KEY (player, slot));

  CREATE TABLE player_data (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    shelf INTEGER NOT NULL,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, shelf, name));

  CREATE TABLE tags (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    arrival BIGINT NOT NULL,
    PRIMARY KEY (player, name));

  CREATE TABLE statistics (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    statistic INTEGER NOT NULL,
    season INTEGER NOT NULL,
    negated_value INTEGER NOT NULL,
    arrival BIGINT NOT NULL,
    PRIMARY KEY (player, statistic, season));
  CREATE INDEX statistics_by_rank ON statistics (statistic, season, negated_value, arrival, player)
)",
                                            R"(
  CREATE TABLE new_accounts (
    address TEXT NOT NULL,
    hour BIGINT NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (address, hour))
)",
                                            R"(
  ALTER TABLE calendar ADD COLUMN house_season INTEGER NOT NULL DEFAULT 0;

  CREATE TABLE house_players (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    number INTEGER NOT NULL UNIQUE,
    is_on INTEGER NOT NULL)
)",
                                            R"(
  ALTER TABLE calendar ADD COLUMN house_challenges_at BIGINT NOT NULL DEFAULT 0
)",
                                            R"(
  CREATE TABLE rank_counts (
    statistic INTEGER NOT NULL,
    season INTEGER NOT NULL,
    shift INTEGER NOT NULL,
    bucket BIGINT NOT NULL,
    count BIGINT NOT NULL,
    PRIMARY KEY (statistic, season, shift, bucket));
  INSERT INTO rank_counts SELECT statistic, season, 8, bucket, COUNT(*)
    FROM (SELECT statistic, season, (((negated_value + 2147483648) << 31) | arrival) >> 8 AS bucket FROM statistics) s
    GROUP BY statistic, season, bucket;
  INSERT INTO rank_counts SELECT statistic, season, 16, bucket >> 8, SUM(count) FROM rank_counts WHERE shift = 8
    GROUP BY statistic, season, bucket >> 8;
  INSERT INTO rank_counts SELECT statistic, season, 24, bucket >> 8, SUM(count) FROM rank_counts WHERE shift = 16
    GROUP BY statistic, season, bucket >> 8;
  INSERT INTO rank_counts SELECT statistic, season, 31, bucket >> 7, SUM(count) FROM rank_counts WHERE shift = 24
    GROUP BY statistic, season, bucket >> 7;
  INSERT INTO rank_counts SELECT statistic, season, 39, bucket >> 8, SUM(count) FROM rank_counts WHERE shift = 31
    GROUP BY statistic, season, bucket >> 8;
  INSERT INTO rank_counts SELECT statistic, season, 47, bucket >> 8, SUM(count) FROM rank_counts WHERE shift = 39
    GROUP BY statistic, season, bucket >> 8;
  INSERT INTO rank_counts SELECT statistic, season, 55, bucket >> 8, SUM(count) FROM rank_counts WHERE shift = 47
    GROUP BY statistic, season, bucket >> 8
)",
                                            R"(
  CREATE TABLE friends (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    friend TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    tag TEXT NOT NULL,
    arrival BIGINT NOT NULL,
    PRIMARY KEY (player, friend));
  CREATE INDEX friends_by_friend ON friends (friend)
)",
                                            R"(
  CREATE TABLE shared_groups (
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
  CREATE INDEX shared_groups_by_owner ON shared_groups (owner);
  CREATE TABLE shared_group_data (
    shared_group TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    writer TEXT NOT NULL,
    PRIMARY KEY (shared_group, name));
  CREATE INDEX shared_group_data_by_value ON shared_group_data (value);
  CREATE TABLE shared_group_members (
    shared_group TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    arrival BIGINT NOT NULL,
    PRIMARY KEY (shared_group, player));
  CREATE INDEX shared_group_members_by_player ON shared_group_members (player);
  CREATE TABLE guilds (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE);
  CREATE TABLE guild_members (
    guild TEXT NOT NULL REFERENCES guilds ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    is_admin INTEGER NOT NULL,
    PRIMARY KEY (guild, player));
  CREATE INDEX guild_members_by_player ON guild_members (player);
  CREATE TABLE guild_requests (
    guild TEXT NOT NULL REFERENCES guilds ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    is_invitation INTEGER NOT NULL,
    PRIMARY KEY (guild, player, is_invitation));
  CREATE INDEX guild_requests_by_player ON guild_requests (player)
)",
                                            R"(
  CREATE TABLE realtime_nodes (node TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, heard BIGINT NOT NULL);
  CREATE TABLE realtime_presence (
    player TEXT NOT NULL,
    service INTEGER NOT NULL,
    node TEXT NOT NULL,
    status INTEGER NOT NULL,
    room TEXT NOT NULL,
    PRIMARY KEY (player, service));
  CREATE INDEX realtime_presence_by_node ON realtime_presence (node)
)"};

}  // namespace

void Migrate(Database& database) {
  // One transaction spans the lock, the scripts and the version rows, so that a script and its row
  // take effect together. On Postgres the advisory lock lasts until that transaction ends, and a
  // second server waits for it until the first is done.
  database.Transact(EAccess::Write, [&] {
    // Any number will do, as long as every server takes the same lock.
    if (database.IsPostgres()) database.RunOnce("SELECT pg_advisory_xact_lock(1)");
    // This comes after the lock, since two sessions that create the same table at once can collide
    // in Postgres even with IF NOT EXISTS.
    database.RunOnce("CREATE TABLE IF NOT EXISTS migrations (version INTEGER PRIMARY KEY)");
    // Rows are numbered from 1 without gaps, so their count is also the last version. Read before
    // the lock, it could be out of date: two servers might both see 5 and both run the sixth
    // script.
    auto version = database.Find<std::size_t>("SELECT COUNT(*) FROM migrations").value();
    // With eight scripts here, a count of 8 leaves the loop nothing to do, and 9 means that a
    // script unknown to this program has run.
    if (version > std::size(kMigrations)) throw StorageError("The database belongs to a newer version of the server");

    // The fifth script also fills its table. It packs each statistic into one number,
    // (negated_value + 2147483648) << 31 | arrival, and counts rows by that number shifted right
    // by 8, 16, 24, 31, 39, 47 and 55 bits. Each level after the first is summed from the one
    // before, so the statements must keep their order. The step from 24 to 31 is 7 bits, which
    // makes the bucket at 31 the value alone while arrivals stay below 2^31: a negated value of -5
    // falls in bucket 2147483643.
    while (version < std::size(kMigrations)) {
      // Statements are cut at semicolons, so a script must not have one inside a literal or a
      // comment. Each script leaves it off after its last statement, so that no blank piece
      // follows.
      for (const std::string_view sql : protocol::Split(kMigrations[version], ';')) database.RunOnce(sql);
      // The increment gives both the number stored and the next index: after kMigrations[0] the
      // row says 1, and kMigrations[1] is next.
      database.Run("INSERT INTO migrations VALUES (?)", ++version);
    }
  });
}

}  // namespace clank::server
