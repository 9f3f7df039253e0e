#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/records/RobotExchange.h"
#include "core/framework/CSingleton.h"
#include "core/records/PlayerRecords.h"
#include "modes/opponents/OpponentRecords.h"

namespace clank {

enum class ETagTeamMembership { None, Creator, Joiner, PendingCreator, PendingJoiner };

/// The game's gateway to the server, and what it knows from there. So far it only signs in and looks after the account.
class PlayFabLogin final : public CSingleton<PlayFabLogin>, public RobotExchange, public OpponentRecords {
 public:
  /// Empty while signed out.
  static inline std::string m_PlayerPlayFabID;
  static bool PlayerLoginIsValid() { return !m_PlayerPlayFabID.empty(); }
  static inline bool m_HasLogin = false;
  static inline bool m_FinishedAllDataLoading = false;
  /// The last tier at which the main menu points the way.
  static inline int m_NewbieIndicatorLevelMax = 2;

  /// Signs in with this device's id.
  static void PF_Login(bool createAccount);

  // The championship

  /// The tier as the server knows it.
  static inline int m_ChampionshipTier = 1;
  static inline bool m_FinishChampWinCountLoading = false;
  /// The size of the bracket (7, 10 or 15), and the player's place in it from 0.
  static inline int m_ChampMaxPlayerCountPublic = 7;
  static inline int m_ChampPlayerRanking = 0;
  /// The prize of the ranking challenge under way.
  static inline int m_GlobalPointWinAmount = 0;
  /// An instant promotion is pending.
  static inline bool m_ChampionshipInstantWin = false;
  /// The bracket, and its members' robots.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_ChampionshipPlayerDataList;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampPlayfabDataList;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampMachineLoadedDataList;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampMachineLoadedNoSelfDataList;

  // The underground league and tag teams

  static inline int m_UGLeagueRank = 0;
  /// Where the player stood when the last season ended.
  static inline int m_LastUGLeagueLeaderboardRank = 0;
  static inline int m_LastUGLeagueLeaderboardPoints = 0;
  /// Wins and defences of each title.
  static inline std::vector<int> m_UGTitleMatchLocalWinAmountList;
  static inline std::vector<int> m_UGTitleMatchLocalDefAmountList;
  static inline ETagTeamMembership m_TagTeamMembership = ETagTeamMembership::None;

  // Requests. None of them does anything for a player who is signed out.

  static void TestConnectionValid() {}
  static void UpdateUserDisplayName(const std::string& name);
  static void Server_MarkDeletion(bool isCancel);
  static void GetGameStartTimestamp() {}
  static void SetGameStartTimestamp() {}
  static void SetServerTimestamp() {}
  static void SetCustomCall(const std::string& /*customString*/) {}
  static void UpdateIAPData(const std::string& /*data*/) {}
  static void UpdateOnlineDebugText(const std::string& /*debugText*/) {}
  static void UpdatePlayerRobotData(bool /*isMasteryUpdate*/) {}
  static void UpdatePlayerUGRobotData() {}
  static void ResetAllPlayerData() {}
  static void ResetAllUGPlayerData() {}
  static void AddUserReadOnlyChampionshipTier() {}
  static void ServerCreateDefaultChampionshipCache() {}
  static void SetChampionshipWinCountCache(int /*amount*/) {}
  static void SetChampionshipEloStatistics(bool /*forceSet*/) {}
  static void ServerChampionshipEloStatisticsUpdate() {}
  static void AddGlobalPointStatistics(int /*amount*/, bool /*ignoreManualModeBonus*/) {}
  static void ServerGlobalPointStatisticsUpdate() {}
  static void CheckNewsletterReward() {}
  static void EvaluateMaxChampionshipPlayerCount() {}
  static void GetChampionshipEloLeaderboardAroundPlayer() {}
  static void SetChampionshipFightOpponent(int /*index*/) {}
  static void AddChampionshipWinCountCache(const std::string& /*playfabID*/, int /*amount*/) {}
  static void UpdateChampionshipWinCountDisplayData() {}
  static void ChampionshipInstantWin() {}
  static void RandomizeQuickFightOpponent() {}
  static void LocalAddUGLeaguePoint(bool /*isWin*/) {}
  static void AddUGLeagueElo(int /*amount*/) {}
  static void UpdateTitleMatchReadyOnlyData(bool /*isPlayerWin*/, int /*titleID*/) {}

 private:
  void Start() override;
};

}  // namespace clank
