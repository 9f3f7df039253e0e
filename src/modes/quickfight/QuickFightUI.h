#pragma once

#include <array>
#include <string>

#include "core/app/LevelName.h"
#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"

namespace clank {

class Label;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_OnSwitchGameMode;
struct CFabEvent_GetAccountInfoSuccess;
struct CFabEvent_GetUGLeagueUserRobotDataSuccess;

/// The menu's quick fight. In the base mode a free fight against a player near the player's rating; in the underground
/// the fight club, whose fight costs gold, or gems when the gold is short, against a player of the league's pool, and
/// whose kind of fight changes with the day of the week. Either way not while the mode's crate rack is full.
class QuickFightUI final : public Behaviour {
 public:
  void OnPressQuickFightButton();
  void CloseIsCrateSlotFullScreen();
  /// The gem prompt's buttons: pay, or close it.
  void JoinUGFightClubWithGem(bool isClose);
  /// Underground: takes the day from the login date, and lets the quick-fight counter fall for the time that has
  /// passed. Once set up from the login date, only `forceInit` does it again.
  void Init(bool forceInit);
  /// Shows the match type of a weekday, 0 to 6 from Sunday.
  void UpdateMatchIndex(int day);
  /// Adds to the underground quick-fight counter, within 0 and its top.
  static void UpdateUGQuickFightAmount(int amount);
  void CalculateCoinRequired();

  int MatchIndex() const { return m_MatchIndex; }
  int GemRequired() const { return m_GemRequired; }
  bool HasInit() const { return m_HasInit; }

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  ELevelName m_LevelName = ELevelName::Robot;
  /// The fight type that the button starts in the base mode.
  int m_CurrentScreenIndex = 2;
  /// Underground: where the price, the streak and the match type of the day are shown.
  Ref<Label> m_UGFightCost;
  Ref<Label> m_QuickFightWinStreakText;
  std::array<Ref<GameObject>, 4> m_SubmatchText{};

 private:
  void Awake() override;
  void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
  void OnGetAccountInfoSuccess(const CFabEvent_GetAccountInfoSuccess& event);
  void OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& event);
  void OnGetUGLeagueUserRobotData(const CFabEvent_GetUGLeagueUserRobotDataSuccess& event);
  /// Downloads an opponent of the league's pool, and shows its name while the robots come in.
  void DrawUGOpponent();
  void CloseErrorScreen();

  Ref<GameObject> m_NoCrateSlotScreen;
  Ref<GameObject> m_UGLoadingScreen;
  Ref<Label> m_UGOpponentNameText;
  Ref<GameObject> m_ErrorScreen;
  Ref<GameObject> m_JoinWithGemScreen;
  Ref<Label> m_CoinRequiredText;
  Ref<Label> m_GemRequiredText;
  int m_CoinRequired = 20'000;
  /// -1 while the fight is paid with gold.
  int m_GemRequired = 10;
  int m_MatchIndex = 1;
  bool m_HasInit = false;
  /// The opponent whose robots this panel has asked for; empty when it waits for none. Other downloads of the same
  /// kind, such as the end screen's draw of the next opponent, are not this panel's to pay for.
  std::string m_PendingOpponentID;
  bool m_IsOpeningLevel = false;
};

}  // namespace clank
