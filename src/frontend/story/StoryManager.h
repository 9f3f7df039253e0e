#pragma once

#include <string>
#include <vector>

#include "core/app/LevelName.h"
#include "core/events/AppEvents.h"
#include "core/framework/CSingleton.h"
#include "frontend/story/StoryData.h"

namespace clank {

class Button;
class Image;
class Label;

/// Where a portrait goes for one picture: a scale of 0 leaves it where the layout put it.
struct PortraitPlacement {
  float x = 0;
  float y = 0;
  float scale = 0;
};

/// Runs the story's dialogues over the base main menu, and the boss fights that they lead to.
class StoryManager final : public CSingleton<StoryManager> {
 public:
  /// Called by the base main menu whenever it opens.
  void CheckStory();

  void GoNextDialogue();
  void OnPressCloseButton();
  void OnPressSkipStoryButton();
  /// With `giveWarning`, a player with fewer than three armed robots is warned first.
  void GoBossLevel(bool giveWarning);
  void CloseBossWarningScreen();
  /// Back to the first entry.
  void ResetStoryIndex();
  /// Marks the current boss beaten.
  void WinBossFight();

  /// The one in the current level, or empty.
  static Ref<StoryManager> Current();

  // Set by the level.
  /// The fight type of a story boss.
  int m_CurrentScreenIndex = 5;
  ELevelName m_LevelName = ELevelName::RobotBoss;
  /// One placement for each picture.
  std::vector<std::string> m_DialougeImageList;
  std::vector<PortraitPlacement> m_ImagePosScale;
  /// Who each picture is, named over the dialogue box on the speaker's side.
  std::vector<std::string> m_SpeakerNameList;
  Ref<GameObject> m_ChampionshipBtnGrp;
  Ref<GameObject> m_BossFightButton;

 private:
  void Awake() override;
  void Start() override;
  void CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);

  void EvaluateStory();
  void EvaluateDialogue();
  void GoNextStoryIndex();
  void EvaluatePartsUnlocked();
  void EvaluateAchievement();
  void OpenStoryScreen();
  void CloseStoryScreen();
  void ShowBossButton(bool isShown);
  void PlacePortrait(Image& portrait, int imageIndex);
  void ShowSpeaker(const DialogueLineData& line);

  std::vector<StoryEntryData> m_StoryDataList;
  std::vector<DialogueLineData> m_CurrentDialogueDataList;
  int m_CurrentDialougeIndex = 0;

  Ref<Label> m_DebugDialogueTest;
  Ref<Image> m_LeftImage;
  Ref<Image> m_RightImage;
  Ref<Label> m_LeftSpeaker;
  Ref<Label> m_RightSpeaker;
  Ref<GameObject> m_ScreenGrp;
  Ref<GameObject> m_NextDialogueButton;
  Ref<GameObject> m_CloseStoryButton;
  Ref<GameObject> m_SkipStoryButton;
  Ref<GameObject> m_BossWarningGrp;
};

}  // namespace clank
