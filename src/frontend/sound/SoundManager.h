#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/CSingleton.h"
#include "engine/audio/AudioSource.h"

namespace clank {

/// Plays the game's effects and music at the player's volume settings, and keeps the voice clip. It lasts for the whole
/// run. A sound's id is the name of its recipe in content/sounds/; an unknown id is silent.
class SoundManager final : public CSingleton<SoundManager> {
 public:
  static constexpr int kChannelCount = 16;

  // Effects

  /// Plays on the first free channel, or not at all when there is none.
  static void PlayAudio(std::string_view audioName, float volume = 1, float pitch = 1);
  /// Takes that channel over, unless it holds this sound already.
  static void PlayAudioForceChannel(std::string_view audioName, float volume, float pitch, int channel);

  // Music

  /// Cross-fades, unless that music is the current one. At speed 1 the fade takes about three seconds.
  static void BlendToMusic(std::string_view audioName, float blendSpeed);
  /// Plays without a fade: on the first music source for index 0, otherwise on the second.
  static void SetAndPlayMusic(std::string_view audioName, int index);
  static void PlayMusic();
  static void PauseMusic();
  static void StopMusic();

  // Volume

  /// The settings in force, from 0 to 1.
  static float MusicVolume() { return m_MusicVolume; }
  static float SFXVolume() { return m_SFXVolume; }
  static void MuteAllSound();
  static void UnMuteAllSound();
  /// Applies the player's settings to all that is playing.
  void EvaluateSoundVolume();
  void LoadData() { EvaluateSoundVolume(); }

  // The voice clip is Audio/VoiceAudio.wav in the data directory, read at launch. Recording is a timed state only: no
  // sound is captured.

  /// The recording ends by itself after five seconds.
  static void StartRecording();
  /// Queues CEventPlayer_AudioFinishRecorded.
  static void EndRecording();
  static void PlayVoiceRecording(float volume, float pitch);
  static bool HasValidRecording();

  /// Each id is looked for once, whether or not it is found.
  AudioClipPtr GetAudioClip(std::string_view audioName);
  /// The first channel that holds no clip, or empty.
  Ref<AudioSource> GetEmptyAudioSource() const;

  std::vector<Ref<AudioSource>> m_AudioSrcList;
  Ref<AudioSource> m_MusicSrc01;
  Ref<AudioSource> m_MusicSrc02;

 private:
  void Awake() override;
  void Update() override;

  void CreateSources();
  TimedStep DelayLoadData();
  TimedStep LimitRecording(int recording);
  void PlayEffect(AudioSource& channel, AudioClipPtr clip, float volume, float pitch) const;
  void SweepChannel();
  void BlendMusic();
  void ApplyMusicVolume() const;
  AudioSource& CurrentMusicSource() const { return m_IsMusic02 ? *m_MusicSrc02 : *m_MusicSrc01; }

  static inline float m_MusicVolume = 1;
  static inline float m_SFXVolume = 1;
  static inline bool m_IsMute = false;

  std::map<std::string, AudioClipPtr, std::less<>> m_LoadedAudioClip;
  int m_CurrentFrame = 0;
  int m_FrameLoopLimit = 0;
  int m_CheckFrameIndex = 0;

  /// The fade weights of the two music sources.
  float m_MusicVolume01 = 1;
  float m_MusicVolume02 = 0;
  float m_MusicBlendSpeed = 1;
  /// A fading source stops below this weight.
  float m_MusicLerpClipLower = 0.05f;
  float m_MusicVolumeMultiplier = 0.5f;
  float m_SFXVolumeMultiplier = 2;
  bool m_IsMusic02 = false;
  bool m_IsBlendingMusic = false;

  AudioClipPtr m_VoiceRecordClip1;
  std::string m_VoiceRecordFilePath;
  bool m_IsRecording = false;
  int m_RecordingCount = 0;
};

}  // namespace clank
