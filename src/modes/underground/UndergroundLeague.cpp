/*
 * Keeps the local copy of the player's league standing and finds opponents for it. A board fetch
 * is answered by OnRunningSeason or OnLastSeason: the first takes over the points, adds the other
 * players to the pool and has an opponent chosen and downloaded, unless an ended season must be
 * settled first. m_IsLoadingUGLeagueData admits one fetch at a time, so a handler clears it before
 * anything that may fetch again. Removals from the pool go through RemoveUGDataFromList, which
 * keeps the two stored fight indices pointing at the right rows.
 */
#include "modes/underground/UndergroundLeague.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "backend/cloud/PlayFabSaveData.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "modes/championship/RatingBoard.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/RobotDownload.h"
#include "protocol/rules/LeaguePoints.h"

namespace clank {
namespace {

namespace league = protocol::league;
using protocol::LeaderboardEntry;
using protocol::LeaderboardResult;

constexpr const char* kStatistic = "UpdateChampLeaderboard3";
/// Each widening of the fetch asks for this many more rows.
constexpr int kRowsPerAttempt = 15;
/// The choice widens the fetch up to 15 + 5 * 15 rows.
constexpr int kMostAttempts = 5;
constexpr int kLegendRows = 10;
constexpr float kResetFetchDelay = 1;
/// Between two fetches of a pool that keeps coming back empty, in seconds of game time.
constexpr float kEmptyPoolPause = 5;

/// Game time of the last fetch made for an empty pool, and whether the next one is waiting.
double lastRefillTime = -kEmptyPoolPause;
// While this is set, further calls on an empty pool return without starting a second wait.
bool isRefillWaiting = false;

// Only frees the loading flag; without that, every later fetch would be turned away. Nothing is
// retried from here.
void OnFetchFailed(const protocol::Error& /*error*/) {
  UndergroundLeague::m_IsLoadingUGLeagueData = false;
  Log::Warning("Something went wrong get UG elo leaderboard around player.  :(");
}

std::shared_ptr<ChampionshipPlayerData> RowOf(const LeaderboardEntry& entry) {
  auto row = std::make_shared<ChampionshipPlayerData>();
  row->name = entry.DisplayName;
  row->playfabID = entry.PlayFabId;
  // Stays zero-based as the board gives it, while m_UGLeagueLeaderboardPosition adds one.
  row->ranking = entry.Position;
  row->winCount = entry.StatValue;
  row->masteryLevel = MasteryLevelOf(entry);
  return row;
}

bool IsInPool(const std::string& playfabID) {
  return std::ranges::any_of(UndergroundLeague::m_UGLeaguePlayerDataList,
                             [&playfabID](const auto& row) { return row->playfabID == playfabID; });
}

bool IsLeaguePlayable() {
  return CPlayerData::m_HasFinishedTutorial && CPlayerData::m_HasUnlockedUGMode;
}

void SetStartingPoints() {
  UndergroundLeague::m_UGLeagueRank = 1;
  UndergroundLeague::m_UGLeaguePoints = league::kStartPoints;
}

void OnRunningSeason(const LeaderboardResult& result) {
  using L = UndergroundLeague;
  if (!IsLeaguePlayable()) {
    L::m_IsLoadingUGLeagueData = false;
    return;
  }
  // An answer without a reset time keeps the one known before.
  L::m_NextUGLeagueResetTime = result.NextReset.value_or(L::m_NextUGLeagueResetTime);
  const auto own = std::ranges::find_if(result.Leaderboard, IsOwnRow);
  // A missing row, or one below the starting points, leaves the local points and position as they
  // are.
  if (own != result.Leaderboard.end() && own->StatValue >= league::kStartPoints) {
    L::m_UGLeaguePoints = L::m_UGLeaguePointsPublic = own->StatValue;
    L::m_UGLeagueLeaderboardPosition = own->Position + 1;
  }

  int& lastVersion = CPlayerData::m_LastUGLeagueLeaderboardVersion;
  // With no season recorded yet, the running one counts as the last, so the difference below is 0
  // and no old season is settled.
  if (lastVersion <= 0) {
    lastVersion = result.Version;
    GameInstance::SetDataDirty(DataDirty::m_LastUGLeagueLeaderboardVersion);
  }
  L::m_UGLeaderboardDeltaVersion = result.Version - lastVersion;
  L::m_CurrentUGLeagueLeaderboardVersion = result.Version;
  if (L::m_UGLeaderboardDeltaVersion > 0) {
    // A season has ended since the player's last: settle that one before any fight of this one.
    L::m_IsLoadingUGLeagueData = false;
    // With 7 recorded and 8 running, the difference is 1 and version 7 is fetched. The pool stays
    // unfilled and m_FinishLoadedUGLeagueData untouched on this path.
    return L::GetUGLeagueEloLeaderboardAroundPlayer(result.Version - 1);
  }

  if (L::m_UGLeagueRank == -1 || L::m_UGLeaguePoints < league::kStartPoints) SetStartingPoints();
  for (const LeaderboardEntry& entry : result.Leaderboard) {
    // A wider fetch brings back rows already held, so only new players are added, and never the
    // player's own row.
    if (!IsOwnRow(entry) && !IsInPool(entry.PlayFabId)) L::m_UGLeaguePlayerDataList.push_back(RowOf(entry));
  }
  // Copies the pointers, not the rows: later removals from the pool don't shorten the published
  // list, but both share the same row objects.
  L::m_UGLeaguePlayerDataListPublic = L::m_UGLeaguePlayerDataList;
  L::m_FinishLoadedUGLeagueData = true;
  L::m_IsLoadingUGLeagueData = false;
  // Comes after the flag is cleared, because an empty pool can make this call fetch again.
  L::GetRandomUGLeaguePlayerRobotData(false);
  CGameMode::UpdateUGRankingUI();
}

void OnLastSeason(const LeaderboardResult& result) {
  using L = UndergroundLeague;
  L::m_IsLoadingUGLeagueData = false;
  if (!CPlayerData::m_HasUnlockedUGMode) return;
  const auto own = std::ranges::find_if(result.Leaderboard, IsOwnRow);
  const bool isOnBoard = own != result.Leaderboard.end();
  // The request asked for a single row, the player's own; without it both values become -1.
  L::m_LastUGLeagueLeaderboardPoints = isOnBoard ? own->StatValue : -1;
  L::m_LastUGLeagueLeaderboardRank = isOnBoard ? own->Position + 1 : -1;
  GameInstance::m_PromptNewUGRoundScreen = true;
  // Outside this mode only the prompt flag above is left set, and no event is queued.
  if (CPlayerData::m_CurrentGameMode == EGameMode::UG) {
    CEventManager::QueueEvent(
        CEventUI_OpenUGLeagueNewRoundScreen{L::m_LastUGLeagueLeaderboardRank, L::m_LastUGLeagueLeaderboardPoints});
  }
}

void OnLegendBoard(const LeaderboardResult& result) {
  using L = UndergroundLeague;
  if (!IsLeaguePlayable()) return;
  L::m_UGLeagueLegendPlayerDataList.clear();
  for (const LeaderboardEntry& entry : result.Leaderboard) {
    // The reference holds only until the next emplace_back, which may move the list's storage, so
    // it is used within this pass alone.
    const std::shared_ptr<ChampionshipPlayerData>& row = L::m_UGLeagueLegendPlayerDataList.emplace_back(RowOf(entry));
    if (!IsOwnRow(entry)) continue;
    row->isPlayer = true;
    // The player's own row takes its level from the local profile instead of the board entry.
    row->masteryLevel = CPlayerData::m_ReincarnationCount;
  }
  L::m_UGLeagueLegendPlayerDataListPublic = L::m_UGLeagueLegendPlayerDataList;
  CEventManager::QueueEvent(CFabEvent_GetUGLeagueLegendLeaderboardSuccess{true});
}

/// Shifts a place in the pool past an entry removed at `removed`. The entry itself is gone: -1.
void FollowRemoval(int& place, int removed) {
  // With row 3 removed, place 5 becomes 4, place 3 becomes -1 and place 2 stays. A place of -1 is
  // never shifted, since `removed` is a valid index.
  if (place == removed) place = -1;
  if (place > removed) --place;
}

}  // namespace

int UndergroundLeague::GetLeagueRanking() {
  return m_UGLeagueRank = league::RankOf(m_UGLeaguePoints);
}

int UndergroundLeague::GetUGLeaguePointAdd(int leagueRanking) {
  return league::StarStep(leagueRanking);
}

int UndergroundLeague::GetUGMaxStarAmount(int rankModifier) {
  return league::StarCount(GetLeagueRanking() + rankModifier);
}

int UndergroundLeague::GetUGCurrentStarAmount(int rankModifier) {
  const int rank = GetLeagueRanking() + rankModifier;
  // Integer division drops a star only partly earned. The floor and the star's worth both belong
  // to the shifted rank, while the points remain the player's own.
  return (m_UGLeaguePoints - rank * league::kRankPoints) / league::StarStep(rank);
}

bool UndergroundLeague::HasUGRankProtection(int rank) {
  return league::HasRankProtection(rank);
}

bool UndergroundLeague::CanReduceUGLeaguePoint(int rank) {
  return league::CanReducePoints(rank);
}

int UndergroundLeague::LocalAddUGLeaguePoint(bool isWin) {
  const league::FightResult fight = league::ApplyFight(m_UGLeaguePoints, m_UGLeagueRank, isWin);
  m_UGLeaguePoints = fight.points;
  m_UGLeagueRank = fight.rank;
  if (fight.change > 0) {
    // Promotions to ranks 3, 6, 9 and so on let the inventory be synced to the cloud.
    if (fight.rank % 3 == 0) PlayFabSaveData::m_CanSyncInventoryToCloud = true;
    CPlayerData::m_HighestUGLeagueRankReached = std::max(CPlayerData::m_HighestUGLeagueRankReached, fight.rank);
  }
  // Passing true means that an empty pool is fetched again without being widened.
  if (fight.change < 0) GetRandomUGLeaguePlayerRobotData(true);
  return fight.change;
}

void UndergroundLeague::AddUGLeagueElo(int amount) {
  CallServerFunction("AddUGLeagueElo", {{"ugEloPointAdd", std::int64_t{amount}}});
}

void UndergroundLeague::ResetUGLeagueElo() {
  if (!Session::PlayerLoginIsValid()) return;
  SetStartingPoints();
  // The new fetch starts from the server's answer, so it can't overtake the reset.
  CallServerFunction("ResetUGLeagueElo", {}, [](const FunctionResult& /*result*/) {
    Log::Info("ResetUGLeagueElo Done");
    PlayFabLogin::Instance()->StartStep(DelayGetEloLeaderboard());
  });
}

TimedStep UndergroundLeague::DelayGetEloLeaderboard() {
  // A board still showing the old points would put them back over the starting points set locally.
  co_await Wait(kResetFetchDelay);
  GetUGLeagueEloLeaderboardAroundPlayer(kCurrentSeason);
}

void UndergroundLeague::UpdateUGLeaguePastResult(int lastRanking, int lastLeaderboardPosition) {
  if (!Session::PlayerLoginIsValid()) return;
  using namespace std::chrono;
  // The server starts a season each calendar month.
  const year_month_day today{floor<days>(sys_seconds{seconds{static_cast<std::int64_t>(WallClock::UtcNow())}})};
  // Month arithmetic carries over the year: in January 2024 a difference of 1 gives December 2023.
  // The difference comes from the latest running-season fetch, so that must have arrived first.
  const year_month ended = today.year() / today.month() - months{m_UGLeaderboardDeltaVersion};
  std::string& records = CPlayerData::m_UGLeaguePastResult;
  // The closing underscore keeps months apart: "2024_1_" doesn't match "2024_10_". A whole entry
  // reads like "2023_12_4_57,".
  const std::string month = fmt::format("{}_{}_", static_cast<int>(ended.year()), static_cast<unsigned>(ended.month()));
  // A run that ended before it saved has told the server of this season already, and the season ends again here.
  if (!records.starts_with(month) && records.find("," + month) == std::string::npos) {
    records += fmt::format("{}{}_{},", month, lastRanking, lastLeaderboardPosition);
  }
  CallServerFunction("UpdateUGLeaguePastResult", {{"UGLeaguePastResult", records}});
}

// A call made while another fetch is under way is dropped, not queued.
void UndergroundLeague::GetUGLeagueEloLeaderboardAroundPlayer(int customVersion) {
  if (!Session::PlayerLoginIsValid() || m_IsLoadingUGLeagueData) return;
  // Asks for 15 rows at attempt 0, 45 at attempt 2 and 90 at attempt 5.
  protocol::GetLeaderboardAroundPlayer request{
      kStatistic, kRowsPerAttempt * m_GetUGLeaderboardAttemptCount + kRowsPerAttempt, std::nullopt};
  const bool isRunningSeason = customVersion == kCurrentSeason;
  if (!isRunningSeason) {
    request.Version = customVersion;
    request.MaxResultsCount = 1;
  }
  m_IsLoadingUGLeagueData = true;
  SendRequest(std::move(request), isRunningSeason ? OnRunningSeason : OnLastSeason, OnFetchFailed);
}

void UndergroundLeague::GetRandomUGLeaguePlayerRobotData(bool ignoreAddAttemptCount) {
  if (m_UGLeaguePlayerFightIndex != -1) {
    // This already resets the index when it was in range; the assignment after it also covers one
    // that was not.
    RemoveUGDataFromList(m_UGLeaguePlayerFightIndex);
    m_UGLeaguePlayerFightIndex = -1;
  }
  RobotDownload::m_IsGettingUGLeagueSingleUserData = false;

  auto& pool = m_UGLeaguePlayerDataList;
  if (pool.empty()) {
    // Counts even when the fetch itself has to wait, so the delayed one is already wider.
    if (!ignoreAddAttemptCount && m_GetUGLeaderboardAttemptCount < kMostAttempts) ++m_GetUGLeaderboardAttemptCount;
    // A board with no one else on it comes back empty each time: the next fetch waits a little.
    if (isRefillWaiting) return;
    // Starting at minus the pause makes the first empty pool fetch at once: at time 0 the
    // difference is already 5.
    if (Time::Now() - lastRefillTime >= kEmptyPoolPause) {
      lastRefillTime = Time::Now();
      return GetUGLeagueEloLeaderboardAroundPlayer(kCurrentSeason);
    }
    isRefillWaiting = true;
    PlayFabLogin::Instance()->StartStep(DelayRefillEmptyPool());
    return;
  }
  // An opponent already chosen stays until this pointer is cleared.
  if (m_UGLeagueFightPlayerChampionshipData) return;

  const int index = Random::IntBelow(0, static_cast<int>(pool.size()));
  const ChampionshipPlayerData& chosen = *pool[index];
  PlayerCustomPlayfabData& record = OpponentRecords::m_UGLeagueFightPlayerData;
  record.playfabID = chosen.playfabID;
  record.playerName = chosen.name;
  record.masteryLevel = chosen.masteryLevel;
  // A copy of its own, so changes to the pool's row don't reach the chosen opponent.
  m_UGLeagueFightPlayerChampionshipData = std::make_shared<ChampionshipPlayerData>(chosen);
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(chosen.playfabID, index, EUGFighterDataType::WARHULKKING);
}

TimedStep UndergroundLeague::DelayRefillEmptyPool() {
  // Waits only for the rest of the pause: a last fetch at 100 and a call at 102 leave 3 seconds.
  co_await Wait(static_cast<float>(lastRefillTime + kEmptyPoolPause - Time::Now()));
  // Cleared before the fetch, so that another empty answer can start a new wait.
  isRefillWaiting = false;
  lastRefillTime = Time::Now();
  // Another fetch may have filled the pool during the wait.
  if (m_UGLeaguePlayerDataList.empty()) GetUGLeagueEloLeaderboardAroundPlayer(kCurrentSeason);
}

void UndergroundLeague::RemoveUGDataFromList(int index) {
  auto& pool = m_UGLeaguePlayerDataList;
  if (index < 0 || index >= std::ssize(pool)) return;
  pool.erase(pool.begin() + index);
  FollowRemoval(m_UGLeaguePlayerFightIndex, index);
  FollowRemoval(m_UGQuickFightPlayerFightIndex, index);
}

void UndergroundLeague::UGQuickFight_RemoveUGDataFromList() {
  const int index = m_UGQuickFightPlayerFightIndex;
  // A row shared with the league fight is left for GetRandomUGLeaguePlayerRobotData to drop. Two
  // indices of -1 are equal too, so nothing is removed.
  if (index != m_UGLeaguePlayerFightIndex) RemoveUGDataFromList(index);
  m_UGQuickFightPlayerFightIndex = -1;
  if (m_UGLeaguePlayerDataList.size() <= 1) {
    ++m_GetUGLeaderboardAttemptCount;
    // The answer adds to the row that may remain, without replacing it.
    GetUGLeagueEloLeaderboardAroundPlayer(kCurrentSeason);
  }
}

void UndergroundLeague::GetUGLeagueLegendLeaderboardAroundPlayer() {
  SendRequest(protocol::GetLeaderboardAroundPlayer{kStatistic, kLegendRows, std::nullopt}, OnLegendBoard,
              [](const protocol::Error& /*error*/) {
                Log::Warning("Something went wrong get UG OnGetUGLeagueLegendLeaderboardAroundPlayerFailure.  :(");
                CEventManager::QueueEvent(CFabEvent_GetUGLeagueLegendLeaderboardSuccess{false});
              });
}

}  // namespace clank
