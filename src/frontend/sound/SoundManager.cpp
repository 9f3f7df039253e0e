/*
 * Plays effects on a pool of channels and music on two sources that fade into each other, and
 * keeps the timed state of a voice recording. The static calls work on the one instance, which
 * takes clips from a cache and scales volumes by shared static settings. A channel counts as busy
 * while it holds a clip; Update frees finished channels and moves a running fade along. The
 * volumes start at zero and take the player's settings after a short delay, through the same
 * calculation that muting uses.
 */
#include "frontend/sound/SoundManager.h"

#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "core/services/EffectSounds.h"
#include "engine/storage/DataDirectory.h"

namespace clank {
namespace {

/// The profile is loaded by then.
constexpr float kSettingsDelay = 0.1f;
constexpr float kRecordingSeconds = 5;
constexpr float kVoiceBoost = 3;
constexpr std::string_view kVoiceFile = "Audio/VoiceAudio.wav";

void PlayClip(AudioSource& source, AudioClipPtr clip) {
  source.SetClip(std::move(clip));
  source.Play();
}

}  // namespace

void SoundManager::Awake() {
  if (!KeepFirstInstance()) {
    // A duplicate has no channels and a loop limit of 0, which SweepChannel would index and divide
    // by. Returning here also keeps it from zeroing the static volumes that the first instance
    // uses.
    SetEnabled(false);
    return;
  }
  CreateSources();
  m_FrameLoopLimit = static_cast<int>(m_AudioSrcList.size());

  // Better silent for a moment than loud for a player who has turned the sound off.
  m_MusicVolume = 0;
  m_SFXVolume = 0;
  ApplyMusicVolume();
  StartStep(DelayLoadData());

  m_VoiceRecordFilePath = DataDirectory::PathOf(kVoiceFile);
  m_VoiceRecordClip1 = AudioClip::LoadFile(m_VoiceRecordFilePath);
}

void SoundManager::CreateSources() {
  for (int i = 0; i < kChannelCount; ++i) m_AudioSrcList.emplace_back(Node().AddComponent<AudioSource>());
  m_MusicSrc01 = Node().AddComponent<AudioSource>();
  m_MusicSrc02 = Node().AddComponent<AudioSource>();
  m_MusicSrc01->SetLooping(true);
  m_MusicSrc02->SetLooping(true);
}

TimedStep SoundManager::DelayLoadData() {
  co_await Wait(kSettingsDelay);
  LoadData();
}

void SoundManager::Update() {
  SweepChannel();
  if (m_IsBlendingMusic) BlendMusic();
}

// Effects

void SoundManager::PlayAudio(std::string_view audioName, float volume, float pitch) {
  const Ref<SoundManager> self = Instance();
  const Ref<AudioSource> channel = self->GetEmptyAudioSource();
  if (channel) self->PlayEffect(*channel, self->GetAudioClip(audioName), volume, pitch);
}

void SoundManager::PlayAudioForceChannel(std::string_view audioName, float volume, float pitch, int channel) {
  const Ref<SoundManager> self = Instance();
  // The channel must be from 0 to 15; at() throws for anything else.
  AudioSource& source = *self->m_AudioSrcList.at(channel);
  const AudioClipPtr clip = self->GetAudioClip(audioName);
  if (source.Clip() != clip) self->PlayEffect(source, clip, volume, pitch);
}

void SoundManager::PlayEffect(AudioSource& channel, AudioClipPtr clip, float volume, float pitch) const {
  channel.SetPitch(pitch);
  // The setting is squared, so the lower half of its range is finer: at 0.5 an effect of volume 1
  // plays at 1 * 0.25 * 2 = 0.5, at full setting at 2.
  channel.SetVolume(volume * m_SFXVolume * m_SFXVolume * m_SFXVolumeMultiplier);
  PlayClip(channel, std::move(clip));
}

AudioClipPtr SoundManager::GetAudioClip(std::string_view audioName) {
  // The map's std::less<> lets it search by string_view, so a known sound needs no temporary
  // string.
  const auto known = m_LoadedAudioClip.find(audioName);
  if (known != m_LoadedAudioClip.end()) return known->second;
  const std::string id(audioName);
  return m_LoadedAudioClip[id] = AudioClip::Load("SFX/" + id);
}

Ref<AudioSource> SoundManager::GetEmptyAudioSource() const {
  for (const Ref<AudioSource>& channel : m_AudioSrcList) {
    if (!channel->Clip()) return channel;
  }
  return {};
}

void SoundManager::SweepChannel() {
  AudioSource& channel = *m_AudioSrcList[m_CheckFrameIndex];
  if (channel.Clip() && !channel.IsPlaying()) channel.SetClip(nullptr);
  // One channel is checked per frame, so with 16 channels a finished one can stay taken for up to
  // 16 frames before GetEmptyAudioSource offers it again.
  m_CheckFrameIndex = ++m_CurrentFrame % m_FrameLoopLimit;
}

// Music

void SoundManager::BlendToMusic(std::string_view audioName, float blendSpeed) {
  const Ref<SoundManager> self = Instance();
  const AudioClipPtr clip = self->GetAudioClip(audioName);
  if (self->CurrentMusicSource().Clip() == clip) return;

  self->m_MusicBlendSpeed = blendSpeed;
  // Takes the second source if it is empty, otherwise the first. With music on the first, the new
  // clip goes to the second; once that fade has emptied the first, the next clip goes there. This
  // must precede PlayClip, because CurrentMusicSource reads the flag.
  self->m_IsMusic02 = !self->m_MusicSrc02->Clip();
  self->m_IsBlendingMusic = true;
  PlayClip(self->CurrentMusicSource(), clip);
}

void SoundManager::BlendMusic() {
  float& rising = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
  float& falling = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
  const float step = Time::kDeltaTime * m_MusicBlendSpeed;
  rising = Lerp(rising, 1.0f, step);
  falling = Lerp(falling, 0.0f, step);
  // Each step removes a share of what is left, so the weight nears 0 without landing on it; the
  // limit ends the fade. From 1 down to 0.05 takes about ln 20 = 3 seconds at speed 1. Emptying
  // the old source then lets BlendToMusic choose it again.
  if (falling < m_MusicLerpClipLower) {
    rising = 1;
    falling = 0;
    m_IsBlendingMusic = false;
    (m_IsMusic02 ? m_MusicSrc01 : m_MusicSrc02)->SetClip(nullptr);
  }
  ApplyMusicVolume();
}

void SoundManager::SetAndPlayMusic(std::string_view audioName, int index) {
  const Ref<SoundManager> self = Instance();
  // Neither the current source nor the fade weights change here, so the music is heard at the
  // weight its source already has: before any fade, 1 for the first and 0 for the second.
  PlayClip(index == 0 ? *self->m_MusicSrc01 : *self->m_MusicSrc02, self->GetAudioClip(audioName));
}

void SoundManager::PlayMusic() {
  Instance()->CurrentMusicSource().Play();
}

void SoundManager::PauseMusic() {
  Instance()->m_MusicSrc01->Pause();
  Instance()->m_MusicSrc02->Pause();
}

void SoundManager::StopMusic() {
  Instance()->m_MusicSrc01->Stop();
  Instance()->m_MusicSrc02->Stop();
}

// Volume

void SoundManager::MuteAllSound() {
  m_IsMute = true;
  Instance()->EvaluateSoundVolume();
}

void SoundManager::UnMuteAllSound() {
  m_IsMute = false;
  Instance()->EvaluateSoundVolume();
}

void SoundManager::EvaluateSoundVolume() {
  // The profile stores how much is taken away: a decrease of 0.3 gives 0.7. Mute is tested first,
  // so settings applied during a recording stay silent.
  m_MusicVolume = m_IsMute ? 0 : 1 - CPlayerData::m_MusicVolumeDecrease;
  m_SFXVolume = m_IsMute ? 0 : 1 - CPlayerData::m_SoundVolumeDecrease;
  for (const Ref<AudioSource>& channel : m_AudioSrcList) channel->SetVolume(m_SFXVolume);
  ApplyMusicVolume();
}

void SoundManager::ApplyMusicVolume() const {
  m_MusicSrc01->SetVolume(m_MusicVolume01 * m_MusicVolume * m_MusicVolumeMultiplier);
  m_MusicSrc02->SetVolume(m_MusicVolume02 * m_MusicVolume * m_MusicVolumeMultiplier);
}

// The voice clip

void SoundManager::StartRecording() {
  const Ref<SoundManager> self = Instance();
  self->m_IsRecording = true;
  self->StartStep(self->LimitRecording(++self->m_RecordingCount));
}

TimedStep SoundManager::LimitRecording(int recording) {
  co_await Wait(kRecordingSeconds);
  // The number tells an old timer from the current one. If recording 1 is stopped at 2 seconds and
  // recording 2 starts at 3, the first timer wakes at 5, sees 1 against 2 and does nothing; the
  // second ends its own at 8.
  if (m_IsRecording && recording == m_RecordingCount) EndRecording();
}

void SoundManager::EndRecording() {
  Instance()->m_IsRecording = false;
  // Queued even if no recording is running, so a stop pressed during RecordAudioScreen's short
  // start delay still brings up its last page.
  CEventManager::QueueEvent(CEventPlayer_AudioFinishRecorded{});
}

void SoundManager::PlayVoiceRecording(float volume, float pitch) {
  const Ref<SoundManager> self = Instance();
  const Ref<AudioSource> channel = self->GetEmptyAudioSource();
  if (channel && HasValidRecording()) self->PlayEffect(*channel, self->m_VoiceRecordClip1, volume * kVoiceBoost, pitch);
}

bool SoundManager::HasValidRecording() {
  return Instance()->m_VoiceRecordClip1 != nullptr;
}

namespace {

/// Core's sounds. The first one makes the manager, as any other sound would.
struct CoreSounds final : EffectSounds {
  void PlayAudio(std::string_view audioName) override { SoundManager::PlayAudio(audioName); }
};

Service<EffectSounds>::Provider<CoreSounds> providedSounds;

}  // namespace
}  // namespace clank
