// The base menu's fights: the quick fight and the tournament.

#include "core/fights/FightTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "levels/menu/StartLevel.h"
#include "modes/quickfight/QuickFightUI.h"
#include "modes/tournament/Tournament_UI.h"

namespace clank {
namespace {

/// The strip runs from the first opponent at the left edge to the last five in view.
constexpr float kTournamentStripEnd = -7000;

}  // namespace

void AddModes(StartLevel& start) {
  auto& quickFight = Layout::Load<QuickFightUI>(start.root, "modes/quickfight/NoCrateSlotScreen");
  quickFight.m_CurrentScreenIndex = FightType::kQuickFight;
  quickFight.m_LevelName = FightTypes::Of(quickFight.m_CurrentScreenIndex).level;
  start.base.menu->Offer("fight").OnClick(&quickFight, &QuickFightUI::OnPressQuickFightButton);

  auto& tournament = Layout::Load<Tournament_UI>(start.root, "modes/tournament/TournamentScreen");
  tournament.m_CurrentScreenIndex = FightType::kTournament;
  tournament.m_LevelName = FightTypes::Of(tournament.m_CurrentScreenIndex).level;
  tournament.m_MinPosX = kTournamentStripEnd;
  tournament.m_MaxPosX = 0;
  start.base.menu->Offer("tournament").OnClick(&tournament, &Tournament_UI::OpenScreen);
}

}  // namespace clank
