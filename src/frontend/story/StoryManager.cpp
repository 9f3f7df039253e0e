/*
 * Walks the player through the story entries and hands over to boss fights where a line asks for
 * one. CheckStory starts it, EvaluateStory decides whether the current entry may open, and
 * EvaluateDialogue shows one line or offers the fight. The buttons move the line index, and past
 * the last line the story index, which leads back to EvaluateStory. The story index and the
 * beaten-boss flag live in CPlayerData, while the line index lives here and is lost with the
 * object. GameInstance tells the rest of the game whether a story or a boss fight is on.
 */
#include "frontend/story/StoryManager.h"

#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/crates/CrateBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

constexpr int kFinalBoss = 5;
constexpr int kFinalRank = 23;
constexpr int kArmedRobotsWanted = 3;
/// The portrait that listens while the other one speaks.
constexpr Color kListenerTint{0.45f, 0.47f, 0.52f, 1};

/// The boss whose reward comes with each story index, once the index has moved past the boss's last line.
struct BossReward {
  int storyIndex;
  int model;
  int boss;
  EAchievementID achievement;
};
// The first row reads: once the index has become 2, boss 0 is beaten, and its parts are those of
// model 5. The final boss has no row, as the end of the story gives its achievement in
// GoNextStoryIndex.
constexpr BossReward kBossRewards[] = {
    {2, 5, 0, EAchievementID::achievementDefeatRonin},  {4, 4, 1, EAchievementID::achievementDefeatBumblebee},
    {6, 6, 2, EAchievementID::achievementDefeatOrca},   {8, 7, 3, EAchievementID::achievementDefeatGaruda},
    {10, 8, 4, EAchievementID::achievementDefeatViper},
};

const BossReward* RewardAt(int storyIndex) {
  for (const BossReward& reward : kBossRewards) {
    if (reward.storyIndex == storyIndex) return &reward;
  }
  return nullptr;
}

bool IsArmed(MachineStruct& robot) {
  return robot.HasCore() && robot.GetAtkTotal() != 0;
}

void Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

Ref<StoryManager> StoryManager::Current() {
  const std::vector<Ref<StoryManager>> found = Scene::FindAll<StoryManager>();
  return found.empty() ? Ref<StoryManager>{} : found.front();
}

void StoryManager::Awake() {
  m_ScreenGrp = Find("screenGroup");
  m_DebugDialogueTest = Find<Label>("dialogue");
  m_LeftImage = Find<Image>("leftImage");
  m_RightImage = Find<Image>("rightImage");
  m_LeftSpeaker = Find<Label>("leftSpeaker/name");
  m_RightSpeaker = Find<Label>("rightSpeaker/name");
  m_BossWarningGrp = Find("bossWarning");
  Button& next = *Find<Button>("next");
  Button& close = *Find<Button>("closeStory");
  Button& skip = *Find<Button>("skip");
  m_NextDialogueButton = next.Node();
  m_CloseStoryButton = close.Node();
  m_SkipStoryButton = skip.Node();
  next.OnClick(this, &StoryManager::GoNextDialogue);
  close.OnClick(this, &StoryManager::OnPressCloseButton);
  skip.OnClick(this, &StoryManager::OnPressSkipStoryButton);
  // Passing false skips the count of armed robots, which would only raise the same warning again.
  // The check for a core still runs.
  Find<Button>("bossWarning/confirm")->OnClick(this, &StoryManager::GoBossLevel, false);
  Find<Button>("bossWarning/cancel")->OnClick(this, &StoryManager::CloseBossWarningScreen);
  // Until the championship is on offer, its button stays hidden whatever the story does.
  if (m_ChampionshipBtnGrp && !m_ChampionshipBtnGrp->IsActive()) m_ChampionshipBtnGrp = {};
  ListenWhileEnabled(&StoryManager::CPlayer_OnFinishHideLoadingScreen);
  ListenWhileEnabled(&StoryManager::CPlayer_OnGameDataFinishLoaded);
}

