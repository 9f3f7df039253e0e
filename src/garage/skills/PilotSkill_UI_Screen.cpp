/*
 * Joins the skill table and the player's levels to cards and a side panel. Choosing a card, buying
 * a level and confirming a reset first change the state and then call Refresh, which redraws from
 * that state. The cards are made on the first opening and kept in the order of PilotSkills(), so
 * one index names a card, its skill and its level. The marks on the menus are updated when game
 * data has loaded and when the screen closes, not after each purchase.
 */
#include "garage/skills/PilotSkill_UI_Screen.h"

#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"
#include "garage/skills/PilotSkills.h"
#include "garage/skills/SkillPages.h"

namespace clank {
namespace {

// In gems. The prompt shows the same constant that the reset charges.
constexpr int kResetPrice = 300;

// A requirement of 0 is met from the start. One of 5 is met at the fifth reincarnation.
bool IsUnlocked(const PilotSkill& skill) {
  return CPlayerData::m_ReincarnationCount >= skill.m_UnlockMasteryLevelRequired;
}

}  // namespace

void PilotSkill_UI_Screen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_ResetSkillScreenGrp = Find("resetScreen");
  m_Pages = Find("pages")->AddComponent<SkillPages>();
  Find<Button>("back")->OnClick(this, &PilotSkill_UI_Screen::CloseScreen);
  Find<Button>("upgrade")->OnClick(this, &PilotSkill_UI_Screen::AssignSkillPoint);
  Find<Button>("resetSkills")->OnClick(this, &PilotSkill_UI_Screen::OpenResetSkillPointScreen);
  Find<Button>("cancel")->OnClick(this, &PilotSkill_UI_Screen::CloseResetSkillPointScreen);
  Find<Button>("confirm")->OnClick(this, &PilotSkill_UI_Screen::ResetSkillPoint);
  ListenWhileEnabled(&PilotSkill_UI_Screen::CPlayer_GameDataFinishLoaded);
}

// Must run only once, since each run appends a full set of cards. OpenScreen sees to that by
// checking for an empty list.
void PilotSkill_UI_Screen::AddSkillButtons() {
  for (int index = 0; index < std::ssize(PilotSkills()); ++index) {
    const PilotSkill& skill = PilotSkills()[index];
    // With six skills to a page, skill 7 goes on "page1", as 7 / 6 is 1. The layout needs an
    // element for each page number that comes up here.
    GameObject& page = *Find(fmt::format("page{}", index / SkillPages::kSkillsPerPage));
    const GameObject& card = Layout::Load(page, "garage/skills/SkillButton",
                                          {{"nameTerm", std::string(skill.m_SkillName)},
                                           {"picture", std::string(skill.m_Picture)},
                                           {"maxLevel", skill.m_MaxLevel},
                                           {"masteryNeeded", skill.m_UnlockMasteryLevelRequired}});
    // All cards come from one layout, where the button is called "skill". The index then gives
    // each its own name, such as "skill7".
    Button& button = *m_SkillButtonList.emplace_back(card.Find<Button>("skill"));
    button.Node().SetName(fmt::format("skill{}", index));
    button.OnClick(this, &PilotSkill_UI_Screen::OnPressSkillButton, index);
  }
}

void PilotSkill_UI_Screen::CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  m_ScreenGroup->SetActive(false);
  // A shorter list is grown, so that BuySkillLevel finds an entry for each skill. A longer one is
  // left alone.
  if (std::ssize(CPlayerData::m_SkillPoint) < CPlayerData::kSkillCount) {
    CPlayerData::m_SkillPoint.resize(CPlayerData::kSkillCount);
  }
  UpdateIndicators();
}

void PilotSkill_UI_Screen::OpenScreen() {
  if (m_SkillButtonList.empty()) AddSkillButtons();  // Most visits to the menu never need them.
  GameInstance::m_MainMenuIsActive = false;
  CGameMode::SetMainMenuDisplayRobotVisibility(false);
  OpenPopup(m_ScreenGroup);
  // The prompt may still be open from the last visit.
  m_ResetSkillScreenGrp->SetActive(false);
  Refresh();
  // The last skill in the table decides for the blocker, so that entry should have the highest
  // requirement.
  Find("unlockBlocker")->SetActive(!IsUnlocked(PilotSkills().back()));
}

