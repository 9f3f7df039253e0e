#pragma once

namespace clank::protocol {

/// The points of the underground league, which the game keeps a copy of and the server keeps for real. Both apply a
/// fight by these rules, so that they agree on every rank.
namespace league {

/// Rank r covers the points from r * kRankPoints up; above the last numbered rank is the legend rank, without a top.
constexpr int kRankPoints = 10000;
constexpr int kLastNumberedRank = 50;
constexpr int kLegendRank = 51;
/// A new league, and every new season, start one star into rank 1.
constexpr int kStartPoints = 15000;
/// A loss on these ranks takes nothing.
constexpr int kLastProtectedRank = 10;

/// The rank that these points fall on, capped at the legend rank.
int RankOf(int points);
/// The points one star is worth on a rank.
int StarStep(int rank);
/// The stars of a full rank: reaching them is a promotion.
int StarCount(int rank);
/// The stars held on a rank, counted from its floor.
int CurrentStars(int points, int rank);
bool HasRankProtection(int rank);
/// The first rank of each group of five above the protected ones, where a loss stops at the floor.
bool IsCheckpoint(int rank);
/// Whether a loss at zero stars can take the player down from this rank.
bool CanReducePoints(int rank);

struct FightResult {
  int points = 0;
  int rank = 0;
  /// 1 after a promotion, -1 after a demotion, 0 otherwise.
  int change = 0;
};

/// One fight won or lost, from the points and the rank held.
FightResult ApplyFight(int points, int rank, bool isWin);

}  // namespace league
}  // namespace clank::protocol
