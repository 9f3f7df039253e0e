#pragma once

#include <array>
#include <span>
#include <string_view>

// The house players: accounts that the server keeps itself, so that the underground league has opponents at every rank
// even when nobody else plays. Each stands on one rank, season after season, with the robots of a player there.

namespace clank::server::house {

/// UnlockUGLevel: the championship tier at which every underground career begins.
inline constexpr int kFirstUndergroundTier = 12;
/// The last championship tier.
inline constexpr int kTopTier = 23;
/// The last rank that a player reaches without a reincarnation.
inline constexpr int kLastPlainRank = 30;

/// Where a house player stands, and the career that its robots were built for.
struct Member {
  std::string_view name;
  /// League rank 1 to 50, or 51 for a legend.
  int rank = 1;
  int mastery = 0;
  int championshipTier = 1;
  /// How many story entries the career has passed, which opens the families of parts.
  int story = 0;
  /// The underground win streak that the robots were built with, which strengthens them.
  int streak = 0;
  std::array<std::string_view, 3> robotNames;
};

/// Every house player, in the order of their numbers.
std::span<const Member> Roster();

/// One published robot: its text and its colours, in the form that players publish.
struct Robot {
  std::string_view text;
  std::string_view colors;
};
using Robots = std::array<Robot, 3>;

/// The robots of every house player, in the order of the roster. They are written by the game's rules for opponents.
std::span<const Robots> PublishedRobots();

/// A house player's league points in a season: somewhere on its rank, and elsewhere on it the next season.
int PointsIn(const Member& member, int number, int season);

}  // namespace clank::server::house
