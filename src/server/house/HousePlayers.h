#pragma once

#include "server/house/Roster.h"
#include "server/storage/Accounts.h"

namespace clank::server {

/// The house players' accounts. They are like any other but that nobody logs in to them: they have names, mastery tags
/// and published underground robots, and those that are on stand in each season's league.
class HousePlayers {
 public:
  struct Listed {
    int number = 0;
    PlayerId player;
    std::string name;
    int rank = 0;
    bool isOn = true;
    /// This season's, when entered.
    std::optional<int> points;
  };

  explicit HousePlayers(Database& database) : m_Database(database) {}

  /// Once a season, before anything else happens in it: creates the accounts that are missing and enters those that
  /// are on. Does nothing when another process has just done so.
  void EnterSeason(UtcTime now) const;

  /// When it is time: hands every belt that nobody holds to a house player of its title rank, and has house players
  /// challenge the belts that players hold, as often a day as the title data's "HouseTitleChallenges" says. A house
  /// challenger wins one fight in four. Does nothing when another process has just done so.
  void ChallengeBelts(UtcTime now) const;

  std::vector<Listed> List() const;
  /// Takes the player off this season's league and the next ones, or puts it back. False for anyone else.
  bool Switch(const PlayerId& player, bool isOn) const;

 private:
  PlayerId Create(int number, UtcTime now) const;
  /// A name that is free, the roster's when it is.
  std::string FreeName(std::string_view name) const;
  void Enter(const PlayerId& player, int number, int season) const;
  /// The house players on the league rank whose robots suit a title rank, in the order of their numbers.
  std::vector<PlayerId> OfTitleRank(int titleRank, bool isOnOnly) const;

  Database& m_Database;
};

}  // namespace clank::server
