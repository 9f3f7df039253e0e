/*
 * Applies the player's server record to the local state and pays the gifts that it brings. The
 * standing is applied as soon as a record arrives, but the gifts wait in uncollected until the
 * cloud save is in step. Each payment queues a ticket with the profile, and the server is told to
 * clear the gift only after the profile and the inventory file have been written. Clearing earlier
 * could lose a gift if the game stopped before the save. Marks kept in the profile show what was
 * already paid when the server sends the same gift again.
 */
#include "backend/account/OwnRecord.h"

#include <algorithm>

#include "backend/account/OperatorCommands.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "core/profile/MasteryTags.h"
#include "core/save/CSaveLoad.h"
#include "modes/championship/Championship.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/quickfight/QuickFight.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/api/PlayerData.h"
#include "protocol/rules/Text.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

using namespace protocol;

constexpr int kHighestTier = 25;
constexpr int kPodiumPlaces = 3;
constexpr const char* kGemGrantKey = "CustomGemAdd";
constexpr const char* kCommandKey = "CustomCall";
// What a server that tells gifts apart adds to them.
constexpr const char* kGemTotalKey = "CustomGemAddTotal";
constexpr const char* kCommandNumberKey = "CustomCallNumber";

/// The last record read, until its gifts are collected.
std::optional<TextMap> uncollected;
/// Answers keep their order, so a record that arrives meanwhile was read before its gifts were cleared.
int clearsUnderWay = 0;

/// A gift paid, to be cleared on the server once a save holds it.
struct WaitingClear {
  // Comes from CPlayerData::QueueGrantHeld, and IsGrantHeld tells by it whether the profile has
  // the gift.
  std::uint64_t ticket;
  // Not owned, so it must outlive the wait. The callers here pass string literals.
  const char* function;
  ValueMap arguments;
};
// In memory only. If the game closes first, the server still has the gift, and the marks in the
// profile sort it out at the next login.
std::vector<WaitingClear> waitingClears;

// A missing, unreadable, zero or negative value gives no mark, and the gift is then handled as
// from a server that does not count them.
std::optional<std::int64_t> FindMark(const TextMap& record, std::string_view key) {
  const std::string* text = FindText(record, key);
  if (!text) return std::nullopt;
  const std::optional<std::int64_t> mark = ParseNumber<std::int64_t>(*text);
  return mark && *mark > 0 ? mark : std::nullopt;
}

// The marks count for one account only. With 800 gems paid on another account, a total of 500 here
// would look fully paid.
bool AreMarksOurs() {
  return CPlayerData::m_GiftAccount == Session::m_PlayerPlayFabID;
}

// Counts the call until its answer, success or failure alike. If a failure were not counted down,
// ApplyRecord would pass over the gifts of later records.
void ClearOnServer(const char* function, ValueMap arguments) {
  ++clearsUnderWay;
  const auto onAnswer = [](const auto&) { --clearsUnderWay; };
  arguments.emplace("playerID", Session::m_PlayerPlayFabID);
  CallServerFunction(function, std::move(arguments), onAnswer, onAnswer);
}

/// The profile just written holds these gifts, and the inventory file must hold their parts too: now the server may
/// forget them.
void ClearHeldGifts() {
  const auto isHeld = [](const WaitingClear& waiting) { return CPlayerData::IsGrantHeld(waiting.ticket); };
  // This runs after each profile write, so it leaves early when no gift is ready and spares the
  // inventory save.
  if (std::none_of(waitingClears.begin(), waitingClears.end(), isHeld)) return;
  // On failure the list stays whole, and the next profile write tries again.
  if (!PlayFabSaveData::SaveInventoryFile()) return;
  // Gifts that the written profile does not hold yet wait for a later write.
  std::vector<WaitingClear> stillWaiting;
  for (WaitingClear& waiting : waitingClears) {
    if (isHeld(waiting)) {
      ClearOnServer(waiting.function, std::move(waiting.arguments));
    } else {
      stillWaiting.push_back(std::move(waiting));
    }
  }
  waitingClears = std::move(stillWaiting);
}

void ClearOnceHeld(EHeldGrant kind, std::optional<std::int64_t> mark, const char* function, ValueMap arguments) {
  // A static is set up once, so the handler is added at the first gift and not again with each
  // one.
  static const bool isListening = [] {
    CSaveLoad::m_OnProfileWritten.emplace_back(ClearHeldGifts);
    return true;
  }();
  (void)isListening;
  // Without a mark the grant goes in as Unmarked with 0, so it leaves no number to compare with
  // later.
  const std::uint64_t ticket =
      CPlayerData::QueueGrantHeld(mark ? kind : EHeldGrant::Unmarked, Session::m_PlayerPlayFabID, mark.value_or(0));
  waitingClears.push_back({ticket, function, std::move(arguments)});
}

