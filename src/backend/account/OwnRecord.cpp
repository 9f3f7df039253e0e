#include "backend/account/OwnRecord.h"

#include <algorithm>

#include "backend/account/OperatorCommands.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "core/profile/MasteryTags.h"
#include "modes/championship/Championship.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/quickfight/QuickFight.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/api/PlayerData.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

using namespace protocol;

constexpr int kHighestTier = 25;
constexpr int kPodiumPlaces = 3;
constexpr const char* kGemGrantKey = "CustomGemAdd";
constexpr const char* kCommandKey = "CustomCall";

/// The last record read, until its gifts are collected.
std::optional<TextMap> uncollected;
/// Answers keep their order, so a record that arrives meanwhile was read before its gifts were cleared.
int clearsUnderWay = 0;

void ClearOnServer(const char* function, const char* argument, const char* emptyValue) {
  ++clearsUnderWay;
  const auto onAnswer = [](const auto&) { --clearsUnderWay; };
  CallServerFunction(function, {{"playerID", Session::m_PlayerPlayFabID}, {argument, emptyValue}}, onAnswer, onAnswer);
}

void ResetCustomGemAdd() {
  ClearOnServer("SetCustomGemAdd", "customGemAdd", "0");
}

void ClearCommand() {
  ClearOnServer("SetCustomCall", "customCall", "");
}

void ApplyTier(std::optional<int> tier) {
  if (!tier) return Championship::SetUserReadOnlyChampionshipTier(Session::m_PlayerPlayFabID, 1);
  Championship::m_ChampionshipTier = *tier;
  ChampionshipBracket::EvaluateMaxChampionshipPlayerCount();
  if (*tier == CPlayerData::m_PlayerRank) return;
  CPlayerData::m_PlayerRank = std::clamp(*tier, 1, kHighestTier);
  CEventManager::QueueEvent(CEventPlayer_TierMoreThanServer{});
  ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
}

void ApplyMastery(std::optional<int> level) {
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
  if (place >= 1 && place <= kPodiumPlaces) OwnRecord::m_GlobalRank = place;

  ApplyLeagueRank(FindNumber(record, "UGLeagueRanking"));
  if (const std::string* results = FindText(record, "UGLeaguePastResult")) CPlayerData::m_UGLeaguePastResult = *results;
  if (const auto shots = FindNumber(record, "UGTitleShotUsed")) CPlayerData::m_UGTitleShotUsed = *shots;
  if (const auto index = FindNumber(record, "UGTitleRankIndex")) CPlayerData::m_TitleMatchRankingIndex = *index;
}

void FinishGetUserReadOnlyData() {
  if (std::exchange(OwnRecord::m_StartedLeaderboardLoading, true)) return;
  ChampionshipBracket::EvaluateLoadChampionshipLocalData();
  PlayFabLogin::Instance()->StartStep(QuickFight::DelayGetEloLeaderboardAroundPlayer());
  UndergroundLeague::GetTitleMatchWinLostReadOnlyData(Session::m_PlayerPlayFabID);
  UndergroundLeague::GetCurrentTitleMatchHolder();
}

void ApplyRecord(const UserDataResult& record) {
  ApplyStanding(record.Data);
  if (clearsUnderWay == 0) uncollected = record.Data;
  OwnRecord::CollectWaitingGifts();
  FinishGetUserReadOnlyData();
}

}  // namespace

void OwnRecord::GetUserReadOnlyData(const std::string& playfabID) {
  TextList keys{"ChampionshipTier", "MasteryLevel",    "GlobalRankResult",   kGemGrantKey,      kCommandKey,
                "CustomMessage",    "UGLeagueRanking", "UGLeaguePastResult", "UGTitleShotUsed", "UGTitleRankIndex"};
  SendRequest(protocol::GetUserReadOnlyData{playfabID, std::move(keys)}, ApplyRecord,
              [](const Error&) { PlayFabLogin::RetryLoginData(); });
}

void OwnRecord::CollectWaitingGifts() {
  if (!uncollected || !PlayFabSaveData::IsInStep()) return;
  const TextMap record = *std::exchange(uncollected, std::nullopt);

  if (const int gems = FindNumber(record, kGemGrantKey).value_or(0); gems > 0) {
    PayGems(gems, false);
    ResetCustomGemAdd();
  }
  const std::string* command = FindText(record, kCommandKey);
  if (!command) return;
  const bool isKept = RunOperatorCommand(*command) == ECommandFate::Kept;
  // Coming back is how a player withdraws a deletion.
  if (CPlayerData::m_IsDeletingAccount) Account::Server_MarkDeletion(true);
  if (!isKept) ClearCommand();
}

void OwnRecord::CheckNewsletterReward() {
  SendRequest(protocol::GetUserReadOnlyData{Session::m_PlayerPlayFabID, {kCommandKey}}, [](const UserDataResult& read) {
    const std::string* command = FindText(read.Data, kCommandKey);
    if (!command || *command != kNewsletterCommand) return;
    RunOperatorCommand(*command);
    ClearCommand();
  });
}

void OwnRecord::SetCustomCall(const std::string& customString) {
  CallServerFunction("SetCustomCall", {{"playerID", Session::m_PlayerPlayFabID}, {"customCall", customString}});
}

}  // namespace clank
