#pragma once

// The fight and the camera.

namespace clank {

struct CEventPlayer_PlayerWin {};
/// The saws that end a long fight have started, or were reset.
struct CEventPlayer_SawbladeActivated {
  bool m_IsActivate = false;
};

/// The player's booster became usable or unusable.
struct CEventPlayer_CanBoost {
  bool m_CanBoost = false;
};
struct CEventPlayer_BoostForward {};
struct CEventPlayer_BoostBackward {};
struct CEventPlayer_BoostUpward {};

/// For this many seconds.
struct CEventPlayer_ShakeCamera {
  float m_ShakeDuration = 0;
};

}  // namespace clank
