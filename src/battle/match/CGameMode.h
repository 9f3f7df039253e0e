#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/app/LevelName.h"
#include "core/framework/CSingleton.h"

namespace clank {

class Button;
class CameraMovement;
class ChampionshipWinScreenUI;
class ChampionshipWinStreakScreenUI;
class HPBar;
class Label;
class MainMenuScreen;
class RobotCharacter;
class RobotRigSetup;
class SwitchRobotGroup;
class TimeUpSawBlade;
class UGEndScreenUI;
class UGRankingUI;
class VerdictBanner;
class WinScreenUI;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_SawbladeActivated;

using RobotList = std::vector<Ref<RobotCharacter>>;

/// The controller of the main menu and of every fight; each level has its own. What it does follows the row of the
/// fight type (core/fights/FightTypes.h).
/// Each group of operations below has a source file of its own.
class CGameMode final : public CSingleton<CGameMode> {
 public:
  static constexpr int kSlotCount = 3;

  // Set-up and start

  static void AddToRobotList(RobotCharacter& robot, bool isPlayer);
  /// Makes the robot the current one of its side.
  static void SetPlayerRobot(RobotCharacter& robot);
  void TapScreenStartGame();
  void ResetGameMode();

  // Switching robots. Slots count from 0.

  /// A side's deployed robot, which the fight buttons go to.
  RobotCharacter& SelectedPlayerRobot() const { return *m_PlayerRobotList.at(m_CurrentSelectedPlayerRobotIndex); }
  RobotCharacter& SelectedEnemyRobot() const { return *m_EnemyRobotList.at(m_CurrentSelectedEnemyRobotIndex); }
  void OnPressBoostLeftButton() const;
  void OnPressBoostRightButton() const;
  void OnPressBoostUpButton() const;
  void OnPressSwitchChipButton() const;
  void OnPressAttackButton() const;
  /// The presses of an online opponent.
  void ClientOnPressBoostLeftButton() const;
  void ClientOnPressBoostRightButton() const;
  void ClientOnPressBoostUpButton() const;

  /// Deploy that slot, if the state of the fight allows it. An index that is no slot is ignored.
  void OnPressSwitchPlayerRobotButton(int index);
  void OnPressSwitchEnemyRobotButton(int index);
  /// Deploy it whatever the state. In a tag team the calls fill the main place and the partner's in turn.
  void SwitchPlayerRobot(int index, const Vec3& rigStartPosOffset);
  void SwitchEnemyRobot(int index, const Vec3& rigStartPosOffset);
  /// Only the underground's tag team, in which each side fields two of its own robots.
  static bool IsTagTeamMode();

  // Destroyed robots and the winner

  /// Each robot reports its destruction here, once.
  static void AddToRobotDestroyedList(RobotCharacter& robot);
  /// The host's verdict on an online fight, on both devices.
  static void NetworkHostWin();
  static void NetworkClientWin();
  /// Hand over that result without asking the fighters.
  void PlayerWin() { HandOver(true); }
  void PlayerLose() { HandOver(false); }
  /// The side's first slot with a robot that can fight, or -1.
  static int GetAvailablePlayerRobotIndex();
  static int GetAvailableEnemyRobotIndex();

  // Results, and ways out of the level. Only the first way out that is taken counts.

  void ShowWinMatchScreen();
  void ShowEndMatchScreen();
  static void WinBossRaid();
  void BackToMainMenu();
  void ResetLevel();
  void RestartQuickFightLevel();
  void RestartUGFightClubLevel();
  void RestartNetworkLevel();
  void NetworkBackToMainMenu();

  // The offer of a power-up for watching an ad. No fight makes it; one that does must show it in place of the result.

  TimedStep DelayShowInterstitalRwardScreen();
  static void OnPressWatchInterstitialReward();
  /// Both go on to the result.
  void FinishWatchRewardedInterstitialAd();
  void OnPressCloseInterstitialRewardScreen();

  // The underground league: a fight won or lost, here and on the server.

  static void AddUGPoint();
  static void ReduceUGPoint();

  // The championship series

  /// Books one match, and goes on to the next or ends the series.
  void ChampionshipMatchEnd(bool skipChampionship);
  static int GetChampionshipWinStreakBonus();
  void OnPressChampionshipEndButton();
  void OnPressChampionshipSkipButton();
  void OnPressChampionshipEndWinStreakScreenCloseButton();

  // The main menu

