#include "modes/results/EndScreens.h"

#include "battle/match/CGameMode.h"
#include "engine/ui/Button.h"

namespace clank {

void ResultBanner::Awake() {
  Find("screenGroup")->SetActive(false);
  Find<Button>("continue")->OnClick(this, &ResultBanner::Leave);
}

void ResultBanner::Show(bool isWin, bool hasWayOut) {
  Node().GetComponent<UiElement>()->Set("won", isWin);
  Find("continue")->SetActive(hasWayOut);
  Find("screenGroup")->SetActive(true);
}

void ResultBanner::Leave() {
  Find<Button>("continue")->SetInteractable(false);
  CGameMode::Instance()->BackToMainMenu();
}

void ChampionshipWinStreakScreenUI::Leave() {
  CGameMode::Instance()->OnPressChampionshipEndWinStreakScreenCloseButton();
}

}  // namespace clank
