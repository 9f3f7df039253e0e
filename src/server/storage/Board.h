#pragma once

#include "protocol/api/Leaderboards.h"
#include "server/storage/Accounts.h"

namespace clank::server {

/// The numbers are stored.
enum class EStatistic { Rating, MasteryRating, GlobalPoints, LeaguePoints, QuickFightDefences, TagTeamCreator };

struct Statistic {
  EStatistic id;
  std::string_view name;
  bool hasSeasons;
};

/// In the order of EStatistic.
inline constexpr Statistic kStatistics[] = {
    {EStatistic::Rating, "ChampionshipElo", false},
    {EStatistic::MasteryRating, "ChampionshipMasteryElo", false},
    {EStatistic::GlobalPoints, "GlobalPoint", true},
    {EStatistic::LeaguePoints, "UpdateChampLeaderboard3", true},
    {EStatistic::QuickFightDefences, "QuickFightDefendedCount", false},
    {EStatistic::TagTeamCreator, "TagTeamCreator", false},
};

/// The values of one statistic in one season, ranked: highest first, and of equal ones that which was reached first.
/// Lock a player before changing that player's value.
class Board {
 public:
  using Entries = std::vector<protocol::LeaderboardEntry>;

  /// The current season's. A statistic without seasons stays in the first.
  Board(Database& database, EStatistic statistic);
  Board(Database& database, EStatistic statistic, int season);

  int Season() const { return m_Season; }

  std::optional<int> ValueOf(const PlayerId& player) const;
  void Set(const PlayerId& player, int value) const;
  /// A player without a value starts from 0. The sum stops at the largest int.
  void Add(const PlayerId& player, int amount) const;
  /// Sets the value unless the player's is higher.
  void RaiseTo(const PlayerId& player, int value) const;
  void Remove(const PlayerId& player) const;

  Entries From(int position, int count) const;
  /// Centred on the player, and shifted to stay full at either end. A player without a value stands last with 0.
  Entries Around(const PlayerId& player, int count) const;

  /// From every board of every season.
  static void RemoveFromAll(Database& database, const PlayerId& player);
  static void DropSeasonsBefore(Database& database, int season);

 private:
  Database& m_Database;
  EStatistic m_Statistic;
  int m_Season;
};

}  // namespace clank::server
