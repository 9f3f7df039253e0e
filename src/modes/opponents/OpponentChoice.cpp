/*
 * Chooses an opponent from downloaded records and copies both the owner and one robot into
 * OpponentRecords. Both entry points pass the record through FairRobotOf, which measures its first
 * usable robot against the player's current totals. When there is nothing to choose from, they
 * start a download and leave the stored opponent as it was, so the caller has to try again later.
 */
#include "modes/opponents/OpponentChoice.h"

#include <cstdint>

#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/scene/Random.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/quickfight/QuickFight.h"

namespace clank {
namespace {

/// The most that an opponent may have, in multiples of the player's attack and HP.
struct PowerLimit {
  int lastTier;
  /// Of both at once, and of either.
  int both;
  int either;
  /// The player must last this many of the opponent's attacks.
  int hitsToSurvive;
};

// Ordered by rising tier, because CurrentLimit takes the first row that reaches the player's tier.
constexpr PowerLimit kPowerLimits[] = {{4, 1, 1, 5}, {14, 2, 2, 3}, {23, 2, 3, 3}};
// Used from the third reincarnation, or above tier 23. Its lastTier is not read.
constexpr PowerLimit kVeteranLimit{0, 3, 10, 2};
constexpr int kVeteranReincarnations = 3;

// An opponent is too weak below these shares of the player's totals.
constexpr int kWeakShare = 20;
// A divisor like the one above: the opponent's HP must reach a tenth of the player's attack.
constexpr int kWeakShareOfAttack = 10;
constexpr int kLeastHP = 20'000;
constexpr int kLateTier = 21;
constexpr int kLeastLateHP = 500'000;

const PowerLimit& CurrentLimit() {
  for (const PowerLimit& limit : kPowerLimits) {
    if (CPlayerData::m_ReincarnationCount < kVeteranReincarnations && CPlayerData::m_PlayerRank <= limit.lastTier) {
      return limit;
    }
  }
  return kVeteranLimit;
}

CustomMachineData FairRobotOf(const PlayerCustomPlayfabData& player) {
  CustomMachineData robot = FirstUsableRobot(player);
  if (!OpponentChoice::IsOpponentOverPowered(robot) && !OpponentChoice::IsOpponentUnderPowered(robot)) return robot;
  CustomMachineData names;
  names.m_Name = robot.m_Name;
  names.m_OwnerName = robot.m_OwnerName;
  return names;
}

}  // namespace

// A series meets the ready members from the last to the first.
bool OpponentChoice::SetChampionshipFightOpponent(int index) {
  // With 5 opponents, index 0 gives place 4, index 4 gives place 0, and index 5 gives -1, which
  // ends the series.
  const int place = GameInstance::m_ChampionshipOpponentCount - 1 - index;
  if (place < 0) return false;
  const auto& ready = ChampionshipBracket::m_ChampMachineLoadedNoSelfDataList;
  if (place >= std::ssize(ready) || ready[place]->machineList.empty()) {
    ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
    return false;
  }
  OpponentRecords::m_ChampionshipOpponentPlayerData = *ready[place];
  OpponentRecords::m_ChampionshipMachineData = FairRobotOf(*ready[place]);
  return true;
}

void OpponentChoice::RandomizeQuickFightOpponent() {
  if (!CPlayerData::m_HasFinishedTutorial) return;
  const auto& pool = QuickFight::m_CustomPlayfabDataList;
  if (pool.empty()) return QuickFight::PF_GetEloLeaderboardAroundPlayer();
  const PlayerCustomPlayfabData& player = *pool[Random::IntBelow(0, static_cast<int>(pool.size()))];
  // Leaves before either record is written, so owner and robot stay a matching pair.
  if (player.machineList.empty()) return;
  OpponentRecords::m_QuickFightPlayerData = player;
  OpponentRecords::m_QuickFightMachineData = FairRobotOf(player);
}

bool OpponentChoice::IsOpponentOverPowered(const CustomMachineData& machineData) {
  const PowerLimit& limit = CurrentLimit();
  // The multiples are 64-bit so that a large total times 10 can't overflow an int. Take a player
  // with attack 1000 and HP 9000 at tier 20, before the third reincarnation. An opponent with
  // attack 2500 and HP 20000 breaks the double limit on both. With HP 10000 it passes, as 2500 is
  // within both 3 x 1000 and 9000 / 3.
  const auto hasMoreAttack = [&](std::int64_t times) { return machineData.AtkTotal > times * CPlayerData::m_AtkPower; };
  const auto hasMoreHP = [&](std::int64_t times) { return machineData.HP > times * CPlayerData::m_HP; };
  return (hasMoreAttack(limit.both) && hasMoreHP(limit.both)) || hasMoreAttack(limit.either) ||
         hasMoreHP(limit.either) || machineData.AtkTotal > CPlayerData::m_HP / limit.hitsToSurvive;
}

bool OpponentChoice::IsOpponentUnderPowered(const CustomMachineData& machineData) {
  if (CPlayerData::m_ReincarnationCount < 1) return false;
  const int hp = machineData.HP;
  // The 20,000 HP floor applies only while the player is below it too; the 500,000 floor depends
  // on tier alone.
  return machineData.AtkTotal < CPlayerData::m_AtkPower / kWeakShare || hp < CPlayerData::m_HP / kWeakShare ||
         hp < CPlayerData::m_AtkPower / kWeakShareOfAttack || (hp < kLeastHP && CPlayerData::m_HP < kLeastHP) ||
         (CPlayerData::m_PlayerRank >= kLateTier && hp < kLeastLateHP);
}

}  // namespace clank
