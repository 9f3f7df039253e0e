#pragma once

#include <span>
#include <string_view>

#include "core/app/FightType.h"
#include "core/app/LevelName.h"

// What each kind of fight is, in one row: who fights, how the winner is decided, what a win pays, and where the fight
// leads. The battle, its camera and backgrounds, the levels and the end screens read the row of the running fight, so
// a new kind of fight is a new row and the level that it is fought in.

namespace clank {

/// The player's robots in the fight.
enum class EPlayerSide {
  /// The selected robot alone, which stands ready in the level.
  CurrentRobot,
  /// The three robots of the base career, starting with the selected one.
  BaseSquad,
  /// The three robots of the underground.
  UndergroundSquad
};

/// Where the opponent's robot comes from.
enum class EOpponent {
  /// Generated from the quick fight's win streak, or a practice target in the testing ground.
  Generated,
  /// The tournament's fixed robots, one per win.
  TournamentPreset,
  QuickFight,
  /// The opponent in the base career's tag team.
  TagTeam,
  Championship,
  StoryBoss,
  /// Another player's robot, from the global board.
  RankedPlayer,
  League,
  /// The underground's drawn opponent, a title holder, or in online play the other player.
  Underground,
  /// The raid's boss is an object of the level; the enemy's robot slot only holds a generated robot.
  RaidBoss
};

/// Partners beside the main robots.
enum class EPartners {
  None,
  /// A lent robot on each side, which the computer drives.
  Lent,
  /// Each side fields two of its own robots at once.
  OwnSquad
};

/// How the fight is decided once a robot is destroyed.
enum class EWinRule {
  /// The side of the last robot standing wins.
  LastStanding,
  /// The team of the last two robots standing wins.
  LastPairStanding,
  /// The player's robots face the boss one after the other.
  BossWithReserves,
  /// As the boss, but the fight ends only when the boss or all the player's robots are gone.
  Raid,
  /// Each side's robots fight one after the other, and the side that runs out loses.
  Relay,
  /// One robot a side, and the first to fall loses.
  Duel,
  /// The player's one giant robot against the opponent's robots one after the other.
  Giant,
  /// Two robots a side; a side loses with its last.
  TagTeams
};

/// Which background the arena shows.
enum class EFightBackground {
  /// Whatever the level set.
  LevelDefault,
  Normal,
  Championship,
  League,
  /// The fight club's while the underground career is the current one, else the normal one.
  FightClub
};

/// The global points that a win pays.
enum class EGlobalPoints {
  None,
  /// A share for each rank of the player.
  PerRank,
  /// A larger share for each rank, sent to the server at once.
  BossPerRank,
  /// What the challenged player's board entry is worth.
  ChallengeStake
};

/// How a fight counts for the win streak of its career: the base one, or the underground's.
enum class EStreak {
  None,
  /// A win adds one; a loss leaves the streak.
  WinsOnly,
  /// A win adds one and a loss starts it again.
  WinsAndLosses
};

/// What a result pays and books besides the global points and the streak, and so which end screen opens.
enum class EPayout {
  /// Nothing: the fight goes back to the menu by itself.
  Nothing,
  Tournament,
  /// The quick fight's wins, win streak and crates.
  QuickFight,
  TagTeam,
  /// The match is booked in the running series.
  Championship,
  StoryBoss,
  Challenge,
  /// A league point and a rating point.
  League,
  /// A title match's result, or else the underground's quick-fight wins.
  Underground,
  Raid
};

/// The battle's own end screen, which opens some seconds after the result. The championship and the underground's
/// league and title matches have screens of their own that their payout opens.
enum class EEndScreen {
  None,
  /// A win or a loss in large letters, with a way back.
  VerdictBanner,
  /// The win counter towards the next crate, with a way to fight again.
  WinCounter,
  /// The defeated boss's name; the battle takes the player back to the story by itself.
  BossDefeated
};

/// One kind of fight. The defaults are those of a fight type that no code treats specially.
struct FightTypeRow {
  int type = FightType::kMainMenu;
  std::string_view name;
  ELevelName level = ELevelName::Start;

  // Who fights

  EPlayerSide player = EPlayerSide::CurrentRobot;
  /// Only the robot that the player has chosen by the start tap takes part; the others wait by their slots.
  bool fieldsOnlyTheChosen = false;
  EOpponent opponent = EOpponent::Generated;
  /// The opponent fields three robots of its own.
  bool enemySquad = false;
  EPartners partners = EPartners::None;
  /// Once the robot in the fight is destroyed, the side may deploy another.
  bool playerReserves = false;
  bool enemyReserves = false;
  /// The player's robot fights at a giant's size.
  bool giant = false;
  /// One match of the championship's series.
  bool series = false;
  /// The time-up saw blades run.
  bool sawBlades = true;

  // The winner, and the camera and arena

  EWinRule winRule = EWinRule::LastStanding;
  /// The camera closes in on a lone winner.
  bool closeUpOnWinner = false;
  EFightBackground background = EFightBackground::LevelDefault;

  // What it pays and counts for

  EGlobalPoints globalPoints = EGlobalPoints::None;
  EStreak streak = EStreak::None;
  /// Counts for the underground career, so a result goes to its win streak rather than the base career's.
  bool underground = false;
  /// The opponent may be another player online.
  bool canBeOnline = false;
  /// The underground title that a title match of this type is for, or kNoTitle.
  int title = kNoTitle;
  EPayout payout = EPayout::Nothing;
  EEndScreen endScreen = EEndScreen::None;

  /// Where the fight leads when it is over and the player leaves it.
  ELevelName returnLevel = ELevelName::Start;

  static constexpr int kNoTitle = -1;
};

namespace FightTypes {

/// The row of that fight type, or the default row for a number that is no fight type.
const FightTypeRow& Of(int type);
/// The row of GameInstance::m_CurrentSceneIndex.
const FightTypeRow& Current();
/// Every fight type, in the order of their numbers.
std::span<const FightTypeRow> All();

}  // namespace FightTypes

}  // namespace clank
