// The underground's fight club: its entry on the underground menu, its own screen, and the panels of its button.

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "levels/menu/StartLevel.h"
#include "modes/quickfight/QuickFightUI.h"
#include "modes/quickfight/UGFightClubScreen.h"

namespace clank {

// Loads the club's screen and its panel, and links the panel to labels that lie on the underground
// menu. That menu must already be set, as it is dereferenced at once. Init follows the links, and
// the entry is then shown and its buttons bound.
void AddFightClub(StartLevel& start) {
  MainMenuMasterUI& menu = *start.underground.menu;
  auto& screen = Layout::Load<UGFightClubScreen>(start.root, "modes/quickfight/FightClubScreen");
  auto& club = Layout::Load<QuickFightUI>(start.root, "modes/quickfight/FightClubPanel");
  club.m_GameMode = EGameMode::UG;
  club.m_UGFightCost = menu.Find<Label>("fightClub/fightCost");
  club.m_QuickFightWinStreakText = menu.Find<Label>("fightClub/winStreak");
  // The array's size sets how many children the menu must have, named from "submatch0" upwards.
  for (std::size_t i = 0; i < club.m_SubmatchText.size(); ++i) {
    club.m_SubmatchText[i] = menu.Find("fightClub/submatch" + std::to_string(i));
  }
  club.Init(true);

  menu.Find("fightClubEntry")->SetActive(true);
  menu.Find<Button>("fightClub")->OnClick(&club, &QuickFightUI::OnPressQuickFightButton);
  menu.Find<Button>("fightClubInfo")->OnClick(&screen, &UGFightClubScreen::OpenScreen);
}

}  // namespace clank
