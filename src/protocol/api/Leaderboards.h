#pragma once

#include "protocol/wire/Fields.h"

namespace clank::protocol {

/// A request for more rows gets this many.
inline constexpr int kMaxLeaderboardRows = 100;

struct LeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  /// From 0.
  int Position = 0;
  int StatValue = 0;
  /// Only the player's mastery tag, in the form of GetPlayerTags.
  TextList Tags;

  void List(Fields& field) {
    field("PlayFabId", PlayFabId);
    field("DisplayName", DisplayName);
    field("Position", Position);
    field("StatValue", StatValue);
    field("Tags", Tags);
  }
};

struct LeaderboardResult {
  /// Highest first. Of equal values, the one reached first.
  std::vector<LeaderboardEntry> Leaderboard;
  /// The season that was read, from 1.
  int Version = 0;
  /// The end of the current season, for a statistic that has seasons.
  std::optional<UtcTime> NextReset;

  void List(Fields& field) {
    field("Leaderboard", Leaderboard);
    field("Version", Version);
    field("NextReset", NextReset);
  }
};

struct GetLeaderboard {
  static constexpr const char* kOperation = "GetLeaderboard";
  using Result = LeaderboardResult;

  std::string StatisticName;
  int StartPosition = 0;
  int MaxResultsCount = 10;
  /// The current season when unset. The one before it is kept as well.
  std::optional<int> Version;

  void List(Fields& field) {
    field("StatisticName", StatisticName);
    field("StartPosition", StartPosition);
    field("MaxResultsCount", MaxResultsCount);
    field("Version", Version);
  }
};

/// The rows centred on the caller. A caller who has no value stands last with 0 in the current season, and gets no
/// rows from a past one.
struct GetLeaderboardAroundPlayer {
  static constexpr const char* kOperation = "GetLeaderboardAroundPlayer";
  using Result = LeaderboardResult;

  std::string StatisticName;
  int MaxResultsCount = 10;
  std::optional<int> Version;

  void List(Fields& field) {
    field("StatisticName", StatisticName);
    field("MaxResultsCount", MaxResultsCount);
    field("Version", Version);
  }
};

struct StatisticValue {
  std::string StatisticName;
  int Value = 0;

  void List(Fields& field) {
    field("StatisticName", StatisticName);
    field("Value", Value);
  }
};

struct GetPlayerStatisticsResult {
  std::vector<StatisticValue> Statistics;

  void List(Fields& field) { field("Statistics", Statistics); }
};

/// Every statistic in which the caller has a value this season.
struct GetPlayerStatistics {
  static constexpr const char* kOperation = "GetPlayerStatistics";
  using Result = GetPlayerStatisticsResult;

  void List(Fields& /*field*/) {}
};

}  // namespace clank::protocol
