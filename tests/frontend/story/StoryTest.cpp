/*
 * Checks the story table itself and then how StoryManager plays it: entries open by rank and boss
 * state, lines advance by taps, and closing the last line moves m_CurrentStoryIndex on. CheckStory
 * decides whether the current entry may show; the tests set the profile and GameInstance flags
 * first and then call it or reopen the menu. An entry that starts with a boss line closes the
 * screen and offers the boss fight until m_HasWinCurrentStoryBoss is set.
 */
#include <set>

#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "frontend/story/StoryManager.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// Looked up anew on each call, so no reference is kept from one level to the next. It fails if no
// menu has been opened.
StoryManager& Story() {
  return *Scene::Level().Find<StoryManager>("StoryScreen");
}

std::string Line() {
  return TextOf("StoryScreen/dialogue");
}

TEST(StoryTable, HasEachBossBeforeAndAfterInOrderAndAPictureForEveryLine) {
  OpenMenu();
  const std::vector<StoryEntryData>& story = StoryData::m_StoryDataList;
  // The checks below index the table up to 14, so a wrong size has to stop the test here.
  ASSERT_EQ(story.size(), 15U);
  std::size_t lineCount = 0;
  std::set<std::string> terms;
  for (const StoryEntryData& entry : story) {
    for (std::size_t i = 0; i < entry.DialogueList.size(); ++i) {
      const DialogueLineData& line = entry.DialogueList[i];
      terms.insert(line.text);
      EXPECT_LT(static_cast<std::size_t>(line.dialogueImageIndex), Story().m_DialougeImageList.size());
      // The boss line is never shown, so it must not be the one that Skip lands on.
      if (line.isBossFightEnable) {
        EXPECT_EQ(i, 0U) << entry.key;
      }
    }
    lineCount += entry.DialogueList.size();
  }
  EXPECT_EQ(lineCount, 76U);
  // As many different terms as lines means that no two lines share a text.
  EXPECT_EQ(terms.size(), 76U);
  EXPECT_TRUE(terms.contains("Intro_CheckBossWin_D3"));

  int lastRank = 0;
  for (int boss = 0; boss <= 5; ++boss) {
    // Entries come in pairs, so boss 3 has entry 6 before the fight and entry 7 after it. The last
    // boss, 5, ends at entry 11, and three entries without such a pair follow.
    const StoryEntryData& before = story[static_cast<std::size_t>(2 * boss)];
    const StoryEntryData& after = story[static_cast<std::size_t>(2 * boss + 1)];
    EXPECT_EQ(before.key, "Before_Boss" + std::to_string(boss));
    EXPECT_EQ(after.key, "After_Boss" + std::to_string(boss));
    EXPECT_EQ(before.bossIndex, boss);
    EXPECT_EQ(after.bossIndex, boss);
    EXPECT_EQ(before.playerRankRequired, after.playerRankRequired);
    EXPECT_TRUE(after.DialogueList.front().isBossFightEnable);
    // Bosses 0 to 4 close with a line marked as a win; the last boss does not.
    EXPECT_EQ(after.DialogueList.back().isBossFightWin, boss < 5);
    // The ranks must rise strictly, so two bosses can never be due at the same rank. Only the last
    // one may ask for 23.
    EXPECT_GT(before.playerRankRequired, lastRank);
    lastRank = before.playerRankRequired;
    EXPECT_LE(lastRank, boss < 5 ? 22 : 23);
  }
  EXPECT_EQ(story[12].key, "Intro");
  EXPECT_EQ(story[13].key, "IntroCheckBossWin");
  EXPECT_EQ(story[14].key, "BotAnnounce");
}

