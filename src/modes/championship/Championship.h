#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/gateway/Session.h"
#include "core/records/PlayerRecords.h"

namespace clank {

/// The gateway's side of the championship. No bracket is drawn yet, so none is waited for.
struct Championship {
  /// The tier as the server knows it.
  static inline int m_ChampionshipTier = 1;
  static inline bool m_FinishChampWinCountLoading = false;
  /// The size of the bracket (7, 10 or 15), and the player's place in it from 0.
  static inline int m_ChampMaxPlayerCountPublic = 7;
  static inline int m_ChampPlayerRanking = 0;
  /// An instant promotion is pending.
  static inline bool m_ChampionshipInstantWin = false;
  /// The bracket, and its members' robots.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_ChampionshipPlayerDataList;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampPlayfabDataList;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampMachineLoadedDataList;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampMachineLoadedNoSelfDataList;

  static void EvaluateLoadChampionshipLocalData() { Session::m_FinishLoadedChampData = true; }
  static void DelayGetEloLeaderboardAroundPlayer() {}
  static void ChampionshipReachNextRoundCheck() {}
  static void SetUserReadOnlyChampionshipTier(const std::string& /*playfabID*/, int /*setAmount*/) {}
  static void AddUserReadOnlyChampionshipTier() {}
  static void AddUserReadOnlyMasteryLevel() {}
  static void ServerCreateDefaultChampionshipCache() {}
  static void SetChampionshipWinCountCache(int /*amount*/) {}
  static void AddChampionshipEloStatistics(int /*amount*/) {}
  static void SetChampionshipEloStatistics(bool /*forceSet*/) {}
  static void ServerChampionshipEloStatisticsUpdate() {}
  static void EvaluateMaxChampionshipPlayerCount() {}
  static void GetChampionshipEloLeaderboardAroundPlayer() {}
  static void SetChampionshipFightOpponent(int /*index*/) {}
  static void AddChampionshipWinCountCache(const std::string& /*playfabID*/, int /*amount*/) {}
  static void UpdateChampionshipWinCountDisplayData() {}
  static void ChampionshipInstantWin() {}
  static void AnnounceInstantWin() {}
  static void RandomizeQuickFightOpponent() {}
};

}  // namespace clank
