// The story's dialogues over the base menu, and the boss button that they put in place of the championship's.

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/story/StoryManager.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

/// The speakers, by the picture number that the story's lines use, with their names and where each stands on its side.
struct Portrait {
  const char* picture;
  const char* name;
  PortraitPlacement place;
};
constexpr Portrait kPortraits[] = {
    {"pictures/story/Mechanic.svg", "Mechanic", {0, -10, 1}},
    {"pictures/story/OldSable.svg", "Old Sable", {0, 0, 1}},
    {"pictures/story/QueenieVolt.svg", "Queenie Volt", {0, 0, 1}},
    {"pictures/story/CaptainBrine.svg", "Captain Brine", {0, 0, 1}},
    {"pictures/story/SunnivaAsh.svg", "Sunniva Ash", {0, 0, 1}},
    {"pictures/story/DoctorHush.svg", "Doctor Hush", {0, 0, 1}},
    {"pictures/story/TheRegent.svg", "The Regent", {0, 10, 1.05f}},
};

}  // namespace

void AddStory(StartLevel& start) {
  start.root.CreateChild("StoryData").AddComponent<StoryData>();
  auto& story = Layout::Load<StoryManager>(start.root, "frontend/story/StoryScreen");
  for (const Portrait& portrait : kPortraits) {
    story.m_DialougeImageList.emplace_back(portrait.picture);
    story.m_ImagePosScale.push_back(portrait.place);
    story.m_SpeakerNameList.emplace_back(portrait.name);
  }
  MainMenuMasterUI& menu = *start.base.menu;
  story.m_ChampionshipBtnGrp = menu.Find("championship");
  story.m_BossFightButton = menu.Find("bossFight");
  menu.Find<Button>("bossFight")->OnClick(&story, &StoryManager::GoBossLevel, true);
}

}  // namespace clank
