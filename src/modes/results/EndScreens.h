#pragma once

#include <array>

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"
#include "engine/scene/TimedStep.h"

// What a fight shows when it has ended. The underground league has its own, in UGEndScreenUI.h.

namespace clank {

class Image;
class Label;

class ResultBanner : public Behaviour {
 protected:
  /// With a way out, the banner's button calls Leave.
  void Show(bool isWin, bool hasWayOut);
  /// Goes back to the main menu.
  virtual void Leave();

 private:
  void Awake() override;
};

/// After a quick fight of either league, a story boss and a boss raid: the verdict, and the wins towards the next
/// crate. In the underground also the gold of the win streak, and whether the next fight can be paid.
class WinScreenUI final : public Behaviour {
 public:
  /// The battle has counted the win already.
  void OnWin();
  void OnLose();
  void OpenScreen();
  void CloseScreen();
  /// Lights a mark for each win towards the next crate.
  void EvaluateCrateBoxWinCounterDisplay();

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;

  /// The last win filled the counter.
  bool m_HasWinCrate = false;
  bool m_IsWin = true;
  /// What the last underground win paid.
  int WinGoldAmount() const { return m_WinGoldAmount; }

 private:
  void Awake() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  TimedStep ShowAfterPause();
  void OnPressFightAgain();
  void OnPressUGFightAgain();
  void OnPressContinue();
  /// The fight club's part: the next opponent drawn in advance, the buttons that say whether the next fight can be
  /// paid, and on a win its gold.
  void EndUGFight(bool isWin);
  /// Shows the groups of this end screen's mode.
  void ShowLook();

  Ref<GameObject> m_ScreenGroup;
  std::array<Ref<Image>, 3> m_WinCounterImage{};
  Ref<GameObject> m_WinCounter;
  Ref<Label> m_Text;
  Ref<GameObject> m_WinText;
  Ref<GameObject> m_LoseText;
  Ref<GameObject> m_GetCrateAnim;
  Ref<GameObject> m_BottomTextGroup;
  Ref<GameObject> m_FightAgainButtonGroup;
  Ref<GameObject> m_ContinueButtonGroup;
  Ref<GameObject> m_RackFullScreen;
  Ref<GameObject> m_UGRewardGroup;
  Ref<GameObject> m_UGStreakEndedText;
  Ref<Label> m_UGWinGoldAmountText;
  Ref<Label> m_WinStreakText;
  Ref<GameObject> m_UGEnoughCoinButtonGroup;
  Ref<GameObject> m_UGNotEnoughCoinButtonGroup;
  int m_CurrentScreenIndex = 0;
  int m_WinGoldAmount = 11'000;
};

/// After a tournament fight or a lost story boss: the verdict alone, while the battle goes back to the menu by itself.
class VerdictBanner final : public ResultBanner {
 public:
  void OnWin() { Show(true, false); }
  void OnLose() { Show(false, false); }
};

/// After each won match of a championship series, a moment after the win, while the next fight loads.
class ChampionshipWinScreenUI final : public ResultBanner {
 public:
  void OnWin();

 private:
  TimedStep ShowAfterWin();
};

/// After the whole series: pays for its wins, and counts them and the bonus into the round's total. An instant
/// promotion shows its own group instead, and pays here nothing.
class ChampionshipWinStreakScreenUI final : public Behaviour {
 public:
  void OpenScreen(int winStreakBonus, int championshipWinStreak, int currentTotalwinCount, bool skipInstantly,
                  bool isInstantWin);
  /// Counts, and then goes back to the main menu, whether or not the screen was open.
  void CloseScreen();
  void BackToMainMenu();

  int CurrentTotalWinCount() const { return m_CurrentTotalwinCount; }
  int GoldRewardAmount() const { return m_GoldRewardAmount; }
  int MaxPoint() const { return m_MaxPoint; }

 private:
  void Awake() override;
  void Update() override;
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void ShowNumbers() const;
  TimedStep ShowInstantWin();
  TimedStep ShowSeries(float delay);
  TimedStep BackToMainMenuAfter(float delay);

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_InstantWinScreenGroup;
  Ref<Label> m_WinStreakBonusText;
  Ref<Label> m_WinStreakText;
  Ref<Label> m_WinCountText;
  Ref<Label> m_GoldAmountText;
  int m_WinStreakBonus = 0;
  int m_ChampionshipWinStreak = 0;
  int m_CurrentTotalwinCount = 0;
  int m_MaxPoint = 1000;
  int m_GoldRewardAmount = 500;
  bool m_IsClosingScreen = false;
  bool m_FinishAddWinStreak = false;
  bool m_FinishAddBonus = false;
  bool m_IsLeaving = false;
  float m_Timer = 0;
};

}  // namespace clank
