#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace clank {

class SoundDevice;

/// One input of the sound device's mixer. The device is open for as long as there is a voice.
class Voice {
 public:
  /// Null without a window or without a sound device.
  static std::unique_ptr<Voice> Create();

  explicit Voice(std::shared_ptr<SoundDevice> device);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Configure(float volume, float pitch, bool looping);
  void Start(const AudioClipPtr& clip);
  void SetPaused(bool paused);
  void Stop();

 private:
  std::shared_ptr<SoundDevice> m_Device;
  unsigned m_Source = 0;
};

}  // namespace clank
