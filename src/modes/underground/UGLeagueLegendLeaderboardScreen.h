#pragma once

#include <memory>
#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/framework/Behaviour.h"
#include "core/records/PlayerRecords.h"

namespace clank {

class ChampionshipRanking_UI;

/// The legend rank's board: the players around the player, fetched again at most once a minute.
class UGLeagueLegendLeaderboardScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  void RefreshData();

  // Set by the level.
  std::vector<Ref<ChampionshipRanking_UI>> m_RankUIList;

 private:
  void Awake() override;
  void Start() override;
  void OnLegendLeaderboard(const CFabEvent_GetUGLeagueLegendLeaderboardSuccess& event);
  void DisplayScoreTable();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_LoadingScreen;
  Ref<GameObject> m_ErrorScreen;
  std::vector<std::shared_ptr<ChampionshipPlayerData>> m_LegendRankPlayerDataList;
  /// Negative until the first refresh.
  float m_LastOpenTime = -1;
  float m_CurrentOpenTime = 0;
};

}  // namespace clank
