#pragma once

#include "server/storage/Accounts.h"

namespace clank::server {

inline constexpr int kFirstSeason = 1;
inline constexpr int kSeasonWinners = 3;
inline constexpr UtcTime kSecondsPerDay = 24 * 60 * 60;

/// The time by this machine's clock.
UtcTime SystemTime();

/// The server's time and season, as one transaction sees them. A season is a calendar month in UTC, and they are
/// counted from the month in which the database was first used.
class Calendar {
 public:
  Calendar(Database& database, UtcTime systemTime);

  /// The system's time, plus what the operator has added.
  UtcTime Now() const { return m_Now; }
  UtcTime SeasonEnd() const;
  /// Never true while the clock has been set back.
  bool IsSeasonOver() const { return m_Season < kFirstSeason || m_Now >= SeasonEnd(); }
  /// Whether the house players have yet to be entered in the current season.
  bool AwaitsHousePlayers() const { return m_HousePlayersSeason < m_Season; }
  /// Whether it is time for the house players to hold the belts that nobody holds, and to challenge players' belts.
  bool AwaitsHouseChallenges() const { return m_Now >= m_HouseChallengesAt; }

  /// Moves on to the season of Now(), counting the months in which nobody came. Does nothing when another process has
  /// just done so.
  void StartNewSeason() const;
  void AdvanceClock(UtcTime seconds);

  /// The current season, which cannot end before this transaction has.
  static int HoldSeason(Database& database);

 private:
  Database& m_Database;
  UtcTime m_Now = 0;
  int m_Season = 0;
  int m_HousePlayersSeason = 0;
  UtcTime m_HouseChallengesAt = 0;
  /// Months since January of the year 0.
  int m_SeasonMonth = 0;
};

/// Tells the top three of last season's global board their places, and takes everyone else's away. The game pays a
/// prize only when that place and the board agree.
void RecordSeasonWinners(Database& database);

}  // namespace clank::server
