#pragma once

#include <string_view>

#include "core/services/Service.h"

namespace clank {

/// The sounds of the garage's work, as core asks for them. The sound system provides it.
class EffectSounds {
 public:
  /// A sound's id is the name of its recipe in content/sounds/.
  virtual void PlayAudio(std::string_view /*audioName*/) {}
};

}  // namespace clank
