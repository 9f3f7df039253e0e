#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerRecords.h"
#include "engine/scene/TimedStep.h"

namespace clank {

/// The players whom the player meets in this round of the championship: neighbours on the rating board, and computer
/// rivals in the places left over. A base of PlayFabLogin.
struct ChampionshipBracket {
  // These two are the lists that the profile saves, so the bracket outlasts the run.

  /// The members, most wins first once their counts are in.
  static std::vector<std::shared_ptr<ChampionshipPlayerData>>& m_ChampionshipPlayerDataList;
  /// Their robots, in the order of the board.
  static std::vector<std::shared_ptr<PlayerCustomPlayfabData>>& m_ChampPlayfabDataList;

  /// The other members whose robots are ready, in the order in which they became so.
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampMachineLoadedNoSelfDataList;
  /// The player's row as of the last load from the board.
  static inline auto m_ChampionshipSelfPlayerData = std::make_shared<ChampionshipPlayerData>();
  /// The size of the bracket (7, 10 or 15), and the player's place in it from 0.
  static inline int m_ChampMaxPlayerCount = 7;
  static inline int m_ChampMaxPlayerCountPublic = 7;
  static inline int m_ChampPlayerRanking = 0;
  static constexpr int m_ChampEloMaxDeltaToCutOff = 5000;
  /// Every member's wins are in.
  static inline bool m_FinishChampWinCountLoading = false;
  /// The end of the round has been passed on.
  static inline bool m_HasChampionshipReset = false;

  /// Sets the size from the server's tier.
  static void EvaluateMaxChampionshipPlayerCount();
  /// Goes on with the saved bracket if it is whole and has seen some play, and otherwise loads a new one.
  static void EvaluateLoadChampionshipLocalData();
  /// Loads a new bracket. Answers that are still due for the old one are dropped.
  static void GetChampionshipEloLeaderboardAroundPlayer();
  /// Reads the real members' wins and robots again, and sorts.
  static void UpdateChampionshipWinCountDisplayData();
  static TimedStep DelayUpdateChampionshipWinCountDisplayData();
  /// Announces the end of the round, once a run, to a player who has finished the tutorial.
  static void ChampionshipReachNextRoundCheck();

  /// A computer rival's robot.
  static CustomMachineData CreateChampionshipMachineData();

 private:
  static void GetChampionshipWinCountCache(const std::string& getPlayfabID);
  static void GetChampionshipUserReadOnlyRobotData(const std::string& getPlayfabID, int playerListIndex);
  /// Counts one member's wins as known, and sorts when that was the last.
  static void EvaluateChampionshipSortRank();

  static inline int m_ChampLoadNumber = 0;
  static inline int m_ChampDataLoadedCount = 0;
};

}  // namespace clank
