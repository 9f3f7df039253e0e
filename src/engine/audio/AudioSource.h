#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace clank {

class Voice;

/// Plays one clip at a time, from no particular place. Its state follows game time, so it is the same when nothing is
/// heard: without a window or without a sound device. Disabling the source stops it.
class AudioSource final : public Component {
 public:
  static constexpr float kMaxVolume = 6;

  AudioSource();
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return m_Clip; }
  /// Stops whatever is playing.
  void SetClip(AudioClipPtr clip);

  float Volume() const { return m_Volume; }
  /// A factor on the clip's amplitude, held to 0..kMaxVolume.
  void SetVolume(float volume);
  float Pitch() const { return m_Pitch; }
  /// A factor on the clip's speed: 2 plays an octave up in half the time.
  void SetPitch(float pitch);
  bool IsLooping() const { return m_IsLooping; }
  void SetLooping(bool looping);

  /// Goes on after a pause, and otherwise starts the clip afresh. Does nothing without a clip.
  void Play();
  void Pause();
  void Stop();
  /// False while paused.
  bool IsPlaying() const { return m_State == EState::Playing; }
  /// Seconds into the clip.
  double Position() const { return m_Position; }

 private:
  enum class EState { Stopped, Playing, Paused };

  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;
  void ConfigureVoice();

  AudioClipPtr m_Clip;
  std::unique_ptr<Voice> m_Voice;  ///< Null when nothing can be heard.
  EState m_State = EState::Stopped;
  double m_Position = 0;
  float m_Volume = 1;
  float m_Pitch = 1;
  bool m_IsLooping = false;
};

}  // namespace clank
