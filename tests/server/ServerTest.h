#pragma once

#include <gmock/gmock.h>

#include "harness/Player.h"
#include "protocol/api/Account.h"
#include "protocol/api/Leaderboards.h"
#include "protocol/api/PlayerData.h"
#include "protocol/api/SignIn.h"
#include "server/api/Service.h"

namespace clank::test {

using namespace protocol;
using server::kSecondsPerDay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline const std::string kRobot = "1_2_3_4_5_0_0_6_1_0_0_10_0_0_12_900_40_50_22_Red Fox_Ann_0_0_";
inline const std::string kUGRobot = "2_2_3_4_5_0_0_6_1_0_0_10_0_0_12_900_40_50_22__Ann_3_1_";
inline const std::string kColors = "0_1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20_-1_300_255_";

/// A server with an empty database: on the PostgreSQL that CLANKFRAY_TEST_POSTGRES points to, or else on SQLite.
class ServerTest : public testing::Test {
 protected:
  /// 2030-01-15 12:00 UTC.
  static constexpr UtcTime kStart = 1'894'708'800;

  /// The device id is the name and "-device".
  Player Join(const std::string& name);
  Player Stranger();
  std::string Admin(const TextList& words);
  /// Every row of every table.
  std::string Dump();

  static std::string NewDatabase();

  const std::string database = NewDatabase();
  server::Service service{database};
  UtcTime now = kStart;
};

/// The error's name, or "ok".
std::string Outcome(const Answer& answer);

template <class Request>
std::string Outcome(const Player& player, Request request) {
  return Outcome(player.Try(Call::Of(std::move(request))));
}

/// The arguments of both robot uploads: empty, but for these.
ValueMap Upload(ValueMap arguments);

/// -1 when the player has none.
int StatisticOf(const Player& player, const std::string& name);

inline constexpr const char* kLeague = "UpdateChampLeaderboard3";

/// Everyone on the underground league's board, 100 at a time.
std::vector<LeaderboardEntry> LeagueBoard(const Player& player, std::optional<int> version = {});

/// Every league rank from 1 to legend holds at least three players.
void ExpectEveryLeagueRank(const std::vector<LeaderboardEntry>& rows);

}  // namespace clank::test
