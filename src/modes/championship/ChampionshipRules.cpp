/*
 * Turns a place, a tier or a number of seconds into what the championship screen pays and shows,
 * from fixed tables and without keeping any state. The result of PrizeTier is meant for
 * PrizeForPlace, which picks a band by the place and raises it by the tier. The other functions
 * stand alone.
 */
#include "modes/championship/ChampionshipRules.h"

#include <algorithm>
#include <array>

#include "core/parts/Saturating.h"
#include "engine/text/Localization.h"

namespace clank {
namespace {

constexpr int kMostExtraPrizeTiers = 5;
constexpr int kLastPaidPlace = 15;

struct Band {
  int lastPlace;
  int coins;
  int coinsPerTier;
  int gems;
  int honor;
  int honorPerTier;
};

// Must stay in rising order of lastPlace, as PrizeForPlace takes the first band that reaches the
// place: place 4 passes the first two bands and lands in the one up to 10.
constexpr std::array<Band, 4> kBands{{
    {1, 10000, 3000, 20, 1000, 3000},
    {3, 6000, 1500, 10, 500, 1500},
    {10, 3000, 500, 3, 0, 0},
    {kLastPaidPlace, 1500, 200, 1, 0, 0},
}};
constexpr int kLastPromotedPlace = 3;

struct StartPosition {
  int upToRank;
  float position;
};

// Also in rising order. A tier without an entry of its own takes the next higher one, so tier 6
// gets -3220, the entry for 7.
constexpr std::array<StartPosition, 15> kStartPositions{{{2, 0},
                                                         {3, -1315},
                                                         {4, -1800},
                                                         {5, -2180},
                                                         {7, -3220},
                                                         {8, -4000},
                                                         {10, -4500},
                                                         {12, -5900},
                                                         {13, -6750},
                                                         {15, -7190},
                                                         {17, -8600},
                                                         {19, -9400},
                                                         {20, -10260},
                                                         {21, -10740},
                                                         {25, -11200}}};

std::string TwoDigits(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

int PrizeTier(int playerRank, int reincarnationCount) {
  if (reincarnationCount <= 0) return playerRank;
  // Tier 20 after 8 reincarnations would be 28 and is cut to 25; after 2 it is 22.
  return std::clamp(SaturatingSum(playerRank, reincarnationCount), 1, playerRank + kMostExtraPrizeTiers);
}

RoundPrize PrizeForPlace(int place, int prizeTier) {
  if (place < 1) return {};
  // Coins and honor grow with each tier above the first, gems do not: place 2 at prize tier 4 pays
  // 6000 + 3 * 1500 = 10500 coins, 10 gems and 500 + 3 * 1500 = 5000 honor.
  const int tiersAbove = std::max(prizeTier - 1, 0);
  for (const Band& band : kBands) {
    if (place > band.lastPlace) continue;
    return {.coins = band.coins + band.coinsPerTier * tiersAbove,
            .gems = band.gems,
            .honor = band.honor + band.honorPerTier * tiersAbove,
            .isPromoted = place <= kLastPromotedPlace};
  }
  return {};
}

std::string CountdownText(int secondsLeft, bool withDays) {
  // Both clocks read the same once the round is over.
  if (secondsLeft - 1 <= 0) return Localization::Format("%1d %2h %3m %4s", {"0", "0", "0", "0"});
  constexpr int kDay = 86400;
  constexpr int kHour = 3600;
  constexpr int kMinute = 60;
  // 90061 seconds come out as 1 day, 1 hour, 01 minutes and 01 seconds.
  const std::string hours = std::to_string(secondsLeft / kHour % 24);
  const std::string minutes = TwoDigits(secondsLeft / kMinute % 60);
  const std::string seconds = TwoDigits(secondsLeft % kMinute);
  if (!withDays) return Localization::Format("%1h %2m %3s", {hours, minutes, seconds});
  return Localization::Format("%1d %2h %3m %4s", {std::to_string(secondsLeft / kDay), hours, minutes, seconds});
}

float BracketListRange(int memberCount) {
  constexpr int kLargeFrom = 11;
  constexpr int kMiddleFrom = 8;
  if (memberCount >= kLargeFrom) return 1700;
  return memberCount >= kMiddleFrom ? 1050 : 750;
}

float TierMapStartPosition(int playerRank) {
  for (const StartPosition& step : kStartPositions) {
    if (playerRank <= step.upToRank) return step.position;
  }
  return kStartPositions.back().position;
}

}  // namespace clank
