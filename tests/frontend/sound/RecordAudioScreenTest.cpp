/*
 * Takes the recording screen through one full recording, from the tap through the count-in and the
 * recording to the finished page. The steps share one running clock, so each wait adds to those
 * before it. The effects volume is read along the way to show when the game is muted.
 */
#include "frontend/sound/RecordAudioScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/sound/SoundManager.h"
#include "support/Frames.h"
#include "support/Pointing.h"

namespace clank {
namespace {

using test::RunSeconds;

TEST(RecordAudioScreen, CountsInMutesTheGameAndGivesTheSoundBackWhenTimeIsUp) {
  test::StartHost();
  auto& screen = Layout::Load<RecordAudioScreen>(Scene::Level(), "frontend/RecordAudioScreen");
  const auto isShown = [&](std::string_view name) { return screen.Find(name)->IsActiveInHierarchy(); };
  screen.OpenScreen();
  RunSeconds(0.5f);
  EXPECT_TRUE(isShown("noRecording"));
  EXPECT_FALSE(isShown("recordDoneScreen"));

  test::ClickAt(screen.Find("record")->Position());
  RunSeconds(3.5f);
  EXPECT_EQ(screen.Find<Label>("startCountdown")->Text(), "0");
  // At 3.5 seconds the count-in already reads 0, but the game is still audible: the mute belongs
  // to the recording.
  EXPECT_EQ(SoundManager::SFXVolume(), 1);

  RunSeconds(2);
  EXPECT_TRUE(isShown("recordingScreen"));
  EXPECT_EQ(screen.Find<Label>("recordingCountdown")->Text(), "4");
  EXPECT_EQ(SoundManager::SFXVolume(), 0);

  // This brings the time since the tap to 9.3 seconds; nobody ends the recording, so it must have
  // stopped by itself.
  RunSeconds(3.8f);
  EXPECT_TRUE(isShown("recordDoneScreen"));
  EXPECT_FALSE(isShown("recordingScreen"));
  EXPECT_EQ(SoundManager::SFXVolume(), 1);
}

}  // namespace
}  // namespace clank
