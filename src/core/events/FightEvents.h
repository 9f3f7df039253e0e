#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

// The fight and the camera.

namespace clank {

/// The player tapped to start the fight.
struct CEventPlayer_PlayerGameStarted {};
struct CEventPlayer_PlayerGameEnded {};
struct CEventPlayer_PlayerWin {};
struct CEventPlayer_PlayerLose {};
struct CEventPlayer_TournamentWin {};
struct CEventPlayer_RobotDestroyed {
  Ref<GameObject> m_Character;
};
struct CEventPlayer_UpdatePlayerHP {
  float m_HP = 0;
  float m_HPMax = 0;
  float m_HPHealMax = 0;
};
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
struct CEventPlayer_SetMainMenuCameraPosOffset {
  Vec3 m_PosOffset{0};
};

}  // namespace clank
