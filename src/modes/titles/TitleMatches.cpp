/*
 * Keeps the local copy of the title belts and the player's title history in step with the server.
 * A history load fills in totals, names and losses, and the defends it finds go on to
 * AddTitleMatchWinDefCount, which has the server count them, queues them for payment and removes
 * their key. A count of unfinished history work holds back the next load until that is done.
 * Holder loads set names, ids and belt flags for the current rank. A fight's result moves the belt
 * at once, but its win is counted only when the server's log confirms it.
 */
#include "modes/titles/TitleMatches.h"

#include "backend/gateway/Requests.h"
#include "backend/gateway/ServerTime.h"
#include "battle/match/CGameMode.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "modes/opponents/RobotUpload.h"
#include "platform/settings/Settings.h"
#include "protocol/api/PlayerData.h"
#include "protocol/rules/Text.h"

namespace clank {
namespace {

using protocol::Split;
using protocol::TextMap;

constexpr const char* kWinDefCountKey = "TitleMatchWinDefCount";

/// A history load, or the counting and removal of what one found, that the server has still to answer. Another load
/// meanwhile would find the same defends and pay them again.
int historyInFlight = 0;

// Each call needs one matching FinishHistoryWork, on success and on failure alike; a missed one
// would block history loads for the rest of the run.
void StartHistoryWork() {
  ++historyInFlight;
  TitleMatches::m_IsLoadingTitleMatchWinLostData = true;
}

// A load that finds defends for one title takes the count to 1, then to 2 as the counting starts,
// back to 1 when the load ends and to 0 once the key is removed. The floor of 0 matters because a
// negative count would hide the next piece of work from the load's check.
void FinishHistoryWork() {
  historyInFlight = std::max(historyInFlight - 1, 0);
  TitleMatches::m_IsLoadingTitleMatchWinLostData = historyInFlight > 0;
}

// Stamped by both loads on success only, so a failed load does not push back the screen's next
// request.
void MarkLoaded() {
  GameInstance::m_LastTitleMatchLoadingTimeStamp = CGameManager::m_TotalTimePassed;
}

void ShowBadge() {
  if (const auto menu = CGameMode::Instance()) menu->EnableTitleMatchButtonNotification(true);
}

bool IsTitle(int titleID) {
  return titleID >= 0 && titleID < TitleMatches::kTitles;
}

// Indexes without a check, as the other lookups by title below do, so the title must already be 0
// to 2.
const std::string& WordOf(int titleID) {
  return TitleMatches::kTitleKeyWords[static_cast<std::size_t>(titleID)];
}

// The profile's fields of each title, in the order of the titles.
std::vector<std::string>& DefendedNames(int titleID) {
  // The array is local but holds the addresses of the profile's own lists, so the returned
  // reference outlives the call and changes through it reach the profile.
  std::vector<std::string>* lists[] = {&CPlayerData::m_TitleMatchDefendedNameList_Single,
                                       &CPlayerData::m_TitleMatchDefendedNameList_TagTeam,
                                       &CPlayerData::m_TitleMatchDefendedNameList_3v3};
  return *lists[titleID];
}

std::string& LostName(int titleID) {
  std::string* names[] = {&CPlayerData::m_TitleMatchLostName_Single, &CPlayerData::m_TitleMatchLostName_TagTeam,
                          &CPlayerData::m_TitleMatchLostName_3v3};
  return *names[titleID];
}

int& DefendStreak(int titleID) {
  int* streaks[] = {&CPlayerData::m_TitleMatchDefStreak_Single, &CPlayerData::m_TitleMatchDefStreak_TagTeam,
                    &CPlayerData::m_TitleMatchDefStreak_3v3};
  return *streaks[titleID];
}

std::string DefendedKey(int titleID) {
  return "TitleMatchDefended_" + WordOf(titleID);
}

std::string LostKey(int titleID) {
  return "TitleMatchLost_" + WordOf(titleID);
}

/// The first two "_" fields of a value, or nothing when it has no "_".
std::optional<std::pair<std::string, std::string>> FirstTwoFields(std::string_view value) {
  const std::vector<std::string_view> fields = Split(value, '_');
  if (fields.size() < 2) return std::nullopt;
  return std::pair{std::string(fields[0]), std::string(fields[1])};
}

// Sets the totals instead of adding to them: "3_5,0_2" gives title 0 three wins and five defends,
// gives title 1 none and two, and leaves title 2 as it was. An entry without "_" is skipped and an
// unreadable number becomes 0.
void ApplyCounts(const std::string& counts) {
  const std::vector<std::string_view> entries = Split(counts, ',');
  auto& wins = TitleMatches::m_UGTitleMatchLocalWinAmountList;
  auto& defends = TitleMatches::m_UGTitleMatchLocalDefAmountList;
  for (std::size_t title = 0; title < entries.size() && title < wins.size() && title < defends.size(); ++title) {
    const std::vector<std::string_view> fields = Split(entries[title], '_');
    if (fields.size() < 2) continue;
    wins[title] = ParseInt(fields[0]).value_or(0);
    defends[title] = ParseInt(fields[1]).value_or(0);
  }
}

// Every entry is followed by ",", so the piece after the last "," is not one.
void ApplyDefends(int titleID, const std::string& defended) {
  const std::vector<std::string_view> pieces = Split(defended, ',');
  for (std::size_t piece = 0; piece + 1 < pieces.size(); ++piece) {
    // An entry without "_" adds no name, yet it is still part of the count below.
    if (const auto fields = FirstTwoFields(pieces[piece])) DefendedNames(titleID).push_back(fields->second);
  }
  // "a_Ann,b_Bob," splits into three pieces and so gives two defends. An empty value gives no
  // defends and sends nothing.
  const int count = static_cast<int>(pieces.size()) - 1;
  if (count > 0) TitleMatches::AddTitleMatchWinDefCount(titleID, count, false);
}

/// True when the title was taken away.
bool ApplyLoss(int titleID, const std::string& lost) {
  // Only a win removes this key, so later loads can find the same loss again; that is why
  // everything here is set and nothing is added up.
  const auto fields = FirstTwoFields(lost);
  if (!fields) return false;
  TitleMatches::m_UGTitleMatchBeltHolder[static_cast<std::size_t>(titleID)] = false;
  LostName(titleID) = fields->second;
  DefendStreak(titleID) = 0;
  return true;
}

void ApplyHistory(const TextMap& history) {
  // The totals must come first, because they overwrite the lists while the defends are added on
  // top. With a stored 5 and two new defends the list ends at 7; the other way round the two would
  // be lost.
  if (const std::string* counts = FindText(history, kWinDefCountKey); counts && !counts->empty()) ApplyCounts(*counts);
  for (int title = 0; title < TitleMatches::kTitles; ++title) {
    if (const std::string* defended = FindText(history, DefendedKey(title))) ApplyDefends(title, *defended);
  }
  bool isAnyLost = false;
  for (int title = 0; title < TitleMatches::kTitles; ++title) {
    const std::string* lost = FindText(history, LostKey(title));
    // ApplyLoss stands on the left of the "or" so that it runs for each title; on the right, one
    // loss would stop the later ones from being applied.
    if (lost && !lost->empty()) isAnyLost = ApplyLoss(title, *lost) || isAnyLost;
  }
  if (isAnyLost) TitleMatches::GetCurrentTitleMatchHolder();
}

void ApplyHolders(const TextMap& holders) {
  // Clears first, so a title with no stored holder reads "Unknown" and does not keep a name from
  // an earlier rank.
  TitleMatches::ResetUGTitleMatchCurrentNameList();
  for (int title = 0; title < TitleMatches::kTitles; ++title) {
    // With rank index 2 the tag team's key is "TagTeam2".
    const std::string* value = FindText(holders, WordOf(title) + std::to_string(CPlayerData::m_TitleMatchRankingIndex));
    const auto fields = value ? FirstTwoFields(*value) : std::nullopt;
    if (!fields) continue;
    const auto index = static_cast<std::size_t>(title);
    TitleMatches::m_UGTitleMatchCurrentID[index] = fields->first;
    TitleMatches::m_UGTitleMatchCurrentName[index] = fields->second;
    if (fields->first == Session::m_PlayerPlayFabID) {
      TitleMatches::m_UGTitleMatchBeltHolder[index] = true;
    } else {
      // Someone else now has a belt the player held until this load. The old flag has to be read
      // before the next line clears it.
      if (TitleMatches::m_UGTitleMatchBeltHolder[index]) ShowBadge();
      TitleMatches::m_UGTitleMatchBeltHolder[index] = false;
    }
  }
}

}  // namespace

const std::array<std::string, TitleMatches::kTitles> TitleMatches::kTitleKeyWords = {"Single", "TagTeam", "3v3"};

// A number outside 0 to 2 gives -1.
int TitleMatches::TitleFightType(int titleID) {
  static constexpr std::array<int, kTitles> kFightTypes = {9, 10, 8};
  return IsTitle(titleID) ? kFightTypes[static_cast<std::size_t>(titleID)] : -1;
}

void TitleMatches::TitleShotNextRoundCheck() {
  // The left side is tested first, so the once-a-run mark is set only after the server has
  // reported a new day. It is set even when the tutorial is unfinished, and then this run does no
  // reset here.
  if (!ServerTime::m_IsTitleShotReset || std::exchange(m_HasTitleShotReset, true)) return;
  if (CPlayerData::m_HasFinishedTutorial) ResetUGTitleShotUsed();
}

void TitleMatches::ResetUGTitleShotUsed() {
  CPlayerData::m_UGTitleShotUsed = 0;
  SetUGTitleShotUsed(Session::m_PlayerPlayFabID, 0);
  ServerTime::SetServerTimestampTitleShot();
}

void TitleMatches::SetUGTitleShotUsed(const std::string& playfabID, int currentUsedAmount) {
  CallServerFunction("SetUGTitleShotUsed",
                     {{"playerID", playfabID}, {"titleShotUsed", std::to_string(currentUsedAmount)}});
}

void TitleMatches::GetTitleMatchWinLostReadOnlyData(const std::string& playfabID) {
  if (!Session::PlayerLoginIsValid() || historyInFlight > 0) return;
  StartHistoryWork();
  protocol::TextList keys{DefendedKey(0), DefendedKey(2), DefendedKey(1), LostKey(0),
                          LostKey(2),     LostKey(1),     kWinDefCountKey};
  SendRequest(
      protocol::GetUserReadOnlyData{playfabID, std::move(keys)},
      [](const protocol::UserDataResult& result) {
        // Applying comes before finishing: any counting it starts raises the work count first, so
        // the loading flag stays up between the load and the key removals.
        ApplyHistory(result.Data);
        MarkLoaded();
        FinishHistoryWork();
      },
      [](const protocol::Error&) {
        Log::Warning("Got error GetTitleMatchWinLostReadOnlyData");
        FinishHistoryWork();
      });
}

void TitleMatches::GetCurrentTitleMatchHolder() {
  if (!Session::PlayerLoginIsValid()) return;
  m_IsLoadingCurrentTitleMatchHolderData = true;
  const std::string rank = std::to_string(CPlayerData::m_TitleMatchRankingIndex);
  SendRequest(
      protocol::GetUserReadOnlyData{Settings::Get("titleRegistry"),
                                    {kTitleKeyWords[0] + rank, kTitleKeyWords[1] + rank, kTitleKeyWords[2] + rank}},
      [](const protocol::UserDataResult& result) {
        // An empty reply leaves the holders as they are.
        if (!result.Data.empty()) ApplyHolders(result.Data);
        m_IsLoadingCurrentTitleMatchHolderData = false;
        MarkLoaded();
      },
      [](const protocol::Error&) {
        Log::Warning("Got error GetCurrentTitleMatchHolder");
        // Cleared on failure too, or the screen would keep waiting for this load.
        m_IsLoadingCurrentTitleMatchHolderData = false;
      });
}

void TitleMatches::ResetUGTitleMatchCurrentNameList() {
  m_UGTitleMatchCurrentID.assign(kTitles, "");
  m_UGTitleMatchCurrentName.assign(kTitles, "Unknown");
}

// The belt is the player's here at once; the next holder load says whether the server agreed.
void TitleMatches::UpdateTitleMatchReadyOnlyData(bool isPlayerWin, int titleID) {
  if (!Session::PlayerLoginIsValid() || !IsTitle(titleID)) return;
  const auto index = static_cast<std::size_t>(titleID);
  // A lost fight leaves the holder's name alone, since the belt did not change hands.
  if (isPlayerWin) m_UGTitleMatchCurrentName[index] = CPlayerData::m_PlayerName;
  m_UGTitleMatchBeltHolder[index] = isPlayerWin;
  CallServerFunction("UpdateTitleMatchReadyOnlyData2",
                     {{"isWin", isPlayerWin ? "1" : "0"},
                      {"titleID", std::to_string(titleID)},
                      {"playerName", CPlayerData::m_PlayerName},
                      {"titleRankIndex", std::to_string(CPlayerData::m_TitleMatchRankingIndex)}},
                     [titleID](const FunctionResult& result) {
                       // The first "Win" or "Lose" line settles it and ends the search, so one
                       // fight adds at most one win.
                       for (const protocol::LogLine& log : result.Logs) {
                         if (log.Message == "Win") AddTitleMatchWinDefCount(titleID, 1, true);
                         if (log.Message == "Win" || log.Message == "Lose") return;
                       }
                     });
}

// The local totals change before the server answers. A win adds exactly 1 whatever defendCount
// says, while defends add the whole batch.
void TitleMatches::AddTitleMatchWinDefCount(int matchTypeIndex, int defendCount, bool isWin) {
  if (!Session::PlayerLoginIsValid() || !IsTitle(matchTypeIndex)) return;
  const auto index = static_cast<std::size_t>(matchTypeIndex);
  if (isWin) {
    ++m_UGTitleMatchLocalWinAmountList[index];
  } else {
    m_UGTitleMatchLocalDefAmountList[index] += defendCount;
    ShowBadge();
  }
  // This work ends when the key removal reports back, or in the error handler, and not when the
  // counting call is answered.
  StartHistoryWork();
  CallServerFunction(
      "AddTitleMatchWinDefCount",
      {{"isWin", isWin ? "1" : "0"},
       {"defendAmount", std::to_string(defendCount)},
       {"matchIndex", std::to_string(matchTypeIndex)}},
      [matchTypeIndex, defendCount, isWin](const FunctionResult&) {
        if (isWin) {
          // A new reign starts from nothing: the old defends, the old loss and the streak go here,
          // and both keys go on the server.
          DefendedNames(matchTypeIndex).clear();
          LostName(matchTypeIndex).clear();
          DefendStreak(matchTypeIndex) = 0;
          return RobotUpload::RemovePlayerReadOnlyData({DefendedKey(matchTypeIndex), LostKey(matchTypeIndex)},
                                                       FinishHistoryWork);
        }
        // Queued for payment only once the server has answered. After an error the key stays, so a
        // later load finds these defends again.
        AddTitleDefendToQueue(matchTypeIndex, defendCount);
        DefendStreak(matchTypeIndex) += defendCount;
        RobotUpload::RemovePlayerReadOnlyData({DefendedKey(matchTypeIndex)}, FinishHistoryWork);
      },
      [](const protocol::Error&) { FinishHistoryWork(); });
}

void TitleMatches::AddTitleDefendToQueue(int matchType, int defAmount) {
  auto& queue = CPlayerData::m_DefendCountList;
  // Three more zeros make entries 0 to 2 exist whatever the list held before.
  if (queue.size() <= 2) queue.insert(queue.end(), 3, 0);
  if (matchType >= 0 && matchType < std::ssize(queue)) queue[static_cast<std::size_t>(matchType)] += defAmount;
}

void TitleMatches::UGTitleRankUp(int currentRank) {
  if (!Session::PlayerLoginIsValid() || currentRank < 0 || currentRank >= kLastTitleRank) return;
  // The rank rises here without waiting for the reply, while the server is sent the rank before
  // the rise. Ranks 0 to 7 get this far, so the result is at most 8.
  CPlayerData::m_TitleMatchRankingIndex = currentRank + 1;
  CallServerFunction("UGTitleRankUp", {{"titleRankIndex", currentRank}}, [](const FunctionResult&) {
    Log::Info("New m_TitleMatchRankingIndex is : {}", CPlayerData::m_TitleMatchRankingIndex);
  });
}

}  // namespace clank