TEST(Story, ABossIsMetThenPassedOverOnceBeaten) {
  OpenMenu("challenger");
  EXPECT_TRUE(GameInstance::m_ShowingStory);
  EXPECT_EQ(Line(), Localization::Translate("Before_Boss0_D0"));
  // A player on the first run through the story has to read it.
  EXPECT_FALSE(Shows("StoryScreen/skip"));
  Tap("StoryScreen/next");
  Tap("StoryScreen/closeStory");

  // The next entry stops at once at its boss.
  EXPECT_EQ(CPlayerData::m_CurrentStoryIndex, 1);
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
  EXPECT_TRUE(Shows("MainMenu/bossFight"));
  EXPECT_TRUE(GameInstance::m_IsBossFight);
  EXPECT_FALSE(GameInstance::m_ShowingStory);

  // As after the boss fight's win: the menu opens the entry again, past the boss's line.
  CPlayerData::m_HasWinCurrentStoryBoss = true;
  Scene::Level().Find<MainMenuMasterUI>("MainMenu")->OpenScreen();
  RunFrames(2);
  // Line D0 is the boss's own line, already settled by the win, so the entry resumes at D1.
  EXPECT_EQ(Line(), Localization::Translate("After_Boss0_D1"));
  EXPECT_FALSE(GameInstance::m_IsBossFight);
  EXPECT_FALSE(Shows("MainMenu/bossFight"));
}

// Each line names its speaker on the speaker's side and dims the one who listens.
TEST(Story, NamesWhoSpeaks) {
  OpenMenu("challenger");
  EXPECT_TRUE(Shows("StoryScreen/leftSpeaker"));
  EXPECT_FALSE(Shows("StoryScreen/rightSpeaker"));
  EXPECT_EQ(TextOf("StoryScreen/leftSpeaker/name"), "Mechanic");
  Tap("StoryScreen/next");
  EXPECT_FALSE(Shows("StoryScreen/leftSpeaker"));
  EXPECT_EQ(TextOf("StoryScreen/rightSpeaker/name"), "Old Sable");
  // Only a difference from white is asked for, as the exact shade of the listener does not matter
  // here.
  EXPECT_NE(Scene::Level().Find<Image>("StoryScreen/leftImage")->Tint(), kWhite);
  EXPECT_EQ(Scene::Level().Find<Image>("StoryScreen/rightImage")->Tint(), kWhite);
  Tap("StoryScreen/closeStory");
  EXPECT_FALSE(Shows("StoryScreen/rightSpeaker"));
}

/// Closes the first boss's story, after the boss has been beaten, by reading it or by skipping it, and returns the
/// unlocked-part screens that it asked for.
std::vector<CEventPlayer_ShowUnlockedPartScreen> FinishFirstBoss(bool isSkipped) {
  OpenMenu("challenger");
  // Listening has to start before the story closes, or the request for the screen would be missed.
  std::vector<CEventPlayer_ShowUnlockedPartScreen>& unlocked = Heard<CEventPlayer_ShowUnlockedPartScreen>();
  // One reincarnation is what makes the skip button available.
  CPlayerData::m_ReincarnationCount = isSkipped ? 1 : 0;
  // Entry 1 is the one after the first boss. With the win already set, CheckStory opens it past
  // the boss line instead of offering the fight.
  CPlayerData::m_CurrentStoryIndex = 1;
  CPlayerData::m_HasWinCurrentStoryBoss = true;
  Story().CheckStory();
  RunFrames(2);
  if (isSkipped) {
    Tap("StoryScreen/skip");
  } else {
    for (int line = 1; line < 7; ++line) Tap("StoryScreen/next");
    EXPECT_FALSE(Shows("StoryScreen/skip"));
    Tap("StoryScreen/closeStory");
  }
  RunFrames(1);
  // Reading and skipping must leave the same state: the next entry is current and the win is used
  // up, so it cannot count for the next boss.
  EXPECT_EQ(CPlayerData::m_CurrentStoryIndex, 2);
  EXPECT_FALSE(CPlayerData::m_HasWinCurrentStoryBoss);
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
  return unlocked;
}

TEST(Story, ReadingABeatenBossesStoryToTheEndUnlocksHisFamily) {
  const std::vector<CEventPlayer_ShowUnlockedPartScreen> unlocked = FinishFirstBoss(false);
  // The list is read by index below, so both sizes are asserted first.
  ASSERT_EQ(unlocked.size(), 1U);
  const PartList& parts = unlocked[0].m_PartsUnlocked;
  ASSERT_EQ(parts.size(), 4U);
  // One part for each slot, in the order head, core, arm and leg, and all of one family.
  EXPECT_EQ(parts[0]->m_HeadIndex, EHead::Ronin);
  EXPECT_EQ(parts[1]->m_CoreIndex, ECore::Ronin);
  EXPECT_EQ(parts[2]->m_ArmIndex, EArm::Ronin);
  EXPECT_EQ(parts[3]->m_LegIndex, ELeg::Ronin);
}