// Gives the menu back what OpenScreen took from it. The marks are updated first, as points may
// have been spent or returned here.
void PilotSkill_UI_Screen::CloseScreen() {
  UpdateIndicators();
  GameInstance::m_MainMenuIsActive = true;
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
  ClosePopup(m_ScreenGroup);
}

void PilotSkill_UI_Screen::OnPressSkillButton(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  m_CurrentSelectedSkillIndex = index;
  Refresh();
  const int page = index / SkillPages::kSkillsPerPage;
  // Page 0 has its own call because SliderJumpToGroup ignores the current page. SliderJumpToStart
  // moves the strip back even if it was dragged away from page 0.
  page == 0 ? m_Pages->SliderJumpToStart() : m_Pages->SliderJumpToGroup(page);
}

// BuySkillLevel does the checking. When it refuses, Refresh draws the same levels again.
void PilotSkill_UI_Screen::AssignSkillPoint() {
  SoundManager::PlayAudio("SFX_UIChime3");
  BuySkillLevel(m_CurrentSelectedSkillIndex);
  Refresh();
}

void PilotSkill_UI_Screen::OpenResetSkillPointScreen() {
  Find<Label>("resetPrice")->SetText(std::to_string(kResetPrice));
  OpenPopup(m_ResetSkillScreenGrp);
}

void PilotSkill_UI_Screen::CloseResetSkillPointScreen() {
  ClosePopup(m_ResetSkillScreenGrp);
}

void PilotSkill_UI_Screen::ResetSkillPoint() {
  // Exactly 300 gems will do. With fewer, no level is touched and the prompt stays open.
  if (CPlayerData::GemAmount() < kResetPrice) {
    CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
    return;
  }
  ++CPlayerData::m_SkillResetAmount;
  GameInstance::SetDataDirty(DataDirty::m_SkillResetAmount);
  CEventManager::QueueEvent(CEventPlayer_AddGem{-kResetPrice});
  // Called for its effect, not its result: `true` clears the levels. It has to come before
  // Refresh, which would otherwise draw the old ones.
  GetSkillPointLeft(true);
  Refresh();
  CloseResetSkillPointScreen();
}

void PilotSkill_UI_Screen::Refresh() const {
  // Comes before the levels are read, because counting the points can itself clear the levels when
  // they cost more than was earned.
  Find<Label>("pointsLeft")->SetText(std::to_string(GetSkillPointLeft(false)));
  for (int index = 0; index < std::ssize(m_SkillButtonList); ++index) {
    Button& button = *m_SkillButtonList[index];
    // A locked skill can be seen but not chosen.
    button.SetInteractable(IsUnlocked(PilotSkills()[index]));
    button.Element().Set("level", SkillLevel(index));
    button.Element().Set("chosen", index == m_CurrentSelectedSkillIndex);
  }
  UpdateSideInfo();
}

// For Brawler at level 4 this shows bonuses of 4%, 5% and 30%, and a cost of 4 / 2 + 1 = 3 points.
void PilotSkill_UI_Screen::UpdateSideInfo() const {
  const PilotSkill& skill = PilotSkills()[m_CurrentSelectedSkillIndex];
  const int level = SkillLevel(m_CurrentSelectedSkillIndex);
  Find<Image>("skillIcon")->SetPicture(skill.m_Picture);
  Find<Label>("skillName")->SetTerm(skill.m_SkillName);
  Find<Label>("skillDescription")->SetTerm(skill.m_SkillDescription);
  Find<Label>("currentBonus")->SetText(skill.BonusText(level));
  Find<Label>("nextBonus")->SetText(skill.BonusText(level + 1));
  Find<Label>("maxBonus")->SetText(skill.BonusText(skill.m_MaxLevel));
  Find<Label>("pointsNeeded")->SetText(std::to_string(skill.GetSkillPointNeeded(level)));

  const bool isMaxLevel = level >= skill.m_MaxLevel;
  Find("nextLevel")->SetActive(!isMaxLevel);
  Find("maxLevel")->SetActive(isMaxLevel);
  // Only the top level disables the button. Too few points are left for BuySkillLevel to turn
  // down.
  Find<Button>("upgrade")->SetInteractable(!isMaxLevel);
}

// One unspent point is enough to light the marks.
void PilotSkill_UI_Screen::UpdateIndicators() const {
  const bool hasPoints = GetSkillPointLeft(false) > 0;
  for (const Ref<GameObject>& indicator : m_UpgradeIndicators) indicator->SetActive(hasPoints);
}

}  // namespace clank