  /// Shows the menu, robot and hangar of the current game mode, and hides the other's.
  void CheckGameModeType();
  /// Reports every achievement that the fight counters have reached.
  static void CheckAchievement();
  void SetBaseGameMode();
  /// Does nothing until the underground is open.
  void SetUGGameMode();
  /// Shows the league rank and stars on the underground menu's rank widget, where the scene has one.
  static void UpdateUGRankingUI();
  static void PlayChangeGameModeButtonSFX();
  /// Only the base mode's robot.
  static void SetMainMenuDisplayRobotVisibility(bool isVisible);
  /// Has the parts that are waiting for it announced.
  static void CheckUnlockedPartUIPopup();
  void EnableTitleMatchButtonNotification(bool enable) const;

  // The running fight

  /// All that take part and are alive, those of each side, and the dead in the order of their deaths.
  static inline RobotList m_ActiveRobots;
  static inline RobotList m_ActiveRobotsPlayer;
  static inline RobotList m_ActiveRobotsEnemy;
  static inline RobotList m_DestroyedRobots;
  /// Each side's robot that was last built or deployed, and its moving object.
  static inline Ref<RobotCharacter> m_CurrentPlayerRobot;
  static inline Ref<RobotCharacter> m_CurrentEnemyRobot;
  static inline Ref<GameObject> m_PlayerTransform;
  static inline Ref<GameObject> m_EnemyTransform;
  static inline bool m_FinishLoading = false;
  /// From the start tap until the fight is reset.
  static inline bool m_MatchStarted = false;
  static inline bool m_IsMatchOver = false;
  static inline bool m_IsSkipChampionship = false;
  static inline bool m_IsChallengingRealPlayer = false;
  static inline std::string m_RealPlayerPlayfabID;

  bool m_IsWinMatch = false;
  /// Seconds from the start tap to the end.
  float m_MatchTimer = 0;
  int m_CurrentSelectedPlayerRobotIndex = 0;
  int m_CurrentSelectedEnemyRobotIndex = 0;
  int m_CurrentSelectedTagPlayerRobotIndex = 0;
  int m_CurrentSelectedTagEnemyRobotIndex = 0;

  // Set by the level

  /// When not 0, it replaces the fight type.
  int m_DebugGameMode = 0;
  bool m_IsMainMenuScreen = false;

  /// What the main menu shows for one game mode.
  struct MenuSet {
    Ref<GameObject> menuGroup, inventoryGroup, background;
    Ref<MainMenuScreen> menu;
    Ref<RobotRigSetup> robot;
  };
  MenuSet m_BaseMenu, m_UGMenu;
  Ref<GameObject> m_UGButton, m_TitleMatchButtonNotification;
  /// The underground menu's way into the boss raid, shown while the underground is unlocked.
  Ref<GameObject> m_BossRaidButton;
  /// The underground menu's rank widget.
  Ref<UGRankingUI> m_MainMenuUGRankingUIGroup;

  /// By slot. An online guest uses the second pair instead.
  RobotList m_PlayerRobotList, m_EnemyRobotList;
  RobotList m_PlayerRobotListClient, m_EnemyRobotListClient;
  /// The partners in the base career's tag team.
  Ref<RobotCharacter> m_TagTeamRobotPlayer, m_TagTeamRobotEnemy;
  Ref<RobotCharacter> m_FinalBossRobot;
  Ref<GameObject> m_NormalBossRobot;

  Ref<CameraMovement> m_Camera;
  Ref<TimeUpSawBlade> m_SawBladeLeft, m_SawBladeRight;
  Ref<GameObject> m_WallL, m_WallR;
  Ref<Collider> m_WallCollisionL, m_WallCollisionR;

  Ref<GameObject> m_NormalStatUI, m_TagTeamStatUI;
  Ref<HPBar> m_PlayerHPBar, m_TagTeamPlayerHPBar, m_TagTeamEnemyHPBar;
  Ref<HPBar> m_PlayerBoosterBar, m_TagTeamPlayerBoosterBar, m_TagTeamEnemyBoosterBar;
  Ref<GameObject> m_TapRaycastWholeScreen, m_TapToStartScreen;
  Ref<GameObject> m_SwitchRobotBtnGrp, m_BoostButtonGroup;
  /// Says what to tap while the fight waits for the player to send in the next robot.
  Ref<GameObject> m_PickNextRobotHint;
  /// Empty in a fight that has no slot buttons.
  std::array<Ref<SwitchRobotGroup>, kSlotCount> m_SwitchRobotGroup;
  std::vector<Ref<GameObject>> m_ManualModeButtonList, m_HeadTopNameList;

