#pragma once

#include <string>

#include "engine/base/Math.h"

namespace clank {

struct CEventPlayer_TouchScreen {};
/// A touch ended, after this drag.
struct CEventPlayer_TouchReleased {
  Vec3 m_ReleaseVector{0};
};
/// The keyboard returned this text. A field listens from the press of its edit button until it has one.
struct CEventPlayer_WaitForKeyboardInput {
  std::string m_Text;
};

}  // namespace clank
