#pragma once

namespace clank {

/// The rules of the underground's fight club: what a fight costs, which kind of fight each day brings, and what a win
/// pays as the streak grows.
namespace FightClub {

/// Gold for one fight.
inline constexpr int kCoinPrice = 10'000;
/// The match types, by match index.
inline constexpr int kMatchTypeCount = 4;
/// The underground quick-fight counter stays within this.
inline constexpr int kMostQuickFights = 17;
/// Seconds for the counter to fall by one.
inline constexpr int kCounterStep = 1800;

/// 0 to 6, from Sunday, of a time in seconds since 1970, UTC.
int WeekdayOf(double utcSeconds);
/// The match index of a weekday: 0 single duel, 1 three against three, 2 tag team, 3 as a giant robot.
int MatchIndexOfDay(int weekday);
/// The fight type that a match index starts.
int FightTypeOfMatch(int matchIndex);
/// What a player who is short of gold pays in gems instead.
int GemPrice();
/// What a win pays at this streak, the win counted.
int WinGold(int streak);
/// What the next win would pay, before it.
int NextWinGold(int streak);

/// The counter and its timer after whole steps have passed: each step takes one off the counter.
struct Counter {
  int amount = 0;
  double timer = 0;
};
Counter Decayed(Counter counter);

}  // namespace FightClub

}  // namespace clank