void StoryManager::Start() {
  // A boss fight pending from before, say, a profile reset must not keep the championship shut: evaluating the
  // story sets it again where it belongs.
  GameInstance::m_IsBossFight = false;
  GameInstance::m_ShowingStory = false;
  // Does nothing if Awake has dropped the reference, which is how a championship not yet on offer
  // stays hidden.
  Show(m_ChampionshipBtnGrp, true);
  Show(m_BossFightButton, false);
  m_BossWarningGrp->SetActive(false);
  m_ScreenGrp->SetActive(false);
}

void StoryManager::CheckStory() {
  if (!CGameMode::Instance()->m_IsMainMenuScreen) return;
  // The story is told over the base menu only; it waits while the player is underground.
  if (CPlayerData::m_CurrentGameMode != EGameMode::BASE) return;
  // The other methods work on this copy, so until the first CheckStory they see an empty story.
  m_StoryDataList = StoryData::m_StoryDataList;
  EvaluateStory();
}

void StoryManager::CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*event*/) {
  CheckStory();
}

void StoryManager::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {}

void StoryManager::EvaluateStory() {
  if (!CPlayerData::m_HasFinishedTutorial) return;
  const int index = CPlayerData::m_CurrentStoryIndex;
  // The index equals the size once the story is finished, so this is an ordinary case and not just
  // a guard.
  if (index < 0 || index >= static_cast<int>(m_StoryDataList.size())) return;
  const StoryEntryData& entry = m_StoryDataList[static_cast<std::size_t>(index)];
  // Set ahead of the rank checks, so it names the current entry's boss even while the entry is
  // still closed. GoBossLevel reads it.
  GameInstance::m_CurrentBossIndex = entry.bossIndex;
  // An entry that requires rank 7 stays shut at rank 6, and closing the screen brings the
  // championship button back, the way to go on.
  if (CPlayerData::m_PlayerRank < entry.playerRankRequired) return CloseStoryScreen();
  // At the top rank the required rank is not enough: the story also waits until the player can
  // reincarnate.
  if (CPlayerData::m_PlayerRank == kFinalRank && !GameInstance::m_CanReincarnate) return CloseStoryScreen();
  // The line index is left alone, so evaluating the same entry again goes on from the line
  // reached.
  m_CurrentDialogueDataList = entry.DialogueList;
  OpenStoryScreen();
  EvaluateDialogue();
}

void StoryManager::EvaluateDialogue() {
  if (m_CurrentDialougeIndex >= static_cast<int>(m_CurrentDialogueDataList.size())) return;
  const DialogueLineData& line = m_CurrentDialogueDataList[static_cast<std::size_t>(m_CurrentDialougeIndex)];
  if (line.isBossFightEnable && !CPlayerData::m_HasWinCurrentStoryBoss) {
    GameInstance::m_IsBossFight = true;
    // Must come before ShowBossButton, because closing the screen hides the boss button and shows
    // the championship button.
    CloseStoryScreen();
    ShowBossButton(true);
    return;
  }
  GameInstance::m_IsBossFight = false;
  ShowBossButton(false);
  // A beaten boss's line is passed over, and so is everything after it on this call.
  if (line.isBossFightEnable) return GoNextDialogue();

  // With four lines, indexes 0 to 2 offer the next button and index 3 the close button. Skipping
  // is offered only before the last line, and only to players who have reincarnated.
  const bool isLast = m_CurrentDialougeIndex + 1 == static_cast<int>(m_CurrentDialogueDataList.size());
  m_NextDialogueButton->SetActive(!isLast);
  m_CloseStoryButton->SetActive(isLast);
  m_SkipStoryButton->SetActive(!isLast && CPlayerData::m_ReincarnationCount >= 1);

  m_DebugDialogueTest->SetEnabled(true);
  m_DebugDialogueTest->SetTerm(line.text);
  if (line.updateLeft) PlacePortrait(*m_LeftImage, line.dialogueImageIndex);
  if (line.updateRight) PlacePortrait(*m_RightImage, line.dialogueImageIndex);
  if (line.removeLeft) m_LeftImage->SetEnabled(false);
  if (line.removeRight) m_RightImage->SetEnabled(false);
  ShowSpeaker(line);
}

