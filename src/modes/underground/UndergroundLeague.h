#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerRecords.h"
#include "engine/scene/TimedStep.h"
#include "protocol/wire/Fields.h"

namespace clank {

/// The gateway's side of the underground league: the local copy of the player's points and rank,
/// the seasons, the pool of opponents and the legend board. The server keeps the points for real, on the seasonal board
/// "UpdateChampLeaderboard3". Nothing here is sent for a player who is signed out. A base of PlayFabLogin.
struct UndergroundLeague {
  // The points and the rank

  /// The player's points, as last fetched or changed by a fight here.
  static inline int m_UGLeaguePoints = 0;
  /// 1 to 51, where 51 is the legend rank; -1 until known.
  static inline int m_UGLeagueRank = -1;
  /// The points as the last fetch of the running season found them.
  static inline int m_UGLeaguePointsPublic = 0;
  /// The player's place on the board, from 1.
  static inline int m_UGLeagueLeaderboardPosition = -2;

  /// The rank of the points held, capped at the legend rank. Also stores it in m_UGLeagueRank.
  static int GetLeagueRanking();
  /// The points one star is worth on this rank.
  static int GetUGLeaguePointAdd(int leagueRanking);
  /// The stars of a full rank, for the rank `rankModifier` away from the player's.
  static int GetUGMaxStarAmount(int rankModifier);
  /// The stars held, counted from the floor of the rank `rankModifier` away from the player's.
  static int GetUGCurrentStarAmount(int rankModifier);
  /// A loss on this rank takes nothing.
  static bool HasUGRankProtection(int rank);
  /// Whether a loss at zero stars can take the player down from this rank.
  static bool CanReduceUGLeaguePoint(int rank);
  /// One fight applied to the local points: 1 after a promotion, -1 after a demotion, 0 otherwise. A demotion chooses a
  /// new opponent.
  static int LocalAddUGLeaguePoint(bool isWin);

  // What the server is told

  /// +1 for a win, -1 for a loss. The server applies the same rules to its points.
  static void AddUGLeagueElo(int amount);
  /// Back to the start of a new league: locally at once, and on the server, after which the board is fetched again.
  static void ResetUGLeagueElo();
  /// Adds the season that has ended to m_UGLeaguePastResult, and sends the whole of it.
  static void UpdateUGLeaguePastResult(int lastRanking, int lastLeaderboardPosition);

  // Seasons

  /// The version of the board that is the running season.
  static constexpr int kCurrentSeason = -1;
  /// Fetches the board around the player: the running season, or with an earlier version the player's own row of
  /// that season. One fetch at a time.
  static void GetUGLeagueEloLeaderboardAroundPlayer(int customVersion);
  static inline int m_CurrentUGLeagueLeaderboardVersion = 0;
  /// Seasons ended since the player last took part in one.
  static inline int m_UGLeaderboardDeltaVersion = 0;
  static inline protocol::UtcTime m_NextUGLeagueResetTime = 0;
  /// A fetch of the running season has come in.
  static inline bool m_FinishLoadedUGLeagueData = false;
  static inline bool m_IsLoadingUGLeagueData = false;
  /// Where the player stood when the last season ended: the place from 1 and the points, -1 without an entry.
  static inline int m_LastUGLeagueLeaderboardRank = -1;
  static inline int m_LastUGLeagueLeaderboardPoints = -1;

  // Opponents

  /// The other players of the fetches so far, and how many times the fetch has been widened since one was downloaded.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_UGLeaguePlayerDataList;
  /// The pool as last published, for the screens.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_UGLeaguePlayerDataListPublic;
  static inline int m_GetUGLeaderboardAttemptCount = 0;
  /// The places in the pool of the downloaded league and quick-fight opponents; -1 for none.
  static inline int m_UGLeaguePlayerFightIndex = -1;
  static inline int m_UGQuickFightPlayerFightIndex = -1;
  /// The next league opponent as the league screen shows it; null while none is chosen.
  static inline std::shared_ptr<ChampionshipPlayerData> m_UGLeagueFightPlayerChampionshipData;

  /// Drops the opponent just fought, and downloads a random one from the pool unless one is chosen already. A choice
  /// whose download failed or had no robot to fight is forgotten at once, so this chooses again. An empty pool is
  /// fetched again, wider each time unless `ignoreAddAttemptCount`.
  static void GetRandomUGLeaguePlayerRobotData(bool ignoreAddAttemptCount);
  /// Out of range does nothing.
  static void RemoveUGDataFromList(int index);
  /// Drops the quick fight's opponent from the pool, unless it is the league's, and refills a pool nearly empty.
  static void UGQuickFight_RemoveUGDataFromList();

  // The legend board

  /// The ten rows around the player. Ends in CFabEvent_GetUGLeagueLegendLeaderboardSuccess.
  static void GetUGLeagueLegendLeaderboardAroundPlayer();
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_UGLeagueLegendPlayerDataList;
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_UGLeagueLegendPlayerDataListPublic;

 private:
  /// Waits a second after a reset, for the server's board to have it.
  static TimedStep DelayGetEloLeaderboard();
  /// Waits before fetching a pool that came back empty, so that a board without other players is not asked for again
  /// and again at once.
  static TimedStep DelayRefillEmptyPool();
};

}  // namespace clank
