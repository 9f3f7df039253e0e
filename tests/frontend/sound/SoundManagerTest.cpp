/*
 * Checks the sound service at the level of its channels: which one an effect takes, at what
 * volume, and when it is free again. Effects share m_AudioSrcList, music alternates between two
 * sources of its own, and recording reports its end by event. Volumes depend on player settings
 * that apply shortly after the service starts, so tests that need audible sound wait through
 * StartSound. Frames advance by a sixtieth of a second, which the positions and waits below rely
 * on.
 */
#include "frontend/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using test::RunSeconds;

/// The service, once it has applied the player's settings.
SoundManager& StartSound() {
  SoundManager& sound = *SoundManager::Instance();
  RunSeconds(0.2f);
  return sound;
}

void WriteVoiceFile(std::string_view bytes) {
  // A directory that exists already is no error here, so the helper may be called again.
  std::filesystem::create_directory(DataDirectory::PathOf("Audio"));
  DataDirectory::Write("Audio/VoiceAudio.wav", bytes);
}

// Counts finished recordings, so that a test can tell one report from two.
class RecordingCounter final : public Behaviour {
 public:
  int finished = 0;

 private:
  void Awake() override { ListenWhileEnabled(&RecordingCounter::OnFinished); }
  void OnFinished(const CEventPlayer_AudioFinishRecorded&) { ++finished; }
};

TEST(SoundManager, EverySoundThatTheGameNamesIsBuilt) {
  for (const std::string id :
       {"BGM_MainMenu", "BGM_FightLoop", "SFX_UIChime", "SFX_UIChime3", "SFX_UIChime4", "SFX_Collect",
        "SFX_TotalPartGet", "SFX_GetPart1", "SFX_GetPart2", "SFX_GetPart3", "SFX_DamageHit", "SFX_ProjectileHit",
        "SFX_EquipPart2", "SFX_UnequipPart", "SFX_Booster", "SFX_Explosion1"}) {
    EXPECT_TRUE(SoundManager::Instance()->GetAudioClip(id)) << id;
  }
}

TEST(SoundManager, EffectsAreSilentUntilTheSettingsApplyAndThenFollowThem) {
  // This has to be set before the service applies the settings, which happens during the wait
  // below.
  CPlayerData::m_SoundVolumeDecrease = 0.5f;
  SoundManager::PlayAudio("SFX_Explosion1");
  const std::vector<Ref<AudioSource>>& channels = SoundManager::Instance()->m_AudioSrcList;
  EXPECT_EQ(channels[0]->Volume(), 0);

  RunSeconds(0.2f);
  SoundManager::PlayAudio("SFX_Collect", 0.8f);
  // The first effect still holds channel 0, so this one takes channel 1. Its volume comes to 0.8 *
  // 0.5 * 0.5 * 2 = 0.4.
  EXPECT_FLOAT_EQ(channels[1]->Volume(), 0.8f * 0.5f * 0.5f * 2);

  SoundManager::MuteAllSound();
  EXPECT_EQ(channels[1]->Volume(), 0);
  EXPECT_EQ(SoundManager::MusicVolume(), 0);
  SoundManager::UnMuteAllSound();
  // Unmuting gives the channel 0.5, not the 0.4 worked out for this effect.
  EXPECT_EQ(channels[1]->Volume(), 0.5f);
}

TEST(SoundManager, BusyChannelsDropEffectsUntilTheyHavePlayedAtTheirPitch) {
  SoundManager& sound = StartSound();
  SoundManager::PlayAudio("NoSuchSound");
  // An unknown name must not use up a channel, so the first one is still the next to be given out.
  EXPECT_EQ(sound.GetEmptyAudioSource(), sound.m_AudioSrcList[0]);

  // These fill every channel at pitch 2, where a clip lasts half its length. The effect after them
  // finds no room and is dropped, not queued.
  for (int i = 0; i < SoundManager::kChannelCount; ++i) SoundManager::PlayAudio("SFX_Explosion1", 1, 2);
  SoundManager::PlayAudio("SFX_Collect");
  const AudioClipPtr explosion = sound.GetAudioClip("SFX_Explosion1");
  RunSeconds(static_cast<float>(explosion->Length()) / 2 - 0.05f);
  for (const Ref<AudioSource>& channel : sound.m_AudioSrcList) EXPECT_EQ(channel->Clip(), explosion);

  // Five frames are about 0.083 seconds and cover the 0.05 left to play. The further frames, one
  // for each channel, suffice even if only one is released per frame.
  RunFrames(5 + SoundManager::kChannelCount);
  for (const Ref<AudioSource>& channel : sound.m_AudioSrcList) EXPECT_FALSE(channel->Clip());
}