void StoryManager::ShowSpeaker(const DialogueLineData& line) {
  // The line's own portrait speaks; a line that changes neither keeps the last speaker.
  if (!line.updateLeft && !line.updateRight) return;
  // A negative index becomes a huge one here, fails the size test and gives an empty name, which
  // hides both name plates.
  const auto at = static_cast<std::size_t>(line.dialogueImageIndex);
  const std::string name = at < m_SpeakerNameList.size() ? m_SpeakerNameList[at] : std::string{};
  // If a line updates both portraits, the left one counts as the speaker.
  const bool isLeft = line.updateLeft;
  m_LeftSpeaker->Node().Parent()->SetActive(isLeft && !name.empty());
  m_RightSpeaker->Node().Parent()->SetActive(!isLeft && !name.empty());
  (isLeft ? m_LeftSpeaker : m_RightSpeaker)->SetTerm(name);
  m_LeftImage->SetTint(isLeft ? kWhite : kListenerTint);
  m_RightImage->SetTint(isLeft ? kListenerTint : kWhite);
}

void StoryManager::PlacePortrait(Image& portrait, int imageIndex) {
  const auto at = static_cast<std::size_t>(imageIndex);
  // Picture and placement share one index, so both lists must reach it. Otherwise the portrait
  // keeps what it had.
  if (at >= m_DialougeImageList.size() || at >= m_ImagePosScale.size()) {
    Log::Error("The story has no picture {}", imageIndex);
    return;
  }
  portrait.SetPicture(m_DialougeImageList[at]);
  portrait.SetEnabled(true);
  const PortraitPlacement& place = m_ImagePosScale[at];
  if (place.scale == 0) return;
  portrait.Node().SetLocalPosition({place.x, place.y, 0});
  portrait.Node().SetLocalScale(Vec3(place.scale));
}

void StoryManager::GoNextDialogue() {
  SoundManager::PlayAudio("SFX_UIChime3");
  // Running off the end moves to the next entry. EvaluateDialogue also comes here by itself for a
  // beaten boss's line, so a fight line that ends its entry closes that entry too.
  ++m_CurrentDialougeIndex;
  if (m_CurrentDialougeIndex < static_cast<int>(m_CurrentDialogueDataList.size())) return EvaluateDialogue();
  m_CurrentDialougeIndex = 0;
  GoNextStoryIndex();
}

void StoryManager::OnPressCloseButton() {
  SoundManager::PlayAudio("SFX_Collect");
  const auto at = static_cast<std::size_t>(m_CurrentDialougeIndex);
  // Must be read before GoNextStoryIndex, which resets the line index and may load another entry's
  // lines.
  const bool isBossWin = at < m_CurrentDialogueDataList.size() && m_CurrentDialogueDataList[at].isBossFightWin;
  if (!isBossWin) return GoNextStoryIndex();
  CloseStoryScreen();
  GoNextStoryIndex();
  // Rewards are looked up by the index after the move: closing a winning line at story index 1
  // makes it 2, which matches the row for boss 0. Called before the move, it would find no row.
  EvaluatePartsUnlocked();
}

void StoryManager::OnPressSkipStoryButton() {
  if (m_CurrentDialogueDataList.empty()) return;
  // Going through the last line and the close button means that skipping still grants the reward
  // of a winning line.
  m_CurrentDialougeIndex = static_cast<int>(m_CurrentDialogueDataList.size()) - 1;
  OnPressCloseButton();
}

void StoryManager::GoNextStoryIndex() {
  m_CurrentDialougeIndex = 0;
  // The flag speaks for one entry only. Left set, it would pass over the next boss's fight line
  // without a fight.
  CPlayerData::m_HasWinCurrentStoryBoss = false;
  ++CPlayerData::m_CurrentStoryIndex;
  GameInstance::SetDataDirty(DataDirty::m_HasWinCurrentStoryBoss);
  if (CPlayerData::m_CurrentStoryIndex < static_cast<int>(m_StoryDataList.size())) return EvaluateStory();
  AchievementManager::UpdateAchievement(EAchievementID::achievementDefeatTheChampion, 1);
  CloseStoryScreen();
}

