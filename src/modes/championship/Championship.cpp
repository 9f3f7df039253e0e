/*
 * Reports the player's championship progress to the server and keeps the local copy in step.
 * Promotion and reincarnation change the local values first, then call a server function, and
 * refresh a leaderboard from its reply. Rating points are gathered in a pending total until the
 * update sends them, while the other calls go out directly. The tier held here also feeds the base
 * rating and the filing of wins.
 */
#include "modes/championship/Championship.h"

#include "backend/account/OwnRecord.h"
#include "backend/gateway/Requests.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/global/PendingPoints.h"
#include "modes/quickfight/QuickFight.h"

namespace clank {
namespace {

constexpr std::int64_t kRatingPerTier = 10000;
constexpr std::int64_t kRatingOffset = 1000;

// Sends the rating at which the current tier begins, which is 31000 for tier 3: 3 * 10000 + 1000.
// The flag travels as 1 or 0. Both rating boards use this sum and differ only in the function
// called.
void SetBaseRating(const char* function, bool forceSet) {
  CallServerFunction(function, {{"eloPointSet", Championship::m_ChampionshipTier * kRatingPerTier + kRatingOffset},
                                {"forceSet", forceSet ? 1 : 0}});
}

}  // namespace

void Championship::AddUserReadOnlyChampionshipTier() {
  if (!Session::PlayerLoginIsValid()) return;
  ++m_ChampionshipTier;
  // Reads the tier, so it has to follow the increment.
  ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
  // The waiting promotion is now collected. Clearing the flag stops AnnounceInstantWin from
  // telling later levels about it.
  m_ChampionshipInstantWin = false;
  // Sends the tier after the increment, so nextTier is the one that the player now has.
  CallServerFunction("AddUserReadOnlyChampionshipTier",
                     {{"playerID", Session::m_PlayerPlayFabID}, {"nextTier", m_ChampionshipTier}},
                     [](const FunctionResult&) { QuickFight::PF_GetEloLeaderboardAroundPlayer(); });
}

void Championship::SetUserReadOnlyChampionshipTier(const std::string& playfabID, int tier) {
  CallServerFunction("SetUserReadOnlyChampionshipTier", {{"playerID", playfabID}, {"setAmount", std::to_string(tier)}});
}

bool Championship::AddUserReadOnlyMasteryLevel() {
  if (!Session::PlayerLoginIsValid()) return false;
  // One increment updates both copies of the mastery level, the account record's and the
  // profile's, so that they can't drift apart.
  CPlayerData::m_ReincarnationCount = ++OwnRecord::m_MasteryLevel;
  m_ChampionshipTier = 1;
  // Marks the win counts as not ready until the bracket has been fetched again, which starts only
  // after the server has replied.
  ChampionshipBracket::m_FinishChampWinCountLoading = false;
  CallServerFunction("AddUserReadOnlyMasteryLevel", {{"playerID", Session::m_PlayerPlayFabID}},
                     [](const FunctionResult&) { ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer(); });
  // Means that the request was made, not that the server has confirmed it.
  return true;
}

void Championship::AddChampionshipEloStatistics(int amount) {
  // Points earned while signed out are dropped, not kept for a later login.
  if (Session::PlayerLoginIsValid()) m_ChampEloPointToSendTotal += amount;
}

void Championship::ServerChampionshipEloStatisticsUpdate() {
  // Both counters are handed over because points on their way are kept apart from those still
  // being gathered.
  SendPendingPoints(m_ChampEloPointToSendTotal, m_ChampEloPointToSendTotalBackup, "AddChampionshipElo",
                    {{"eloPointAdd", m_ChampEloPointToSendTotal}});
}

void Championship::SetChampionshipEloStatistics(bool forceSet) {
  SetBaseRating("SetChampionshipElo", forceSet);
}

void Championship::SetChampionshipMasteryEloStatistics(bool forceSet) {
  SetBaseRating("SetChampionshipMasteryElo", forceSet);
}

void Championship::AddChampionshipMasteryEloStatistics(int amount) {
  // Goes out at once and does not touch the pending total.
  CallServerFunction("AddChampionshipMasteryElo", {{"eloPointAdd", amount}});
}

void Championship::SetChampionshipWinCountCache(int amount) {
  CallServerFunction("SetChampionshipWinCountCache", {{"champPointSet", amount}, {"playerTier", m_ChampionshipTier}});
}

void Championship::AddChampionshipWinCountCache(const std::string& playfabID, int addAmount) {
  // The tier and mastery level are those of the local player, whichever ID is passed in.
  CallServerFunction("AddChampionshipWinCountCache", {{"playerID", playfabID},
                                                      {"champPointAdd", addAmount},
                                                      {"playerTier", m_ChampionshipTier},
                                                      {"playerMasteryLevel", CPlayerData::m_ReincarnationCount}});
}

void Championship::ServerCreateDefaultChampionshipCache() {
  CallServerFunction("ServerCreateDefaultChampionshipCache");
}

void Championship::AnnounceInstantWin() {
  // The flag is only read here, so each call queues the event again until the promotion is
  // collected.
  if (m_ChampionshipInstantWin) CEventManager::QueueEvent(CEventPlayer_ChampionshipInstantWin{});
}

}  // namespace clank
