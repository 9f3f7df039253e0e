#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clank {

class AudioClip;

/// A clip, or none. Clips are shared and compared by identity.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono or stereo sound in a WAV file. Its samples stay on disk until something is to be heard.
class AudioClip {
 public:
  /// By content path without the extension, such as "SFX/SFX_Collect". None when there is no such content.
  static AudioClipPtr Load(std::string_view path);
  /// None when the file is missing, empty or no sound that we can play.
  static AudioClipPtr LoadFile(const std::string& file);

  /// In seconds.
  double Length() const { return static_cast<double>(m_FrameCount) / m_SampleRate; }
  int SampleRate() const { return m_SampleRate; }
  int ChannelCount() const { return m_ChannelCount; }
  /// Decodes the file, with the channels interleaved. Empty when it can no longer be read.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  AudioClip() = default;

  std::string m_File;
  std::int64_t m_FrameCount = 0;
  int m_SampleRate = 0;
  int m_ChannelCount = 0;
};

}  // namespace clank