// A reincarnated player has the parts already, so no screen announces them; the crate still comes.
TEST(Story, AVeteranSkipsTheStoryToTheSameEndWithoutTheAnnouncement) {
  EXPECT_TRUE(FinishFirstBoss(true).empty());
}

TEST(Story, TheLastTierWaitsForTheChampionshipsEndAndTheLastEntryEndsTheStory) {
  OpenMenu("challenger");
  CPlayerData::m_PlayerRank = 23;
  // Entry 10 is the one before the last boss, and rank 23 is enough for it. While m_CanReincarnate
  // is false it stays shut, though the boss index is set already.
  CPlayerData::m_CurrentStoryIndex = 10;
  GameInstance::m_CanReincarnate = false;
  Story().CheckStory();
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
  EXPECT_EQ(GameInstance::m_CurrentBossIndex, 5);

  GameInstance::m_CanReincarnate = true;
  // This is the table's last entry. Closing it moves the index to 15, one past the end, and the
  // CheckStory that follows must cope with that and show nothing.
  CPlayerData::m_CurrentStoryIndex = 14;
  Story().CheckStory();
  RunFrames(1);
  EXPECT_EQ(Line(), Localization::Translate("BotAnnounce_D0"));
  Tap("StoryScreen/next");
  Tap("StoryScreen/closeStory");
  EXPECT_EQ(CPlayerData::m_CurrentStoryIndex, 15);
  Story().CheckStory();
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
}

TEST(Story, TheBossButtonWarnsAPlayerShortOfArmedRobots) {
  OpenMenu("challenger");
  Tap("StoryScreen/next");
  Tap("StoryScreen/closeStory");
  // The third robot is replaced by one with empty parts, which leaves the player short of an armed
  // robot for the boss fight.
  CPlayerData::m_Machine3 = {};
  CPlayerData::m_Machine3.CreateEmptyParts();
  // Left over from a final boss before a reincarnation.
  GameInstance::m_IsFinalBoss = true;
  Tap("MainMenu/bossFight");
  EXPECT_TRUE(Shows("StoryScreen/bossWarning"));
  // The warning comes before anything is committed: the scene is still the menu, and cancel leaves
  // it so.
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kMainMenu);
  Tap("StoryScreen/bossWarning/cancel");
  EXPECT_FALSE(Shows("StoryScreen/bossWarning"));

  Tap("MainMenu/bossFight");
  // The warning advises but does not forbid; confirming it starts the fight. The leftover
  // final-boss flag must be cleared on the way, as the first boss is the one being fought.
  Tap("StoryScreen/bossWarning/confirm");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kStoryBoss);
  EXPECT_FALSE(GameInstance::m_IsFinalBoss);
  EXPECT_TRUE(Shows("LoadingScreen/screenGroup"));
}

TEST(Story, WaitsWhileThePlayerIsUnderground) {
  OpenMenu();
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
  // This rank makes an entry due, as the last check shows, so only the underground mode can be
  // holding it back in between.
  CPlayerData::m_PlayerRank = 3;
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  Story().CheckStory();
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
  CPlayerData::m_CurrentGameMode = EGameMode::BASE;
  // Changing the mode opens nothing by itself here; the story is looked at again when CheckStory
  // is called.
  Story().CheckStory();
  EXPECT_TRUE(Shows("StoryScreen/screenGroup"));
}

TEST(Story, ABossLeftPendingByAProfileResetNoLongerHoldsUpTheMenu) {
  // The flag is set before the menu opens, as if it had been left by an earlier profile. Opening
  // the menu with no story due must clear it and offer no boss.
  GameInstance::m_IsBossFight = true;
  OpenMenu();
  EXPECT_FALSE(GameInstance::m_IsBossFight);
  EXPECT_FALSE(Shows("StoryScreen/screenGroup"));
  EXPECT_FALSE(Shows("MainMenu/bossFight"));
}

}  // namespace
}  // namespace clank::test
