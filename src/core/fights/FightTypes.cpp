/*
 * Answers what the rules of a fight type are from a table built at compile time, so a lookup is an
 * index calculation with no search. The rows must follow the numbers of the types without a gap,
 * and a compile-time check holds them to that. A number outside the table gets a spare row made of
 * the struct's defaults, so callers have a row to read in every case. The table is constant; the
 * one changing value read here is the game's current scene index.
 */
#include "core/fights/FightTypes.h"

#include <array>

#include "core/app/GameInstance.h"

namespace clank {
namespace {

using namespace FightType;

// clang-format off
constexpr std::array kRows{
    FightTypeRow{.type = kTestingGround, .name = "testing ground", .level = ELevelName::RobotTestingGround},
    FightTypeRow{.type = kMainMenu, .name = "main menu"},
    FightTypeRow{
        .type = kTournament, .name = "tournament", .level = ELevelName::Robot,
        .opponent = EOpponent::TournamentPreset,
        .closeUpOnWinner = true, .background = EFightBackground::Normal,
        .globalPoints = EGlobalPoints::PerRank, .payout = EPayout::Tournament,
        .endScreen = EEndScreen::VerdictBanner},
    FightTypeRow{
        .type = kQuickFight, .name = "quick fight", .level = ELevelName::Robot,
        .player = EPlayerSide::BaseSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::QuickFight,
        .closeUpOnWinner = true, .background = EFightBackground::Normal,
        .globalPoints = EGlobalPoints::PerRank, .streak = EStreak::WinsAndLosses, .payout = EPayout::QuickFight,
        .endScreen = EEndScreen::WinCounter},
    FightTypeRow{
        .type = kTagTeam, .name = "tag team", .level = ELevelName::Robot,
        .opponent = EOpponent::TagTeam, .partners = EPartners::Lent,
        .winRule = EWinRule::LastPairStanding, .background = EFightBackground::Normal,
        .globalPoints = EGlobalPoints::PerRank, .payout = EPayout::TagTeam},
    FightTypeRow{
        .type = kChampionship, .name = "championship", .level = ELevelName::Robot,
        .player = EPlayerSide::BaseSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::Championship,
        .series = true,
        .background = EFightBackground::Championship,
        .globalPoints = EGlobalPoints::PerRank, .streak = EStreak::WinsAndLosses, .payout = EPayout::Championship},
    FightTypeRow{
        .type = kStoryBoss, .name = "story boss", .level = ELevelName::RobotBoss,
        .player = EPlayerSide::BaseSquad, .opponent = EOpponent::StoryBoss, .playerReserves = true,
        .sawBlades = false,
        .winRule = EWinRule::BossWithReserves, .closeUpOnWinner = true,
        .background = EFightBackground::Championship,
        .globalPoints = EGlobalPoints::BossPerRank, .streak = EStreak::WinsOnly, .payout = EPayout::StoryBoss,
        .endScreen = EEndScreen::BossDefeated},
    FightTypeRow{
        .type = kRankingChallenge, .name = "ranking challenge", .level = ELevelName::Robot,
        .player = EPlayerSide::BaseSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::RankedPlayer,
        .background = EFightBackground::Championship,
        .globalPoints = EGlobalPoints::ChallengeStake, .streak = EStreak::WinsOnly, .payout = EPayout::Challenge},
    FightTypeRow{
        .type = kUGLeague, .name = "underground league", .level = ELevelName::RobotUG,
        .player = EPlayerSide::UndergroundSquad, .opponent = EOpponent::League, .enemySquad = true,
        .playerReserves = true, .enemyReserves = true,
        .winRule = EWinRule::Relay, .closeUpOnWinner = true, .background = EFightBackground::League,
        .streak = EStreak::WinsAndLosses, .underground = true, .payout = EPayout::League},
    FightTypeRow{
        .type = kUGThreeASide, .name = "underground three a side", .level = ELevelName::RobotUG,
        .player = EPlayerSide::UndergroundSquad, .opponent = EOpponent::Underground, .enemySquad = true,
        .playerReserves = true, .enemyReserves = true,
        .winRule = EWinRule::Relay, .closeUpOnWinner = true, .background = EFightBackground::FightClub,
        .streak = EStreak::WinsAndLosses, .underground = true, .canBeOnline = true, .title = 2,
        .payout = EPayout::Underground, .endScreen = EEndScreen::WinCounter},
    FightTypeRow{
        .type = kUGDuel, .name = "underground duel", .level = ELevelName::RobotUG,
        .player = EPlayerSide::UndergroundSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::Underground,
        .enemySquad = true, .playerReserves = true, .enemyReserves = true,
        .winRule = EWinRule::Duel, .closeUpOnWinner = true, .background = EFightBackground::FightClub,
        .streak = EStreak::WinsAndLosses, .underground = true, .canBeOnline = true, .title = 0,
        .payout = EPayout::Underground, .endScreen = EEndScreen::WinCounter},
    FightTypeRow{
        .type = kUGTagTeam, .name = "underground tag team", .level = ELevelName::RobotUG,
        .player = EPlayerSide::UndergroundSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::Underground,
        .enemySquad = true, .partners = EPartners::OwnSquad,
        .winRule = EWinRule::TagTeams, .background = EFightBackground::FightClub,
        .streak = EStreak::WinsAndLosses, .underground = true, .title = 1,
        .payout = EPayout::Underground, .endScreen = EEndScreen::WinCounter},
    // A title match of this kind books no title yet.
    FightTypeRow{
        .type = kUGGiant, .name = "underground giant", .level = ELevelName::RobotUG,
        .player = EPlayerSide::UndergroundSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::Underground,
        .enemySquad = true, .playerReserves = true, .enemyReserves = true, .giant = true,
        .winRule = EWinRule::Giant, .closeUpOnWinner = true, .background = EFightBackground::FightClub,
        .streak = EStreak::WinsAndLosses, .underground = true, .canBeOnline = true,
        .payout = EPayout::Underground, .endScreen = EEndScreen::WinCounter},
    // The boss's death hands the win to the match by itself, and either end goes straight back to the menu. The saw
    // blades stay home: they start on an enemy robot, and there is none.
    FightTypeRow{
        .type = kBossRaid, .name = "boss raid", .level = ELevelName::RobotBossRaid,
        .player = EPlayerSide::UndergroundSquad, .opponent = EOpponent::RaidBoss, .playerReserves = true,
        .sawBlades = false,
        .winRule = EWinRule::Raid, .background = EFightBackground::FightClub,
        .streak = EStreak::WinsOnly, .underground = true, .payout = EPayout::Raid},
};
// clang-format on

constexpr FightTypeRow kUnlisted{.name = "unlisted"};

// Compares each row's type with the first row's type plus the row's position. The row at index 3,
// for example, must have the first type's number plus 3. A swapped pair, a row given twice or a
// gap in the middle makes it false.
constexpr bool AreInOrder() {
  for (int index = 0; index < std::ssize(kRows); ++index) {
    // The check is relative to the first row, so a type numbered after the last row does not fail
    // it. Such a type gets the unlisted row from Of until its own row is appended.
    if (kRows[index].type != kRows.front().type + index) return false;
  }
  return true;
}
// The compiler runs this, so a row put in the wrong place stops the build. Without it, Of would
// hand out a neighbour's rules with no sign of it.
static_assert(AreInOrder(), "a fight type's row sits at its number");

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it. For an
// unknown number, the row's own type is the default kMainMenu and not the number asked for.
const FightTypeRow& FightTypes::Of(int type) {
  // A number below the first type gives a negative index, which must be rejected before the array
  // is read. With 14 rows, index 13 is the last valid one and 14 already gets the unlisted row.
  const int index = type - kRows.front().type;
  return index >= 0 && index < std::ssize(kRows) ? kRows[index] : kUnlisted;
}

// The scene index is read at each call. A reference kept across a change of fight still shows the
// earlier fight's row, so ask again once the index has changed.
const FightTypeRow& FightTypes::Current() {
  return Of(GameInstance::m_CurrentSceneIndex);
}

// The span looks straight into the table and copies nothing. It leaves out the unlisted row, so a
// loop over it meets only rows with a number of their own.
std::span<const FightTypeRow> FightTypes::All() {
  return kRows;
}

}  // namespace clank
