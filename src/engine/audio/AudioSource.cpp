/*
 * Keeps a playback clock in game time and passes changes on to an optional voice, so a source
 * without one goes through the same states. Awake creates the voice and hands it the settings made
 * until then. Update alone decides when a clip ends or wraps, without asking the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/openal/Voice.h"

namespace clank {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_Volume = Clamp(volume, 0.0f, kMaxVolume);
  ConfigureVoice();
}

void AudioSource::SetPitch(float pitch) {
  m_Pitch = std::max(pitch, 0.0f);
  ConfigureVoice();
}

void AudioSource::SetLooping(bool looping) {
  m_IsLooping = looping;
  ConfigureVoice();
}

void AudioSource::Play() {
  if (!m_Clip || !IsRunning()) return;
  if (m_State == EState::Paused) {
    if (m_Voice) m_Voice->SetPaused(false);
  } else {
    m_Position = 0;
    if (m_Voice) m_Voice->Start(m_Clip);
  }
  m_State = EState::Playing;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  m_State = EState::Paused;
  if (m_Voice) m_Voice->SetPaused(true);
}

void AudioSource::Stop() {
  m_State = EState::Stopped;
  m_Position = 0;
  if (m_Voice) m_Voice->Stop();
}

void AudioSource::Awake() {
  m_Voice = Voice::Create();
  ConfigureVoice();
}

void AudioSource::Update() {
  if (!IsPlaying()) return;
  m_Position += Time::kDeltaTime * m_Pitch;
  // The clip is set here: Play refuses to start without one, and SetClip stops before it swaps.
  if (m_Position < m_Clip->Length()) return;
  if (m_IsLooping) {
    // Keeps the overshoot: a 2 s clip at 2.01 goes on at 0.01.
    m_Position = std::fmod(m_Position, m_Clip->Length());
  } else {
    Stop();
  }
}

void AudioSource::OnApplicationPause(bool paused) {
  // A source that was paused by itself is left out, so the application's return does not wake it.
  if (m_Voice && IsPlaying()) m_Voice->SetPaused(paused);
}

void AudioSource::ConfigureVoice() {
  if (m_Voice) m_Voice->Configure(m_Volume, m_Pitch, m_IsLooping);
}

}  // namespace clank
