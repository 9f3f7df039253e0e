/*
 * Downloads the robots of one chosen player and stores them in the OpponentRecords entry for that
 * kind of fight. Each request runs asynchronously: its callback reads the slots, decides whether
 * there is a robot to fight, and then queues an event for whoever is waiting. Underground requests
 * also maintain the league's pool, dropping players who can't be fought. As the pool can change in
 * the meantime, their callbacks look the player up again by id.
 */
#include "modes/opponents/RobotDownload.h"

#include <algorithm>
#include <cstdint>

#include "backend/gateway/Session.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/scene/Random.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {
namespace {

using protocol::TextMap;

// Ties go to the earlier slot.
std::optional<CustomMachineData> Strongest(const PublishedRobots& robots) {
  std::optional<CustomMachineData> best;
  // Starting from 0 means a robot whose HP and attack add up to 0 is never chosen. Scores of 900,
  // 1200 and 1200 pick the second slot.
  std::int64_t bestScore = 0;
  for (std::size_t slot = 0; slot < robots.size(); ++slot) {
    const std::optional<CustomMachineData>& robot = robots[slot];
    if (!robot || (slot == 0 && !IsUsable(*robot))) continue;
    // Summed in 64 bits, since two large int totals could overflow.
    const std::int64_t score = std::int64_t{robot->HP} + robot->AtkTotal;
    if (score <= bestScore) continue;
    best = robot;
    bestScore = score;
  }
  return best;
}

bool UpdateGlobalSingleUsersRobotData(const TextMap& data) {
  // Mastery robots are preferred, and base robots are read only if none of those qualifies. The
  // record is stored on each pass, so its list comes from the same set as the chosen robot.
  for (const RobotKeys& keys : {kMasteryRobotKeys, kRobotKeys}) {
    const PublishedRobots robots = ReadRobots(data, keys);
    StoreRobots(OpponentRecords::m_GlobalSingleFightPlayerData, robots);
    if (const std::optional<CustomMachineData> best = Strongest(robots)) {
      OpponentRecords::m_GlobalSingleFightMachineData = *best;
      return true;
    }
  }
  return false;
}

bool ChampionshipUserRobotDataUpdateCallback(const TextMap& data) {
  PlayerCustomPlayfabData& record = OpponentRecords::m_OnlineBaseMatchPlayerData;
  const PublishedRobots robots = ReadRobots(data, kRobotKeys);
  StoreRobots(record, robots);
  for (const std::optional<CustomMachineData>& robot : robots) {
    // The last slot that could be read gives the name.
    if (robot) record.playerName = robot->m_OwnerName;
  }
  return std::ranges::any_of(record.machineList, IsUsable);
}

// Returns a reference, so callers write straight into the stored record. Kinds without a case of
// their own share the league's record.
PlayerCustomPlayfabData& UndergroundRecord(EUGFighterDataType kind) {
  switch (kind) {
    case EUGFighterDataType::QUICKFIGHT:
      return OpponentRecords::m_UGQuickFightPlayerData;
    case EUGFighterDataType::TITLEMATCH:
      return OpponentRecords::m_UGTitleMatchPlayerData;
    case EUGFighterDataType::ONLINEMATCH:
      return OpponentRecords::m_OnlineMatchPlayerData;
    default:
      return OpponentRecords::m_UGLeagueFightPlayerData;
  }
}

bool IsFromLeaguePool(EUGFighterDataType kind) {
  return kind != EUGFighterDataType::TITLEMATCH && kind != EUGFighterDataType::ONLINEMATCH;
}

/// The opponent's place in the league's pool now, found by id: the pool may have changed while the robots were on
/// their way. -1 when the player is no longer in it.
int PoolPlaceOf(const std::string& playfabID) {
  const auto& pool = UndergroundLeague::m_UGLeaguePlayerDataList;
  const auto found = std::ranges::find_if(pool, [&playfabID](const auto& row) { return row->playfabID == playfabID; });
  // Callers may pass the -1 on: ListedName checks its range and then finds no name.
  return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

/// The name of an opponent where no robot tells it. `index` is the title, or the place in the pool.
std::optional<std::string> ListedName(EUGFighterDataType kind, int index) {
  const auto isIn = [index](const auto& list) { return index >= 0 && index < std::ssize(list); };
  const auto& titleHolders = TitleMatches::m_UGTitleMatchCurrentName;
  const auto& pool = UndergroundLeague::m_UGLeaguePlayerDataList;
  if (kind == EUGFighterDataType::ONLINEMATCH) return "Online";
  if (kind == EUGFighterDataType::TITLEMATCH && isIn(titleHolders)) return titleHolders[index];
  if (IsFromLeaguePool(kind) && isIn(pool)) return pool[index]->name;
  return std::nullopt;
}

bool UpdateUGLeagueSingleUsersRobotData(const TextMap& data, int index, EUGFighterDataType kind) {
  PlayerCustomPlayfabData& record = UndergroundRecord(kind);
  PublishedRobots robots = ReadRobots(data, kUGRobotKeys);
  bool canFight = false;
  // Online the other player fights with what was published, and an empty slot stays empty.
  const bool isOnline = kind == EUGFighterDataType::ONLINEMATCH;
  for (std::optional<CustomMachineData>& robot : robots) {
    // Judged before an empty slot is filled below, because a generated robot has no energy totals
    // and IsUsable looks at those. Offline, one empty slot is therefore enough for a fight;
    // online, at least one published robot must be usable.
    canFight = canFight || (robot ? IsUsable(*robot) : !isOnline);
    // Written for each slot, so the last slot decides. Without a robot or a listed name, the
    // record keeps the name it had.
    record.playerName = robot ? robot->m_OwnerName : ListedName(kind, index).value_or(record.playerName);
    if (!robot && !isOnline) robot = RobotDownload::CreateMachineData();
  }
  StoreRobots(record, robots);
  return canFight;
}

void AcceptUndergroundOpponent(int index, EUGFighterDataType kind) {
  // A usable opponent ends the run of attempts, so the count starts over.
  UndergroundLeague::m_GetUGLeaderboardAttemptCount = 0;
  if (kind == EUGFighterDataType::WARHULKKING) UndergroundLeague::m_UGLeaguePlayerFightIndex = index;
  if (kind == EUGFighterDataType::QUICKFIGHT) UndergroundLeague::m_UGQuickFightPlayerFightIndex = index;
}

/// A pool player without a robot to fight is dropped. When it was the league's chosen opponent, the choice is dead
/// too, so that choosing again picks another.
void DropUndergroundOpponent(const std::string& playfabID, EUGFighterDataType kind) {
  UndergroundLeague::RemoveUGDataFromList(PoolPlaceOf(playfabID));
  // Compared by id, so a late answer about one player doesn't clear a choice that has since moved
  // to another.
  const auto& chosen = UndergroundLeague::m_UGLeagueFightPlayerChampionshipData;
  if (kind == EUGFighterDataType::WARHULKKING && chosen && chosen->playfabID == playfabID) {
    UndergroundLeague::m_UGLeagueFightPlayerChampionshipData = nullptr;
  }
}

void UpdatePartner(const TextMap& data) {
  PlayerCustomPlayfabData& record = OpponentRecords::m_TagPartnerRobotsData;
  StoreRobots(record, ReadRobots(data, kRobotKeys));
  const int index = RobotDownload::m_TagPartnerMachineIndex;
  // The chosen index is checked for range and for a usable robot. If either fails, the first
  // usable robot stands in, or one without parts if there is none.
  const bool hasChosen = index >= 0 && index < std::ssize(record.machineList) && IsUsable(record.machineList[index]);
  OpponentRecords::m_TagTeamPartnerMachineData = hasChosen ? record.machineList[index] : FirstUsableRobot(record);
  record.playerName = OpponentRecords::m_TagTeamPartnerMachineData.m_OwnerName;
  // Record and flag are set before the event is queued, so a listener finds both ready.
  RobotDownload::m_FinishUpdateTagRobotData = true;
  CEventManager::QueueEvent(CFabEvent_FinishUpdateTagRobotData{});
}

}  // namespace

void RobotDownload::GetGlobalSingleUserReadOnlyRobotData(const std::string& getPlayfabID) {
  // One request at a time: a call made while another is out is dropped without an event of its
  // own.
  if (!Session::PlayerLoginIsValid() || m_IsGettingGlobalSingleUserData) return;
  m_IsGettingGlobalSingleUserData = true;
  OpponentRecords::m_GlobalSingleFightPlayerData.playfabID = getPlayfabID;
  // Shared by success and failure, so the busy flag is cleared either way and no failed download
  // can block later ones.
  const auto finish = [](bool isSuccess) {
    m_IsGettingGlobalSingleUserData = false;
    CEventManager::QueueEvent(CFabEvent_GetGlobalUserRobotDataSuccess{isSuccess});
  };
  DownloadRobots(
      getPlayfabID, {kMasteryRobotKeys, kColorKeys, kRobotKeys},
      [finish](const TextMap& data) { finish(UpdateGlobalSingleUsersRobotData(data)); }, [finish] { finish(false); });
}

void RobotDownload::GetChampionshipLeagueUserReadOnlyRobotData(const std::string& getPlayfabID,
                                                               EUGFighterDataType fighterDataType) {
  // The fight kind is only carried through to the event. The robots go to the same online record
  // whatever the kind.
  const auto finish = [fighterDataType](bool isSuccess) {
    CEventManager::QueueEvent(CFabEvent_GetChampionshipLeagueUserRobotDataSuccess{isSuccess, fighterDataType});
  };
  DownloadRobots(
      getPlayfabID, {kColorKeys, kRobotKeys},
      [finish](const TextMap& data) { finish(ChampionshipUserRobotDataUpdateCallback(data)); },
      [finish] { finish(false); });
}

// The league fetches its next opponent in the background while a screen may ask for another kind, and a screen may ask
// again before its answer is in. Every request is answered, in the order sent, so the latest of a kind is the one kept.
void RobotDownload::GetUGLeagueUserReadOnlyRobotData(const std::string& getPlayfabID, int index,
                                                     EUGFighterDataType fighterDataType) {
  // Static, so the count is shared by all calls and outlives each of them. With two requests out,
  // the first answer brings it to 1 and the flag stays true; the second brings it to 0 and clears
  // it.
  static int inFlight = 0;
  if (!Session::PlayerLoginIsValid()) return;
  ++inFlight;
  m_IsGettingUGLeagueSingleUserData = true;
  // Set when asking, not when answered, so the record may name the new opponent while it still
  // holds the previous one's robots.
  UndergroundRecord(fighterDataType).playfabID = getPlayfabID;

  // `data` is null when the request has failed.
  const auto finish = [getPlayfabID, index, kind = fighterDataType](const TextMap* data) {
    m_IsGettingUGLeagueSingleUserData = --inFlight > 0;
    // If a row ahead of the opponent was removed, a player asked for at place 4 is now at 3.
    // Titles are not in the pool, so their index is used as given.
    const int place = IsFromLeaguePool(kind) ? PoolPlaceOf(getPlayfabID) : index;
    // A failed request stops at the null check, leaving the stored robots alone.
    const bool isSuccess = data && UpdateUGLeagueSingleUsersRobotData(*data, place, kind);
    if (isSuccess) {
      AcceptUndergroundOpponent(place, kind);
    } else if (IsFromLeaguePool(kind)) {
      DropUndergroundOpponent(getPlayfabID, kind);
      // Another player is tried only after an answer without a usable robot. A failed request
      // starts no new one from here.
      if (data) UndergroundLeague::GetRandomUGLeaguePlayerRobotData(false);
    }
    // Queued last, after the record, the indices and the pool have been brought up to date.
    CEventManager::QueueEvent(CFabEvent_GetUGLeagueUserRobotDataSuccess{isSuccess, kind, getPlayfabID});
  };
  DownloadRobots(
      getPlayfabID, {kUGRobotKeys, kUGColorKeys}, [finish](const TextMap& data) { finish(&data); },
      [finish] { finish(nullptr); });
}

int RobotDownload::GetUGPlayerRobotData() {
  const auto& pool = UndergroundLeague::m_UGLeaguePlayerDataList;
  if (pool.empty()) {
    // The pool is loaded for a later call; this one asks for no robots, and -1 tells the caller
    // so.
    UndergroundLeague::GetUGLeagueEloLeaderboardAroundPlayer(UndergroundLeague::kCurrentSeason);
    return -1;
  }
  const int index = Random::IntBelow(0, static_cast<int>(pool.size()));
  GetUGLeagueUserReadOnlyRobotData(pool[index]->playfabID, index, EUGFighterDataType::QUICKFIGHT);
  // This is the place at the time of asking. The index stored on acceptance is looked up afresh
  // and may differ.
  return index;
}

CustomMachineData RobotDownload::CreateMachineData() {
  // The underground win streak serves as both win amount and rank, so generated robots follow the
  // player's progress there.
  return GenerateRobotRecord(CPlayerData::m_InternalUGWinStreak, CPlayerData::m_InternalUGWinStreak, EGameMode::UG);
}

void RobotDownload::UpdateTagTeamPartnerRobotData(const std::string& getPlayfabID) {
  if (!Session::PlayerLoginIsValid()) return;
  m_TagPartnerID = getPlayfabID;
  // The old partner is wiped before asking, so it can't be taken for the new one while the
  // download runs. StoreRobots leaves three robots without parts in the list, which is why the
  // list is cleared afterwards.
  StoreRobots(OpponentRecords::m_TagPartnerRobotsData, {});
  OpponentRecords::m_TagPartnerRobotsData.machineList.clear();
  OpponentRecords::m_TagTeamPartnerMachineData = {};
  DownloadRobots(getPlayfabID, {kRobotKeys}, UpdatePartner);
}

}  // namespace clank
