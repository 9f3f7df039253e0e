// What lies round the garage: its robot bar, paint shop and collection book, the pilot's skills, and new parts'
// arrival.

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "garage/collection/PartUnlockedScreen.h"
#include "garage/reveal/ItemGainedUIScreen.h"
#include "garage/skills/PilotSkill_UI_Screen.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

void AddPilotSkills(StartLevel& start) {
  auto& skills = Layout::Load<PilotSkill_UI_Screen>(start.root, "garage/skills/PilotSkillScreen");
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Offer("pilotSkills").OnClick(&skills, &PilotSkill_UI_Screen::OpenScreen);
    skills.m_UpgradeIndicators.push_back(mode.menu->Find("skillPoints"));
  }
}

}  // namespace

void AddWorkshop(StartLevel& start) {
  AddPilotSkills(start);
  Layout::Load<ItemGainedUIScreen>(start.root, "garage/reveal/ItemGainedUIScreen");
  Layout::Load<PartUnlockedScreen>(start.root, "garage/collection/PartUnlockedScreen");
}

}  // namespace clank
