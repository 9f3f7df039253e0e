#pragma once

#include "platform/settings/Settings.h"

// What the game reports itself to run on.

namespace clank {

inline bool IsAndroid() {
  return Settings::Get("platform") == "Android";
}

inline bool IsIOS() {
  return Settings::Get("platform") == "iOS";
}

inline bool IsMobileDevice() {
  return IsAndroid() || IsIOS();
}

}  // namespace clank
