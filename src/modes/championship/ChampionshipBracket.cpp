/*
 * Fills, refreshes and ranks the group of rivals that the player meets in the championship. A
 * saved bracket is reused if it is good enough. Otherwise rows around the player's rating are
 * fetched and computer members fill the gaps. Either way, an update then asks for the wins and
 * robots of the real members, and the last win count to arrive triggers the sort. Two lists run in
 * parallel, one for standings and one for robot records, and a load number lets late replies from
 * an earlier update be ignored.
 */
#include "modes/championship/ChampionshipBracket.h"

#include <algorithm>

#include "backend/gateway/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "core/app/GameInstance.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Random.h"
#include "modes/championship/Championship.h"
#include "modes/championship/RatingBoard.h"
#include "modes/opponents/PublishedRobots.h"
#include "protocol/api/PlayerData.h"

namespace clank {

// These are references to the profile's own caches, so a change made here is a change to what the
// profile holds. Being constinit, they are bound before any dynamic initialisation runs.
constinit std::vector<std::shared_ptr<ChampionshipPlayerData>>& ChampionshipBracket::m_ChampionshipPlayerDataList =
    CPlayerData::m_ChampionshipPlayersListLocalCache;
constinit std::vector<std::shared_ptr<PlayerCustomPlayfabData>>& ChampionshipBracket::m_ChampPlayfabDataList =
    CPlayerData::m_ChampPlayfabDataListCache;

namespace {

using Bracket = ChampionshipBracket;

constexpr int kSizeByTier[] = {7, 7, 10, 10, 10};
constexpr int kFullSize = 15;
/// Rows asked for beyond the size, as some will be too far away.
constexpr int kSpareRows = 10;
constexpr int kMostComputerWins = 122;

// A saved bracket is kept within these.
constexpr int kLeastSavedRecords = 5;
constexpr int kMostWinlessMembers = 5;
constexpr float kRefreshDelay = 1;

constexpr const char* kWinCacheKey = "ChampionshipWinCache";
constexpr int kTiersWithWins = 51;

bool IsReincarnated() {
  return CPlayerData::m_ReincarnationCount >= 1;
}

// Returns null if nobody has the ID. The list still owns the member, so the pointer must not be
// kept past a change to the list.
ChampionshipPlayerData* FindMember(const std::string& playfabID) {
  for (const auto& member : Bracket::m_ChampionshipPlayerDataList) {
    if (member->playfabID == playfabID) return member.get();
  }
  return nullptr;
}

// Adds to both lists together, which keeps them the same length while a bracket is filled. Their
// order agrees only until the standings are sorted, as the records stay where they are.
std::shared_ptr<ChampionshipPlayerData> AddMember(const std::shared_ptr<PlayerCustomPlayfabData>& record) {
  auto member = std::make_shared<ChampionshipPlayerData>();
  member->playfabID = record->playfabID;
  member->name = record->playerName;
  Bracket::m_ChampPlayfabDataList.push_back(record);
  Bracket::m_ChampionshipPlayerDataList.push_back(member);
  return member;
}

// Goes below zero if a saved bracket holds more members than the present tier allows.
int FreePlaces() {
  return Bracket::m_ChampMaxPlayerCount - static_cast<int>(Bracket::m_ChampionshipPlayerDataList.size());
}

void AddRealMembers(const RatingRows& rows) {
  const int rating = OwnRating(rows, 0);
  // One place stays reserved until the player's own row turns up. With 7 places, six rivals can
  // enter before it and a seventh is passed over, then the own row releases the reserve and takes
  // it. If the row never appears, the place is left for a computer member.
  int placesHeld = 1;  // For the player.
  for (const protocol::LeaderboardEntry& row : rows) {
    if (IsOwnRow(row)) placesHeld = 0;
    // Distance in rating counts only before the first reincarnation. After it, any row may enter
    // while there is room.
    if (FreePlaces() <= placesHeld || !(IsReincarnated() || IsNearRating(row, rating))) continue;
    const auto member = AddMember(RecordOf(row));
    member->isPlayer = IsOwnRow(row);
    if (member->isPlayer) Bracket::m_ChampionshipSelfPlayerData = member;
  }
}

void AddComputerMember() {
  // No ID is set on the record. The empty ID is how the update recognises a computer member and
  // avoids asking the server about it.
  const auto record = std::make_shared<PlayerCustomPlayfabData>();
  record->playerName = GameInstance::GetRandomName();
  StoreRobots(*record, {Bracket::CreateChampionshipMachineData()});
  // Starting at 1 means that a computer member is not counted among the winless when the bracket
  // is judged later.
  AddMember(record)->winCount = Random::Int(1, kMostComputerWins);
}

bool IsSavedBracketWorthKeeping() {
  const auto& members = Bracket::m_ChampionshipPlayerDataList;
  const auto& records = Bracket::m_ChampPlayfabDataList;
  const auto isWinless = [](const auto& member) { return member->winCount == 0; };
  // The size must match exactly, so a bracket saved at a tier of another size is fetched anew.
  // Five winless members are still accepted, but a sixth causes a new fetch.
  return std::ssize(records) >= kLeastSavedRecords && FreePlaces() == 0 &&
         std::ranges::count_if(members, isWinless) <= kMostWinlessMembers;
}

// The text is "1_wins,2_wins,...".
int WinsAtCurrentTier(const protocol::TextMap& data) {
  const std::string* text = FindText(data, kWinCacheKey);
  if (!text) return 0;
  const std::vector<std::string_view> entries = Split(*text, ',');
  // An entry is found by its position, and the number before the underscore is not checked. At
  // tier 2, "1_4,2_9" gives index 1 and so 9 wins. Tiers above 51 read the last place, and a
  // missing or unreadable entry counts as 0.
  const int index = std::clamp(Championship::m_ChampionshipTier, 1, kTiersWithWins) - 1;
  if (index >= std::ssize(entries)) return 0;
  const std::vector<std::string_view> fields = Split(entries[index], '_');
  return fields.size() < 2 ? 0 : ParseInt(fields[1]).value_or(0);
}

}  // namespace

void ChampionshipBracket::EvaluateMaxChampionshipPlayerCount() {
  const int tier = Championship::m_ChampionshipTier;
  // Tier 3 gives 10 places by way of index 2. Tier 6, a tier below 1 or a reincarnated player gets
  // the full 15. The range test also protects the array index.
  const bool isEarly = !IsReincarnated() && tier >= 1 && tier <= std::ssize(kSizeByTier);
  m_ChampMaxPlayerCountPublic = m_ChampMaxPlayerCount = isEarly ? kSizeByTier[tier - 1] : kFullSize;
}

void ChampionshipBracket::EvaluateLoadChampionshipLocalData() {
  // Empty entries have to go first, because the check that follows reads through every member.
  std::erase(m_ChampionshipPlayerDataList, nullptr);
  std::erase(m_ChampPlayfabDataList, nullptr);
  if (!IsSavedBracketWorthKeeping()) return GetChampionshipEloLeaderboardAroundPlayer();
  PlayFabLogin::Instance()->StartStep(DelayUpdateChampionshipWinCountDisplayData());
  // A saved bracket can be shown at once with its old counts. The delayed step brings fresh ones
  // later.
  Session::m_FinishLoadedChampData = m_FinishChampWinCountLoading = true;
}

void ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer() {
  // The old lists stay in use until the reply comes, and are cleared and refilled within that one
  // callback. The spare rows make up for those that the rating test rejects.
  ReadRatingsAroundPlayer(m_ChampMaxPlayerCount + kSpareRows, [](const RatingRows& rows) {
    m_ChampionshipPlayerDataList.clear();
    m_ChampPlayfabDataList.clear();
    AddRealMembers(rows);
    while (FreePlaces() > 0) AddComputerMember();
    UpdateChampionshipWinCountDisplayData();
  });
}

// The server knows nothing of computer rivals: they keep their wins, and are ready at once.
void ChampionshipBracket::UpdateChampionshipWinCountDisplayData() {
  if (!Session::PlayerLoginIsValid()) return;
  // Raised before any request goes out. Replies carry the number they were sent under, so those of
  // an earlier update no longer match and are dropped.
  ++m_ChampLoadNumber;
  m_ChampDataLoadedCount = 0;
  // A copy, because the last count sorts the list.
  for (const auto& member : std::vector(m_ChampionshipPlayerDataList)) {
    // Each member must be counted once for the sort to run. With 7 members of whom 3 are computer
    // rivals, those 3 count immediately and the fourth reply completes the set.
    member->playfabID.empty() ? EvaluateChampionshipSortRank() : GetChampionshipWinCountCache(member->playfabID);
  }

  m_ChampMachineLoadedNoSelfDataList.clear();
  for (int index = 0; index < std::ssize(m_ChampPlayfabDataList); ++index) {
    const auto& record = m_ChampPlayfabDataList[index];
    // The index goes along with the request so that the reply can update the right record. It
    // stays valid because sorting touches only the standings.
    record->playfabID.empty() ? m_ChampMachineLoadedNoSelfDataList.push_back(record)
                              : GetChampionshipUserReadOnlyRobotData(record->playfabID, index);
  }
}

TimedStep ChampionshipBracket::DelayUpdateChampionshipWinCountDisplayData() {
  co_await Wait(kRefreshDelay);
  UpdateChampionshipWinCountDisplayData();
}

void ChampionshipBracket::ChampionshipReachNextRoundCheck() {
  if (!ServerTime::m_IsChampionshipReset || m_HasChampionshipReset) return;
  // Set before the tutorial test, so a round change during the tutorial is used up and is not
  // announced afterwards.
  m_HasChampionshipReset = true;
  if (CPlayerData::m_HasFinishedTutorial) CEventManager::QueueEvent(CEventPlayer_ChampionshipTimeReachedNextRound{});
}

CustomMachineData ChampionshipBracket::CreateChampionshipMachineData() {
  return GenerateRobotRecord(0, CPlayerData::m_PlayerRank, IsReincarnated() ? EGameMode::MASTERY : EGameMode::BASE);
}

void ChampionshipBracket::GetChampionshipWinCountCache(const std::string& getPlayfabID) {
  m_FinishChampWinCountLoading = false;
  SendRequest(protocol::GetUserReadOnlyData{getPlayfabID, {kWinCacheKey}},
              [getPlayfabID, load = m_ChampLoadNumber](const protocol::UserDataResult& result) {
                // Looked up again on arrival, since the members may have been sorted or replaced
                // while the request was under way. A reply that no longer fits is not counted
                // either.
                ChampionshipPlayerData* member = FindMember(getPlayfabID);
                if (load != m_ChampLoadNumber || !member) return;
                member->winCount = WinsAtCurrentTier(result.Data);
                EvaluateChampionshipSortRank();
              });
}

void ChampionshipBracket::GetChampionshipUserReadOnlyRobotData(const std::string& getPlayfabID, int playerListIndex) {
  DownloadRobots(getPlayfabID, {kRobotKeys},
                 [playerListIndex, load = m_ChampLoadNumber](const protocol::TextMap& data) {
                   // Must come before the index is used: after a new load the same index can
                   // belong to somebody else.
                   if (load != m_ChampLoadNumber) return;
                   const auto record = UpdateUsersRobotData(data, m_ChampPlayfabDataList, playerListIndex);
                   // The player's own record is still updated by the call above, but is kept out
                   // of the list of opponents.
                   if (!record || record->playfabID == Session::m_PlayerPlayFabID) return;
                   if (ChampionshipPlayerData* member = FindMember(record->playfabID))
                     member->masteryLevel = record->masteryLevel;
                   // Records are added as replies arrive, so the order of this list is not that of
                   // the bracket.
                   m_ChampMachineLoadedNoSelfDataList.push_back(record);
                 });
}

void ChampionshipBracket::EvaluateChampionshipSortRank() {
  auto& members = m_ChampionshipPlayerDataList;
  // Only the call that completes the count goes on, so the sort doesn't work with half of the
  // wins.
  if (++m_ChampDataLoadedCount < std::ssize(members)) return;
  // Being stable, the sort leaves members that compare equal in their previous order, so ties
  // don't shuffle between updates.
  std::ranges::stable_sort(members,
                           [](const auto& first, const auto& second) { return first->CompareTo(*second) < 0; });
  for (int place = 0; place < std::ssize(members); ++place) {
    // Places count from 0, so the leader has ranking 0.
    members[place]->ranking = place;
    if (members[place]->playfabID == Session::m_PlayerPlayFabID) m_ChampPlayerRanking = place;
  }
  // Raised last, so that whoever waits for these flags finds the wins and the places already
  // settled.
  Session::m_FinishLoadedChampData = m_FinishChampWinCountLoading = true;
}

}  // namespace clank
