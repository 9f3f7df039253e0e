#include "protocol/rules/LeaguePoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace clank::protocol::league {

namespace {

/// Legend points grow without bound, up to what an int holds.
int Add(int points, int amount) {
  constexpr int kMost = std::numeric_limits<int>::max();
  if (amount > 0 && points > kMost - amount) return kMost;
  return points + amount;
}

/// The floor of a rank, kept where an int can hold it.
int FloorOf(int rank) {
  return std::clamp(rank, 0, kLegendRank) * kRankPoints;
}

}  // namespace

int RankOf(int points) {
  return std::clamp(points / kRankPoints, 0, kLegendRank);
}

int StarStep(int rank) {
  if (rank <= 0) return 2500;
  if (rank <= 10) return 5000;
  if (rank <= 30) return 3334;  // Three stars fill a rank, and the third one reaches the next.
  if (rank <= 40) return 2500;
  return 2000;
}

int StarCount(int rank) {
  return static_cast<int>(std::lround(static_cast<double>(kRankPoints) / StarStep(rank)));
}

int CurrentStars(int points, int rank) {
  return (points - FloorOf(rank)) / StarStep(rank);
}

bool HasRankProtection(int rank) {
  return rank <= kLastProtectedRank;
}

bool IsCheckpoint(int rank) {
  return rank > kLastProtectedRank && rank <= kLastNumberedRank && (rank - 1) % 5 == 0;
}

bool CanReducePoints(int rank) {
  return !HasRankProtection(rank) && !IsCheckpoint(rank);
}

FightResult ApplyFight(int points, int rank, bool isWin) {
  const int step = StarStep(rank);
  if (isWin) {
    points = Add(points, step);
  } else if (!HasRankProtection(rank)) {
    points -= step;
  }

  if (points >= FloorOf(rank) + kRankPoints) {
    if (rank > kLastNumberedRank) return {.points = points, .rank = rank};
    const int up = rank + 1;
    return {.points = FloorOf(up) + StarStep(up), .rank = up, .change = 1};
  }
  if (points >= FloorOf(rank)) return {.points = points, .rank = rank};
  if (IsCheckpoint(rank)) return {.points = FloorOf(rank), .rank = rank};
  const int down = rank - 1;
  return {.points = FloorOf(down) + StarStep(down), .rank = down, .change = -1};
}

}  // namespace clank::protocol::league
