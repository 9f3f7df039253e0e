#pragma once

#include <string>

#include "backend/events/BackendEvents.h"
#include "core/parts/CustomMachineData.h"

namespace clank {

/// Fills the OpponentRecords with the robots that one other player has published. A base of PlayFabLogin.
struct RobotDownload {
  /// A ranking challenge: the player's strongest robot from a reincarnation, or else the strongest of today. Ends in
  /// CFabEvent_GetGlobalUserRobotDataSuccess, and does nothing while another is under way.
  static void GetGlobalSingleUserReadOnlyRobotData(const std::string& getPlayfabID);
  static inline bool m_IsGettingGlobalSingleUserData = false;

  /// A friend's base robots. Ends in CFabEvent_GetChampionshipLeagueUserRobotDataSuccess.
  static void GetChampionshipLeagueUserReadOnlyRobotData(const std::string& getPlayfabID,
                                                         EUGFighterDataType fighterDataType);

  /// Three underground robots, with random ones for those not published. `index` is the title; an opponent from the
  /// league's pool is found there by id when the robots arrive. Every request ends in
  /// CFabEvent_GetUGLeagueUserRobotDataSuccess, in the order sent.
  static void GetUGLeagueUserReadOnlyRobotData(const std::string& getPlayfabID, int index,
                                               EUGFighterDataType fighterDataType);
  /// Downloads a random player of the league's pool for a quick fight, and returns the place in the pool. An empty pool
  /// gives -1, and is loaded again.
  static int GetUGPlayerRobotData();
  /// A random underground robot to suit the player's winning streak.
  static CustomMachineData CreateMachineData();
  static inline bool m_IsGettingUGLeagueSingleUserData = false;

  /// Forgets the last partner's robots and fetches this one's. Success raises CFabEvent_FinishUpdateTagRobotData.
  static void UpdateTagTeamPartnerRobotData(const std::string& getPlayfabID);
  static inline std::string m_TagPartnerID;
  /// The robot that the partner has chosen, from 0.
  static inline int m_TagPartnerMachineIndex = 0;
  static inline bool m_FinishUpdateTagRobotData = false;
};

}  // namespace clank
