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
        .opponent = EOpponent::kTournamentPreset,
        .closeUpOnWinner = true, .background = EFightBackground::kNormal,
        .globalPoints = EGlobalPoints::kPerRank, .payout = EPayout::kTournament,
        .endScreen = EEndScreen::kVerdictBanner},
    FightTypeRow{
        .type = kQuickFight, .name = "quick fight", .level = ELevelName::Robot,
        .player = EPlayerSide::kBaseSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::kQuickFight,
        .closeUpOnWinner = true, .background = EFightBackground::kNormal,
        .globalPoints = EGlobalPoints::kPerRank, .streak = EStreak::kWinsAndLosses, .payout = EPayout::kQuickFight,
        .endScreen = EEndScreen::kWinCounter},
    FightTypeRow{
        .type = kTagTeam, .name = "tag team", .level = ELevelName::Robot,
        .opponent = EOpponent::kTagTeam, .partners = EPartners::kLent,
        .winRule = EWinRule::kLastPairStanding, .background = EFightBackground::kNormal,
        .globalPoints = EGlobalPoints::kPerRank, .payout = EPayout::kTagTeam},
    FightTypeRow{
        .type = kChampionship, .name = "championship", .level = ELevelName::Robot,
        .player = EPlayerSide::kBaseSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::kChampionship,
        .series = true,
        .background = EFightBackground::kChampionship,
        .globalPoints = EGlobalPoints::kPerRank, .streak = EStreak::kWinsAndLosses, .payout = EPayout::kChampionship},
    FightTypeRow{
        .type = kStoryBoss, .name = "story boss", .level = ELevelName::RobotBoss,
        .player = EPlayerSide::kBaseSquad, .opponent = EOpponent::kStoryBoss, .playerReserves = true,
        .sawBlades = false,
        .winRule = EWinRule::kBossWithReserves, .closeUpOnWinner = true,
        .background = EFightBackground::kChampionship,
        .globalPoints = EGlobalPoints::kBossPerRank, .streak = EStreak::kWinsOnly, .payout = EPayout::kStoryBoss,
        .endScreen = EEndScreen::kBossDefeated},
    FightTypeRow{
        .type = kRankingChallenge, .name = "ranking challenge", .level = ELevelName::Robot,
        .player = EPlayerSide::kBaseSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::kRankedPlayer,
        .background = EFightBackground::kChampionship,
        .globalPoints = EGlobalPoints::kChallengeStake, .streak = EStreak::kWinsOnly, .payout = EPayout::kChallenge},
    FightTypeRow{
        .type = kUGLeague, .name = "underground league", .level = ELevelName::RobotUG,
        .player = EPlayerSide::kUndergroundSquad, .opponent = EOpponent::kLeague, .enemySquad = true,
        .playerReserves = true, .enemyReserves = true,
        .winRule = EWinRule::kRelay, .closeUpOnWinner = true, .background = EFightBackground::kLeague,
        .streak = EStreak::kWinsAndLosses, .underground = true, .payout = EPayout::kLeague},
    FightTypeRow{
        .type = kUGThreeASide, .name = "underground three a side", .level = ELevelName::RobotUG,
        .player = EPlayerSide::kUndergroundSquad, .opponent = EOpponent::kUnderground, .enemySquad = true,
        .playerReserves = true, .enemyReserves = true,
        .winRule = EWinRule::kRelay, .closeUpOnWinner = true, .background = EFightBackground::kFightClub,
        .streak = EStreak::kWinsAndLosses, .underground = true, .canBeOnline = true, .title = 2,
        .payout = EPayout::kUnderground, .endScreen = EEndScreen::kWinCounter},
    FightTypeRow{
        .type = kUGDuel, .name = "underground duel", .level = ELevelName::RobotUG,
        .player = EPlayerSide::kUndergroundSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::kUnderground,
        .enemySquad = true, .playerReserves = true, .enemyReserves = true,
        .winRule = EWinRule::kDuel, .closeUpOnWinner = true, .background = EFightBackground::kFightClub,
        .streak = EStreak::kWinsAndLosses, .underground = true, .canBeOnline = true, .title = 0,
        .payout = EPayout::kUnderground, .endScreen = EEndScreen::kWinCounter},
    FightTypeRow{
        .type = kUGTagTeam, .name = "underground tag team", .level = ELevelName::RobotUG,
        .player = EPlayerSide::kUndergroundSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::kUnderground,
        .enemySquad = true, .partners = EPartners::kOwnSquad,
        .winRule = EWinRule::kTagTeams, .background = EFightBackground::kFightClub,
        .streak = EStreak::kWinsAndLosses, .underground = true, .title = 1,
        .payout = EPayout::kUnderground, .endScreen = EEndScreen::kWinCounter},
    // A title match of this kind books no title yet.
    FightTypeRow{
        .type = kUGGiant, .name = "underground giant", .level = ELevelName::RobotUG,
        .player = EPlayerSide::kUndergroundSquad, .fieldsOnlyTheChosen = true, .opponent = EOpponent::kUnderground,
        .enemySquad = true, .playerReserves = true, .enemyReserves = true, .giant = true,
        .winRule = EWinRule::kGiant, .closeUpOnWinner = true, .background = EFightBackground::kFightClub,
        .streak = EStreak::kWinsAndLosses, .underground = true, .canBeOnline = true,
        .payout = EPayout::kUnderground, .endScreen = EEndScreen::kWinCounter},
    // The raid is still to come: its level is not built yet, the quick fight's end screen hears of a win but stays
    // shut, and a lost raid goes straight back to the menu.
    FightTypeRow{
        .type = kBossRaid, .name = "boss raid", .level = ELevelName::RobotBossRaid,
        .player = EPlayerSide::kUndergroundSquad, .opponent = EOpponent::kRaidBoss, .playerReserves = true,
        .winRule = EWinRule::kRaid, .background = EFightBackground::kFightClub,
        .streak = EStreak::kWinsOnly, .underground = true, .payout = EPayout::kRaid},
};
// clang-format on

constexpr FightTypeRow kUnlisted{.name = "unlisted"};

constexpr bool AreInOrder() {
  for (int index = 0; index < std::ssize(kRows); ++index) {
    if (kRows[index].type != kRows.front().type + index) return false;
  }
  return true;
}
static_assert(AreInOrder(), "a fight type's row sits at its number");

}  // namespace

const FightTypeRow& FightTypes::Of(int type) {
  const int index = type - kRows.front().type;
  return index >= 0 && index < std::ssize(kRows) ? kRows[index] : kUnlisted;
}

const FightTypeRow& FightTypes::Current() {
  return Of(GameInstance::m_CurrentSceneIndex);
}

std::span<const FightTypeRow> FightTypes::All() {
  return kRows;
}

}  // namespace clank
