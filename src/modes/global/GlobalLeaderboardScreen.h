#pragma once

#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/ECrateType.h"
#include "engine/scene/TimedStep.h"

namespace clank {

class ChampionshipRanking_UI;
class Label;

/// The first of the rows around the player, from 0, for a player at `playerIndex` of the sorted board.
int GlobalWindowStart(int playerIndex);

/// The global ladder of the season: the best three, the rows around the player, the season's clock, the prize of a
/// season that has ended, and ranking challenges against the players on it.
class GlobalLeaderboardScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  /// Collects the prize of the last season.
  void CloseGlobalStarRewardScreen();

  // Set by the level.
  std::vector<Ref<ChampionshipRanking_UI>> m_RankUITop3List;
  std::vector<Ref<ChampionshipRanking_UI>> m_RankUIList;

  // The prizes of the last season's places, and of the rest of its top 99.
  int m_Rank1PrizeCoin = 1000000, m_Rank2PrizeCoin = 500000, m_Rank3PrizeCoin = 250000, m_RankTop100PrizeCoin = 50000;
  int m_Rank1PrizeGem = 1200, m_Rank2PrizeGem = 600, m_Rank3PrizeGem = 300, m_RankTop100PrizeGem = 50;
  ECrateType m_Rank1PrizeCrate = ECrateType::MegaJumbo, m_Rank2PrizeCrate = ECrateType::NormalJumbo,
             m_Rank3PrizeCrate = ECrateType::Super, m_RankTop100PrizeCrate = ECrateType::Super;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void OnLeaderboardSuccess(const CFabEvent_GetGlobalPointLeaderboardSuccess& event);
  void OnOpenRewardScreen(const CFabEvent_OpenGlobalStarRewardScreen& event);
  void OnStartGlobalSingleFight(const CEventPlayer_OnStartGlobalSingleFight& event);
  void OnGlobalUserRobotData(const CFabEvent_GetGlobalUserRobotDataSuccess& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);

  void RefreshData();
  bool IsDueForRefresh() const;
  void DisplayScoreTable();
  void EvaluateSeasonClock();
  void CloseErrorScreen();
  TimedStep StartFight();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_LoadingScreen;
  Ref<GameObject> m_FightLoadingScreen;
  Ref<GameObject> m_ErrorScreen;
  Ref<GameObject> m_RewardScreen;
  Ref<Label> m_SeasonTimeText;
  int m_GlobalRankResult = -1;
  bool m_Top3Loaded = false;
  bool m_CurrentLoaded = false;
  float m_LastOpenTime = 0;
  bool m_HasReachedTime = false;
  bool m_IsScreenOpen = false;
};

}  // namespace clank
