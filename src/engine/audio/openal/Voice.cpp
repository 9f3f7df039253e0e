#include "engine/audio/openal/Voice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"

namespace clank {

/// The default output, with the samples of every clip that has been played on it.
class SoundDevice {
 public:
  /// Null when there is none. That is found out, and said, once.
  static std::shared_ptr<SoundDevice> Shared() {
    static std::weak_ptr<SoundDevice> open;
    static bool isMissing = false;
    if (isMissing || !open.expired()) return open.lock();

    auto device = std::make_shared<SoundDevice>();
    isMissing = !device->m_Context;
    if (isMissing) {
      Log::Warning("There is no sound device, so the game will be silent.");
      return nullptr;
    }
    open = device;
    return device;
  }

  SoundDevice() : m_Output(alcOpenDevice(nullptr)) {
    // The limiter turns a pile of loud effects down instead of letting it clip.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (m_Output) m_Context = alcCreateContext(m_Output, kAttributes);
    if (!m_Context) return;
    alcMakeContextCurrent(m_Context);
    alListenerf(AL_GAIN, kMasterVolume);
  }

  ~SoundDevice() {
    for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (m_Context) alcDestroyContext(m_Context);
    if (m_Output) alcCloseDevice(m_Output);
  }

  ALuint BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = m_Buffers[clip];
    if (buffer != AL_NONE) return buffer;
    const std::vector<std::int16_t> samples = clip->ReadSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    return buffer;
  }

 private:
  /// Effects are played at volume 2, at which this lets a single one just about fill the range.
  static constexpr float kMasterVolume = 0.6f;

  ALCdevice* m_Output;
  ALCcontext* m_Context = nullptr;
  std::map<AudioClipPtr, ALuint> m_Buffers;
};

std::unique_ptr<Voice> Voice::Create() {
  std::shared_ptr<SoundDevice> device = Host::HasWindow() ? SoundDevice::Shared() : nullptr;
  return device ? std::make_unique<Voice>(std::move(device)) : nullptr;
}

Voice::Voice(std::shared_ptr<SoundDevice> device) : m_Device(std::move(device)) {
  alGenSources(1, &m_Source);
  alSourcef(m_Source, AL_MAX_GAIN, AudioSource::kMaxVolume);
  alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  alDeleteSources(1, &m_Source);
}

void Voice::Configure(float volume, float pitch, bool looping) {
  alSourcef(m_Source, AL_GAIN, volume);
  alSourcef(m_Source, AL_PITCH, pitch);
  alSourcei(m_Source, AL_LOOPING, looping);
}

void Voice::Start(const AudioClipPtr& clip) {
  Stop();
  alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(m_Device->BufferOf(clip)));
  alSourcePlay(m_Source);
}

void Voice::SetPaused(bool paused) {
  ALint state = AL_STOPPED;
  alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
  if (paused) alSourcePause(m_Source);
  // The device may have finished the clip ahead of game time, and must not begin it again.
  if (!paused && state == AL_PAUSED) alSourcePlay(m_Source);
}

void Voice::Stop() {
  alSourceStop(m_Source);
}

}  // namespace clank