void StoryManager::EvaluatePartsUnlocked() {
  const BossReward* reward = RewardAt(CPlayerData::m_CurrentStoryIndex);
  if (!reward) return;
  const PartList parts = {MakePart(EPartSlot::Head, reward->model), MakePart(EPartSlot::Core, reward->model),
                          MakePart(EPartSlot::Arm, reward->model), MakePart(EPartSlot::Leg, reward->model)};
  CrateBox::GetCrateContent(ECrateType::StoryBoss, reward->boss, 0, 1);
  // The crate is given on every run through the story, but the screen of unlocked parts is shown
  // only before the first reincarnation.
  if (CPlayerData::m_ReincarnationCount == 0) CEventManager::QueueEvent(CEventPlayer_ShowUnlockedPartScreen{parts});
}

// Runs whenever the story screen closes, so the same achievement can be reported again while the
// index rests on a rewarded value.
void StoryManager::EvaluateAchievement() {
  if (const BossReward* reward = RewardAt(CPlayerData::m_CurrentStoryIndex)) {
    AchievementManager::UpdateAchievement(reward->achievement, 1);
  }
}

void StoryManager::OpenStoryScreen() {
  m_ScreenGrp->SetActive(true);
  GameInstance::m_ShowingStory = true;
}

// Puts every part of the screen back to hidden, portraits included, so the next opening shows only
// what its own lines bring in. It is also called when the screen never opened, to settle the
// buttons.
void StoryManager::CloseStoryScreen() {
  m_ScreenGrp->SetActive(false);
  Show(m_ChampionshipBtnGrp, true);
  Show(m_BossFightButton, false);
  m_NextDialogueButton->SetActive(false);
  m_SkipStoryButton->SetActive(false);
  m_CloseStoryButton->SetActive(false);
  m_DebugDialogueTest->SetEnabled(false);
  m_LeftImage->SetEnabled(false);
  m_RightImage->SetEnabled(false);
  m_LeftSpeaker->Node().Parent()->SetActive(false);
  m_RightSpeaker->Node().Parent()->SetActive(false);
  GameInstance::m_ShowingStory = false;
  EvaluateAchievement();
}

// The two buttons exclude each other: while a boss is waiting, the championship cannot be entered.
void StoryManager::ShowBossButton(bool isShown) {
  Show(m_BossFightButton, isShown);
  Show(m_ChampionshipBtnGrp, !isShown);
}

void StoryManager::GoBossLevel(bool giveWarning) {
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  if (giveWarning) {
    int armed = 0;
    for (MachineStruct* robot : {&CPlayerData::m_Machine1, &CPlayerData::m_Machine2, &CPlayerData::m_Machine3}) {
      if (IsArmed(*robot)) ++armed;
    }
    // Two armed robots out of three are enough to warn. The fight does not start then; confirming
    // the warning calls this method again without the count.
    if (armed < kArmedRobotsWanted) {
      SoundManager::PlayAudio("SFX_UIChime4");
      m_BossWarningGrp->SetActive(true);
      return;
    }
  }
  m_BossWarningGrp->SetActive(false);
  // Assigned, not only set: after a reincarnation in the same run the first boss is no final boss.
  GameInstance::m_IsFinalBoss = GameInstance::m_CurrentBossIndex == kFinalBoss;
  SoundManager::PlayAudio("SFX_UIChime");
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{m_LevelName});
}

void StoryManager::CloseBossWarningScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_BossWarningGrp->SetActive(false);
}

void StoryManager::ResetStoryIndex() {
  // Without this the first entry would open in the middle, at the line where the old one stood.
  m_CurrentDialougeIndex = 0;
  CPlayerData::m_CurrentStoryIndex = 0;
  EvaluateStory();
}

// Moves no index. The story goes on when it is next evaluated: EvaluateDialogue then passes over
// the fight line and shows what follows it.
void StoryManager::WinBossFight() {
  CPlayerData::m_HasWinCurrentStoryBoss = true;
  GameInstance::SetDataDirty(DataDirty::m_HasWinCurrentStoryBoss);
}

}  // namespace clank
