#pragma once

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"

// What a fight shows when it has ended.

namespace clank {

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

/// After a quick fight of either league, and after a story boss.
class WinScreenUI final : public ResultBanner {
 public:
  void OnWin() { Show(true, true); }
  void OnLose() { Show(false, true); }
};

/// After a league fight or a title match in the underground.
class UGEndScreenUI final : public ResultBanner {
 public:
  void OnWin() { Show(true, true); }
  void OnLose() { Show(false, true); }
  void OnTitleMatchWin(int /*titleID*/) { OnWin(); }
  void OnTitleMatchLose(int /*titleID*/) { OnLose(); }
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
