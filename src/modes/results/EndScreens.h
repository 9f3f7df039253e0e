#pragma once

#include "core/framework/Behaviour.h"

// What a fight shows when it has ended. For now each is the same banner, and none pays a prize.

namespace clank {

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

/// After each won match of a championship series.
class ChampionshipWinScreenUI final : public ResultBanner {
 public:
  void OnWin() { Show(true, false); }
};

/// After the whole series.
class ChampionshipWinStreakScreenUI final : public ResultBanner {
 public:
  void OpenScreen(int /*winStreakBonus*/, int championshipWinStreak, int /*currentTotalwinCount*/,
                  bool /*skipInstantly*/, bool /*isInstantWin*/) {
    Show(championshipWinStreak > 0, true);
  }
  /// Goes back to the main menu, whether or not the screen was open.
  void CloseScreen() { ResultBanner::Leave(); }

 private:
  void Leave() override;
};

}  // namespace clank
