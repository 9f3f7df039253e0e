/*
 * Reads only a sound file's format when loading and decodes its samples on demand, reopening the
 * file each time.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

#include "engine/storage/Content.h"

namespace clank {

AudioClipPtr AudioClip::Load(std::string_view path) {
  const std::string file = std::string(path) + ".wav";
  return Content::Exists(file) ? LoadFile(Content::Locate(file)) : nullptr;
}

AudioClipPtr AudioClip::LoadFile(const std::string& file) {
  const SndfileHandle sound(file);
  // Unreadable or empty files, and those with more than two channels, give null.
  if (sound.error() || sound.frames() == 0 || sound.channels() > 2) return nullptr;

  AudioClip clip;
  clip.m_File = file;
  clip.m_FrameCount = sound.frames();
  clip.m_SampleRate = sound.samplerate();
  clip.m_ChannelCount = sound.channels();
  return std::make_shared<const AudioClip>(std::move(clip));
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
  SndfileHandle sound(m_File);
  // The buffer is sized from the stored channel count, so a file that now has more channels would
  // overrun it.
  if (sound.error() || sound.channels() != m_ChannelCount) return {};

  // Without this a file of floats reads as silence.
  sound.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  std::vector<std::int16_t> samples(m_FrameCount * m_ChannelCount);
  // Drops the unread tail when fewer frames arrive than were counted at loading.
  samples.resize(sound.readf(samples.data(), m_FrameCount) * m_ChannelCount);
  return samples;
}

}  // namespace clank
