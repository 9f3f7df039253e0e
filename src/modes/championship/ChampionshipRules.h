#pragma once

#include <string>

// The numbers of the championship screen: what each place of a round pays, and how its clock reads.

namespace clank {

/// What a place at the end of a round pays. The coins and gems come with the crate.
struct RoundPrize {
  int coins = 0;
  int gems = 0;
  /// Global points.
  int honor = 0;
  /// Places 1 to 3 are promoted, and get the championship crate instead of a normal one.
  bool isPromoted = false;
};

/// The tier by which prizes are counted: reincarnation adds up to five.
int PrizeTier(int playerRank, int reincarnationCount);
/// `place` counts from 1. A place outside the first 15 pays nothing.
RoundPrize PrizeForPlace(int place, int prizeTier);

/// Seconds to the end of the round as "0d 5h 07m 03s", or without the days; "0d 0h 0m 0s" in its last second.
std::string CountdownText(int secondsLeft, bool withDays);

/// How far the bracket list scrolls, for a bracket of this size.
float BracketListRange(int memberCount);

/// The tier map's strip, at the start, for a player of this tier.
float TierMapStartPosition(int playerRank);

}  // namespace clank
