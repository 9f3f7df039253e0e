/*
 * Holds the fight club's arithmetic as plain functions that keep no state: the day's match, the
 * prices, the pay and the decay of the counter. A time becomes a weekday, the weekday a match
 * index and the index a fight type, through two tables. Both pay functions share one sum, so the
 * amount promised before a win is the amount paid after it.
 */
#include "modes/quickfight/FightClub.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/app/FightType.h"

namespace clank::FightClub {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
/// 1970-01-01 was a Thursday.
constexpr int kWeekdayOfDayZero = 4;
// Indexed by weekday from Sunday: Sunday gives 3, Monday 0 and Tuesday 2.
constexpr std::array kMatchOfDay{3, 0, 2, 1, 0, 2, 1};
constexpr std::array kFightTypeOfMatch{FightType::kUGDuel, FightType::kUGThreeASide, FightType::kUGTagTeam,
                                       FightType::kUGGiant};
constexpr int kGoldPerGem = 3000;
constexpr int kLeastWinGold = 15'000;
constexpr int kMostWinGold = 50'000;
constexpr int kBaseWinGold = 10'000;
constexpr int kGoldPerStreak = 5000;
constexpr int kStepDown = 1000;
constexpr int kMostStepDown = 4000;

/// 10,000 and 5,000 a win, less a little more every second win, up to 4,000 less a win.
int GoldOverWins(int wins) {
  int gold = kBaseWinGold;
  // The first two wins add 5,000 each, the next two 4,000 each, and from the ninth on each adds
  // 1,000. So 4 wins give 28,000, and the top of 50,000 is reached at 20.
  for (int i = 0; i < wins; ++i) gold += kGoldPerStreak - std::min(kStepDown * (i / 2), kMostStepDown);
  return std::clamp(gold, kLeastWinGold, kMostWinGold);
}

}  // namespace

int WeekdayOf(double utcSeconds) {
  // Rounds down and not towards zero, so a time before 1970 falls on the right day: -1 second is
  // day -1, a Wednesday.
  const auto day = static_cast<long long>(std::floor(utcSeconds / kSecondsPerDay));
  // The remainder of a negative number can be negative, so 7 is added before the second remainder:
  // day -5 gives -1, then 6, a Saturday.
  return static_cast<int>(((day + kWeekdayOfDayZero) % 7 + 7) % 7);
}

int MatchIndexOfDay(int weekday) {
  return kMatchOfDay[static_cast<std::size_t>(std::clamp(weekday, 0, 6))];
}

int FightTypeOfMatch(int matchIndex) {
  return kFightTypeOfMatch[static_cast<std::size_t>(std::clamp(matchIndex, 0, kMatchTypeCount - 1))];
}

int GemPrice() {
  // 10,000 over 3,000 is 3.33, rounded to 3 gems. The lower bound keeps a fight from ever being
  // free.
  return std::clamp(static_cast<int>(std::lround(static_cast<double>(kCoinPrice) / kGoldPerGem)), 1, kCoinPrice);
}

int WinGold(int streak) {
  return GoldOverWins(std::max(streak, 0));
}

int NextWinGold(int streak) {
  return GoldOverWins(std::max(streak, 0) + 1);
}

Counter Decayed(Counter counter) {
  // Less than one whole step changes nothing, and the time goes on adding up.
  if (counter.timer < kCounterStep) return counter;
  // An amount of 5 after 4,000 seconds takes 2 steps and becomes 3, with 400 seconds left towards
  // the next step.
  const auto steps = static_cast<int>(std::floor(counter.timer / kCounterStep));
  counter.amount = std::clamp(counter.amount - steps, 0, kMostQuickFights);
  counter.timer = std::max(counter.timer - static_cast<double>(steps) * kCounterStep, 0.0);
  return counter;
}

}  // namespace clank::FightClub
