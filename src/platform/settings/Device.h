#pragma once

#include "platform/settings/Settings.h"

namespace clank {

/// Whether the game reports itself to run on a phone.
inline bool IsMobileDevice() {
  const std::string& platform = Settings::Get("platform");
  return platform == "Android" || platform == "iOS";
}

}  // namespace clank
