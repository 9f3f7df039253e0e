#pragma once

#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/ECrateType.h"
#include "engine/scene/TimedStep.h"

namespace clank {

class ChampionshipRanking_UI;
class Label;
class PastResultScreen;
class UGRankingUI;
class UGRewardGroup;
class UGTitleMatchScreen;

/// The price in gold of a new league opponent on a rank, and the same in gems.
int UGSkipGoldPrice(int leagueRank);
int UGSkipGemPrice(int goldPrice);

/// The underground's league screen, over the underground menu: the player's rank, the next opponent and the way to
/// fight them, the season's clock and its rewards. Before the underground is open it offers the way in, and when a
/// season has ended it pays what the player earned and starts the next.
class UGLeagueScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  void GoToFight();
  void OpenCurrentRewardScreenGroup();
  void CloseCurrentRewardScreenGroup();
  void OpenSkipOpponentScreen();
  void CloseSkipOpponentScreen();
  void OpenSkipOpponentWithGemScreen();
  void CloseSkipOpponentWithGemScreen();
  void OnPressSkipOpponent(bool useGem);
  void CollectReward();
  void GoUnlockUGModeScreen(int index);
  /// The way in: unlocks the underground and opens its start crate.
  void CloseUnlockUGModeScreen();
  void CloseNewRoundScreen();

  /// Runs the checks, and offers the way in when they pass.
  void CheckHasUnlockedUGMode();
  /// Whether a crate of the season's reward is being or has just been opened.
  bool EvaluateCrateReward();
  void EvaluateTimeLeft();

  // Set by the level.
  Ref<UGRankingUI> m_UGRankingUIGroup;
  Ref<UGRankingUI> m_UGLastRankingUIGroup;
  Ref<UGRankingUI> m_UGNextRankingUIGroup;
  Ref<UGRankingUI> m_CurrentRewardRank;
  Ref<UGRankingUI> m_NextRewardRank;
  Ref<UGRewardGroup> m_ResultRewardGrp;
  Ref<UGRewardGroup> m_CurrentRewardGrp;
  Ref<UGRewardGroup> m_NextRewardGrp;
  Ref<ChampionshipRanking_UI> m_NextOpponentUI;
  Ref<PastResultScreen> m_PastResultScreen;
  /// Hosted here: it runs its clock with this screen's frames, and hears from it when the server's data are in.
  Ref<UGTitleMatchScreen> m_TitleMatchScreen;
  /// The pages of the way in; each has one button, the last of which opens the underground.
  std::vector<Ref<GameObject>> m_UnlockUGModeScreenList;
  std::vector<Ref<GameObject>> m_UnlockUGModeButtonList;
  float m_RefreshOpponentTime = 300;
  /// The season's clock on the menu's way in.
  Ref<Label> m_ButtonTimerText;

  int m_CoinNeededToSkipPlayer = 10000;
  int m_GemNeededToSkipPlayer = 10;
  /// The season's reward on the reward screen. Collecting it moves it into the profile's owed crates.
  int m_PrizeCoin = 0;
  int m_PrizeGem = 0;
  std::vector<ECrateType> m_CrateRewardList;
  bool m_HasReachedTime = false;
  float m_RefreshOpponentTimer = 0;
  int m_LastRoundPoints = -1;
  int m_LastRoundRanking = -1;
  int m_LastRoundLeagueRanking = 1;
  bool m_IsShowingReward = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);
  void OnUGLeagueUserRobotData(const CFabEvent_GetUGLeagueUserRobotDataSuccess& event);
  void OnOpenNewRoundScreen(const CEventUI_OpenUGLeagueNewRoundScreen& event);
  void OnFinishedGetCrateItem(const CEventPlayer_FinishedGetCrateItem& event);
  void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);

  void CalculateLeagueStarAndRank();
  void UpdateNextPlayerName();
  void GetRandomPlayer();
  void OpenUnlockPrompt();
  TimedStep RevealUnlockPrompt();
  void ShowNewRoundScreen();
  void StartNewUGLeagueRound();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_UnlockUGModeScreenGroup;
  Ref<GameObject> m_UnlockUGModeScreenChildGroup;
  Ref<GameObject> m_RewardScreen;
  Ref<GameObject> m_NewRoundScreenGroup;
  Ref<GameObject> m_CurrentRewardScreenGroup;
  Ref<GameObject> m_LegendLeaderboardButton;
  Ref<GameObject> m_SkipPlayerScreenGroup;
  Ref<GameObject> m_SkipPlayerNoEnoughCoinScreenGroup;
  Ref<Label> m_CoinNeededToSkipPlayerText;
  Ref<Label> m_CoinNeededToSkipPlayerText2;
  Ref<Label> m_GemNeededToSkipPlayerText;
  Ref<Label> m_LastRoundPositionText;
  Ref<GameObject> m_LoadingScreen;
  Ref<GameObject> m_ErrorScreen;
  Ref<Label> m_TimerText;
};

}  // namespace clank