/// Pays what of the gems the profile does not hold yet. The running total tells that where the server keeps one.
void CollectGems(const TextMap& record) {
  const int waiting = FindNumber(record, kGemGrantKey).value_or(0);
  if (waiting <= 0) return;
  const std::optional<std::int64_t> total = FindMark(record, kGemTotalKey);
  std::int64_t gems = waiting;
  // With 300 waiting, a total of 1000 and 800 already paid, 200 are due; with 1000 paid, none. The
  // upper limit keeps a profile that has paid 0 from getting more than the 300, and the result
  // within an int. Without a total, or with another account's marks, all 300 are paid.
  if (total && AreMarksOurs()) gems = std::clamp<std::int64_t>(*total - CPlayerData::m_GiftGemsPaid, 0, waiting);
  if (gems > 0) PayGems(static_cast<int>(gems), false);
  ValueMap clear{{"customGemAdd", "0"}};
  if (total) clear.emplace("paidUpTo", std::to_string(*total));
  // Queued even when nothing was due: the gems were paid before, but the server still lists them.
  ClearOnceHeld(EHeldGrant::GiftGems, total, "SetCustomGemAdd", std::move(clear));
}

void CollectCommand(const std::string& command, std::optional<std::int64_t> number) {
  const bool isKept = OperatorCommandFate(command) == ECommandFate::Kept;
  // Without a number a repeat cannot be told from a new command, so it counts as not run.
  const bool hasRun = number && AreMarksOurs() && CPlayerData::m_GiftCommandRun == *number;
  // A kept command runs each time it is read. Another is passed over when its number is the last
  // one run, though its clear is still queued below.
  if (isKept || !hasRun) RunOperatorCommand(command);
  // Coming back is how a player withdraws a deletion.
  if (CPlayerData::m_IsDeletingAccount) Account::Server_MarkDeletion(true);
  if (isKept) return;
  ValueMap clear{{"customCall", ""}};
  // An empty command gave nothing that a save must hold first, so its clear goes out at once.
  if (command.empty()) return ClearOnServer("SetCustomCall", std::move(clear));
  // Only the command that was run: one that the operator has left since stays.
  if (number) clear.emplace("customCallNumber", std::to_string(*number));
  ClearOnceHeld(EHeldGrant::GiftCommand, number, "SetCustomCall", std::move(clear));
}

void ApplyTier(std::optional<int> tier) {
  // An account with no tier on the server starts at 1, and nothing local changes here.
  if (!tier) return Championship::SetUserReadOnlyChampionshipTier(Session::m_PlayerPlayFabID, 1);
  Championship::m_ChampionshipTier = *tier;
  ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
  // When the profile already agrees, there is no event and no new leaderboard request.
  if (*tier == CPlayerData::m_PlayerRank) return;
  // The rank is held from 1 to 25, so a tier of 0 gives 1, while m_ChampionshipTier above keeps
  // the number as sent.
  CPlayerData::m_PlayerRank = std::clamp(*tier, 1, kHighestTier);
  CEventManager::QueueEvent(CEventPlayer_TierMoreThanServer{});
  ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
}

void ApplyMastery(std::optional<int> level) {
  // Taken before the next line overwrites it, as the old tag has to be removed by its old level.
  // With 2 here and 3 on the server, the tag for 2 goes and the one for 3 comes.
  const int localLevel = CPlayerData::m_ReincarnationCount;
  OwnRecord::m_MasteryLevel = CPlayerData::m_ReincarnationCount = level.value_or(0);
  if (!level) return;
  if (*level != localLevel) {
    PlayFabFriendGroup::RemovePlayerTagServerCall(Session::m_PlayerPlayFabID, MasteryLevelTag(localLevel));
    PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, MasteryLevelTag(*level));
  }
  GameInstance::m_MasteryLevelLocal = *level;
  CEventManager::QueueEvent(CEventPlayer_MasteryLevelGetSuccuess{});
}

void ApplyLeagueRank(std::optional<int> rank) {
  // A player with neither a rank nor the mode unlocked is not put on the board.
  if (!rank && !CPlayerData::m_HasUnlockedUGMode) return;
  if (rank) {
    UndergroundLeague::m_UGLeagueRank = *rank;
  } else {
    UndergroundLeague::AddUGLeagueElo(-1);  // Puts the player on the board.
  }
  UndergroundLeague::GetUGLeagueEloLeaderboardAroundPlayer(UndergroundLeague::kCurrentSeason);
}