TEST(SoundManager, AForcedChannelIsTakenOverButNotRestarted) {
  SoundManager& sound = StartSound();
  SoundManager::PlayAudioForceChannel("SFX_Booster", 1, 1, 3);
  RunFrames(6);
  SoundManager::PlayAudioForceChannel("SFX_Booster", 1, 1, 3);
  // Six frames are 0.1 seconds. Had the second request restarted the clip, the position would be
  // 0.
  EXPECT_NEAR(sound.m_AudioSrcList[3]->Position(), 0.1, 0.001);
  SoundManager::PlayAudioForceChannel("SFX_Collect", 1, 1, 3);
  EXPECT_EQ(sound.m_AudioSrcList[3]->Clip(), sound.GetAudioClip("SFX_Collect"));
}

TEST(SoundManager, MusicCrossFadesLoopsAndResumes) {
  SoundManager& sound = StartSound();
  const AudioSource& menu = *sound.m_MusicSrc02;
  const AudioSource& fight = *sound.m_MusicSrc01;
  SoundManager::BlendToMusic("BGM_MainMenu", 1);
  // One length and a second more puts the looped track at second 1. Asking for the same track must
  // not restart it, and the second spent paused must not count, so the position is still about 1
  // at the end.
  RunSeconds(static_cast<float>(menu.Clip()->Length()) + 1);
  SoundManager::BlendToMusic("BGM_MainMenu", 1);
  SoundManager::PauseMusic();
  RunSeconds(1);
  SoundManager::PlayMusic();
  EXPECT_NEAR(menu.Position(), 1, 0.02);

  SoundManager::BlendToMusic("BGM_FightLoop", 1);
  // The old track is still faintly audible at 2.8 seconds and has given up its source by 3.1, so
  // the fade ends in between.
  RunSeconds(2.8f);
  EXPECT_TRUE(menu.IsPlaying());
  EXPECT_NEAR(menu.Volume(), 0.03f, 0.002f);
  RunSeconds(0.3f);
  EXPECT_FALSE(menu.Clip());
  EXPECT_TRUE(fight.IsPlaying());
  EXPECT_EQ(fight.Volume(), 0.5f);
}

TEST(SoundManager, TheFirstServiceOutlivesItsLevelAndALaterOneGivesWay) {
  Scene::RegisterLevel("Loud", [](GameObject& level) { level.CreateChild("Sound").AddComponent<SoundManager>(); });
  Scene::LoadLevel("Loud");
  RunSeconds(0.2f);
  const Ref<SoundManager> first = SoundManager::Instance();
  // The second load builds another service beside the surviving one; the newcomer has to go, and
  // the volume already applied has to stay.
  Scene::LoadLevel("Loud");
  RunFrames(2);
  EXPECT_EQ(Scene::FindAll<SoundManager>(), std::vector{first});
  EXPECT_EQ(SoundManager::SFXVolume(), 1);
}

TEST(SoundManager, EachRecordingGetsItsOwnFiveSeconds) {
  const RecordingCounter& counter = Scene::Level().CreateChild("Counter").AddComponent<RecordingCounter>();
  SoundManager::StartRecording();
  RunSeconds(2);
  SoundManager::EndRecording();
  // The first recording ended at 2 seconds, and this one would run until 7. At 6.9 the count must
  // still be 1: a timer left over from the first would have ended this one at 5.
  SoundManager::StartRecording();
  RunSeconds(4.9f);
  EXPECT_EQ(counter.finished, 1);
  RunSeconds(0.2f);
  EXPECT_EQ(counter.finished, 2);
}

TEST(SoundManager, TheVoiceFilePlaysBoosted) {
  // The file is a real effect under the recording's name and is written before the service starts.
  WriteVoiceFile(Content::ReadText("SFX/SFX_Collect.wav"));
  const AudioSource& channel = *StartSound().m_AudioSrcList[0];
  SoundManager::PlayVoiceRecording(1, 1);
  EXPECT_TRUE(channel.IsPlaying());
  // With both arguments at 1 the volume is 6, so a recording is played well above an effect's
  // level.
  EXPECT_EQ(channel.Volume(), 6);
}

TEST(SoundManager, ADamagedVoiceFileIsNoRecording) {
  // The opening letters are those of a WAV file, so a look at them alone would accept it.
  WriteVoiceFile("RIFF, and nothing of use");
  EXPECT_FALSE(SoundManager::HasValidRecording());
}

}  // namespace
}  // namespace clank