  /// All of these are empty outside the championship.
  Ref<GameObject> m_ChampionshipUI, m_DominationScreen, m_ChampionshipStartScreen, m_ChampionshipMatchCountGroup,
      m_ChampionshipWinCountInfoGroup, m_ChampionshipSkipMatchBtn, m_ChampionshipWinDisplayGroup,
      m_ChampionshipBtmDescriptionGroup;
  Ref<Label> m_ChampionshipMatchText, m_ChampionshipWinCountText, m_ChampionshipInstantPromoDescriptionText;
  Ref<Button> m_ChampionshipEndMatchBtn;

  Ref<GameObject> m_RewardInterstitialScreen;
  Ref<WinScreenUI> m_WinScreen;
  Ref<UGEndScreenUI> m_UGEndScreen;
  /// Only where the fight has no end screen of its own.
  Ref<VerdictBanner> m_VerdictBanner;
  Ref<ChampionshipWinScreenUI> m_ChampWinScreen;
  Ref<ChampionshipWinStreakScreenUI> m_ChampionshipEndWinStreakScreen;

 private:
  /// Where a robot that replaces a dead one comes in.
  static constexpr Vec3 kDropIn{0, 5, 0};

  void Awake() override;
  void Start() override;
  void Update() override;

  // Set-up and start
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
  void CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);
  void CPlayer_OnSawbladeActivated(const CEventPlayer_SawbladeActivated& evt);
  void Init();
  void InitFight();
  void InitPlayerSide(int slot);
  void InitEnemySide();
  void InitUGTagPartners();
  void InitPartnerFight();
  void EnterTagTeamMode() const;
  void CheckEmptyRobotSwitchButton() const;
  void FieldChosenRobots();
  /// Both blades, or none in a level without them.
  std::vector<Ref<TimeUpSawBlade>> SawBlades() const;
  static void Show(const Ref<GameObject>& object, bool isShown);

  // Switching robots
  void HidePlayerRobot();
  void HideEnemyRobot();
  void MarkDeployedSlots() const;
  /// Calls `deploy` with what `slot` holds when the wait ends.
  TimedStep DelaySwitch(void (CGameMode::*deploy)(int, const Vec3&), int CGameMode::*slot, float waitTime,
                        Vec3 offsetPos);
  TimedStep DelayPressSwitchPlayerRobot(int index);

  // Destroyed robots and the winner. Each rule says whether the player's side has won, or nothing while the fight goes
  // on.
  std::optional<bool> ApplyRuleOfFightType(const RobotCharacter& dead);
  std::optional<bool> AfterPlayerRobotDied();
  std::optional<bool> AfterEnemyRobotDied();
  std::optional<bool> DecidePartnerFight() const;
  std::optional<bool> DecideByLastRobot() const;
  void OnlineRobotDestroyed(RobotCharacter& robot);
  void EndOnlineFight(bool isWin);
  void MarkSlotDestroyed() const;
  void OfferNextPlayerRobot(bool picksByItself);
  void SendInNextEnemyRobot();
  void HandPartnerToPlayer();
  void SendSawBladesHome(bool autoRestart);
  void Celebrate(RobotCharacter& winner, bool isGigabot = false) const;
  void CelebratePair(RobotCharacter& first, RobotCharacter& second) const;
  void EndFight(bool isWin);

  // Results
  void HandOver(bool isWin);
  void ShowResult();
  void WinAchievementCheck() const;
  void EndLeagueFight(bool isWin) const;
  /// A title match's, or else an underground quick fight's.
  void EndUndergroundFight(bool isWin) const;
  void OnEndMatch();
  TimedStep DelayDisableWall();
  /// Sets the fight type after a moment and changes the level `delayTime` later.
  TimedStep ChangeLevelDelayed(ELevelName level, int fightType, float delayTime);
  void GoMainScreenLevelDelayed(float delayTime);
  /// Whether this is the first way out to be taken.
  bool BeginLeaving();

  // The championship series
  void InitChampionship();
  void AllowChampionshipStart();
  void StartChampionshipMatch() const;
  void WinChampionshipMatch();
  void EndChampionshipSeries();
  TimedStep HideDominationScreenDelay();

  // The main menu
  void InitMainMenu();
  static void AnnounceInMainMenu();
  static void SwapMenus(const MenuSet& from, const MenuSet& to);
  TimedStep DelaySwitchGameModeScene();

  bool m_CanStartMatch = true;
  bool m_HasQuitChampionship = false;
  bool m_SawBladeActivated = false;
  bool m_IsChangingLevel = false;
  /// Which place of a tag team the side's next deploy fills: 0 is the main one and 1 the partner's.
  int m_CurrentTagTeamSlotSelectionIndex = 0;
  int m_CurrentEnemyTagTeamSlotSelectionIndex = 0;
};

}  // namespace clank