void ApplyStanding(const TextMap& record) {
  ApplyTier(FindNumber(record, "ChampionshipTier"));
  ApplyMastery(FindNumber(record, "MasteryLevel"));
  const int place = FindNumber(record, "GlobalRankResult").value_or(0);
  // A place outside 1 to 3, or none, leaves m_GlobalRank as it was.
  if (place >= 1 && place <= kPodiumPlaces) OwnRecord::m_GlobalRank = place;

  ApplyLeagueRank(FindNumber(record, "UGLeagueRanking"));
  if (const std::string* results = FindText(record, "UGLeaguePastResult")) CPlayerData::m_UGLeaguePastResult = *results;
  if (const auto shots = FindNumber(record, "UGTitleShotUsed")) CPlayerData::m_UGTitleShotUsed = *shots;
  if (const auto index = FindNumber(record, "UGTitleRankIndex")) CPlayerData::m_TitleMatchRankingIndex = *index;
}

void FinishGetUserReadOnlyData() {
  // Lets the loading start once, however many records arrive. Account::ResetAllPlayerData lowers
  // the flag so that it can start again.
  if (std::exchange(OwnRecord::m_StartedLeaderboardLoading, true)) return;
  ChampionshipBracket::EvaluateLoadChampionshipLocalData();
  PlayFabLogin::Instance()->StartStep(QuickFight::DelayGetEloLeaderboardAroundPlayer());
  TitleMatches::GetTitleMatchWinLostReadOnlyData(Session::m_PlayerPlayFabID);
  TitleMatches::GetCurrentTitleMatchHolder();
}

void ApplyRecord(const UserDataResult& record) {
  ApplyStanding(record.Data);
  // While a clear is waiting or under way, the record may still list gifts that were just paid, so
  // its gifts are left for a later read. Its standing is applied all the same.
  if (clearsUnderWay == 0 && waitingClears.empty()) uncollected = record.Data;
  OwnRecord::CollectWaitingGifts();
  FinishGetUserReadOnlyData();
}

}  // namespace

void OwnRecord::GetUserReadOnlyData(const std::string& playfabID) {
  TextList keys{"ChampionshipTier", "MasteryLevel",     "GlobalRankResult", kGemGrantKey,
                kCommandKey,        "CustomMessage",    "UGLeagueRanking",  "UGLeaguePastResult",
                "UGTitleShotUsed",  "UGTitleRankIndex", kGemTotalKey,       kCommandNumberKey};
  SendRequest(protocol::GetUserReadOnlyData{playfabID, std::move(keys)}, ApplyRecord,
              [](const Error&) { PlayFabLogin::RetryLoginData(); });
}

void OwnRecord::CollectWaitingGifts() {
  // Out of step, the record stays in uncollected for a later call.
  if (!uncollected || !PlayFabSaveData::IsInStep()) return;
  // Taken out before paying, so a second call finds nothing to pay.
  const TextMap record = *std::exchange(uncollected, std::nullopt);
  CollectGems(record);
  if (const std::string* command = FindText(record, kCommandKey)) {
    CollectCommand(*command, FindMark(record, kCommandNumberKey));
  }
}

void OwnRecord::SaveWhenGiftsAreHeld() {
  // Not before all that the login brings is in: a save before the time away has been counted keeps the timers without
  // it, and the lock then holds back the next one.
  if (!Session::m_FinishedAllDataLoading) return;
  // A held gift still needs a written profile before its clear goes out. Saving here leads to
  // ClearHeldGifts, which empties the list.
  const bool isHeld = std::any_of(waitingClears.begin(), waitingClears.end(),
                                  [](const WaitingClear& waiting) { return CPlayerData::IsGrantHeld(waiting.ticket); });
  if (!isHeld) return;
  // Without a manager nothing is saved and the tickets stay, so a later call can try again.
  if (const Ref<CGameManager> manager = CGameManager::Instance()) manager->SaveGameData();
}

void OwnRecord::CheckNewsletterReward() {
  SendRequest(protocol::GetUserReadOnlyData{Session::m_PlayerPlayFabID, {kCommandKey}}, [](const UserDataResult& read) {
    const std::string* command = FindText(read.Data, kCommandKey);
    // Another command is left alone, for the login to collect.
    if (!command || *command != kNewsletterCommand) return;
    // A repeat pays nothing, as PayNewsletterReward looks at the claim first.
    RunOperatorCommand(*command);
    ClearOnServer("SetCustomCall", {{"customCall", ""}});
  });
}

// Sends the text as it is. Unlike ClearOnServer it does not raise clearsUnderWay, so it does not
// hold back the gifts of a record that arrives meanwhile.
void OwnRecord::SetCustomCall(const std::string& customString) {
  CallServerFunction("SetCustomCall", {{"playerID", Session::m_PlayerPlayFabID}, {"customCall", customString}});
}

}  // namespace clank
