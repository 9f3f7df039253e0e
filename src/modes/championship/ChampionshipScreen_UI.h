#pragma once

#include <optional>
#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"
#include "frontend/input/DragStrip.h"
#include "modes/championship/ChampionshipRules.h"

namespace clank {

class Button;
class ChampionshipRanking_UI;
class Label;
class MainMenuScreen;
class StarUI;
class TierMapScreen_UI;
class UiElement;

/// The championship of the main league: this round's bracket, its clock, the prizes, and the way to the next series.
/// When a round is over it pays the player's place, the next time it opens.
class ChampionshipScreen_UI final : public Behaviour {
 public:
  void OpenScreen(bool scrollToPlayerRank);
  void CloseScreen();
  /// The fight button: the first fight of a series.
  void OpenLevelName();
  void ChampionshipEndNextButton();
  /// Pays the place of the round that has ended, once, and starts the next round.
  void CollectPrizes();
  void OpenTierMapButton();
  void CloseTierMapButton();
  void OnPressReincarnationScreenButton();
  void OnPressCloseReincarnationScreenButton();
  void OnPressConfirmReincarnationButton();
  void DisplayChampionshipDataUI();

  // Set by the level.
  Ref<MainMenuScreen> m_MainMenu;
  Ref<TierMapScreen_UI> m_TierMapGrp;
  /// The rows, one for each place.
  std::vector<Ref<ChampionshipRanking_UI>> m_RankUIList;
  /// The menu's robot, which stands higher while a round's result shows.
  Ref<GameObject> m_RobotGrp;
  /// How far the list can be pulled down past its first row.
  float& m_MinPosY = m_List.m_Lowest;
  int m_CurrentScreenIndex = 4;

  /// The player's place from 1, as the list shows it.
  int PlayerRanking() const { return m_PlayerRanking; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Init(const CEventPlayer_GameDataFinishLoaded& event);
  void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void OnTimeReachedNextRound(const CEventPlayer_ChampionshipTimeReachedNextRound& event);
  void OnInstantWin(const CEventPlayer_ChampionshipInstantWin& event);
  void OnTutorialFinished(const CEventPlayer_TutorialFinished& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);
  void OnGetPlayerTags(const CFabEvent_GetPlayerTagsSuccess& event);
  void OnFinishedGetCrateItem(const CEventPlayer_FinishedGetCrateItem& event);
  void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);

  void EvaluateInstantWin();
  void ChampionshipInstantPromo();
  void EvaluatePrizeUI();
  void EvaluateTimer();
  void OpenCollectPrizeScreen();
  void ResetChampionshipData();
  void OnBeginDrag();
  void OnDrag();
  void PlaceList();
  /// The lowest the list can go and still fill the view: the bracket's range, or less where fewer rows show.
  float ListEnd() const;
  void RaiseRobot(float height);
  TimedStep ScrollToPlayerRank();
  TimedStep LoadNextRound();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_ChampionshipMainScreen;
  Ref<GameObject> m_SliderGrp;
  Ref<UiElement> m_Rows;
  Ref<Button> m_FightButton;
  Ref<Label> m_TimerText;
  Ref<Label> m_ButtonTimerText;
  Ref<GameObject> m_TimerReachedImage;
  Ref<GameObject> m_BeginnerAnimatedArrow;
  Ref<GameObject> m_ReincarnationButton;
  Ref<GameObject> m_ReincarnationScreen;
  Ref<Label> m_MasteryNextLevelText;
  Ref<GameObject> m_SliderNextTierGroup;
  Ref<GameObject> m_SliderMasteryTierGroup;
  Ref<StarUI> m_TierDisplayStarUI;
  Ref<StarUI> m_NextTierDisplayStarUI;
  Ref<Label> m_TierNumberText;
  Ref<Label> m_NextTierNumberText;
  Ref<GameObject> m_TierUpScreen;

  int m_PrizeTier = 1;
  /// Where the robot stands when it is not raised.
  std::optional<float> m_RobotRestY;
  float m_PosX = 0;
  /// How far the list is scrolled past its first row. The bracket's size sets how far a drag can take it.
  DragStrip m_List{.m_Lowest = -2850, .m_Highest = 750};
  int m_MaxPlayerCount = 15;

  bool m_IsScreenOpen = false;
  bool m_FinishLoading = false;
  bool m_HasReachedTime = false;
  bool m_ChampionshipTimerReached = false;
  bool m_HasEvaluateTimerReach = false;
  bool m_InstantWin = false;
  bool m_TutorialInstantPromo = false;
  bool m_HasRankedUp = false;
  bool m_IsShowingReward = false;
  int m_PlayerRanking = 1;
  int m_EndChampionshipRank = 0;
};

}  // namespace clank
