#pragma once

#include "core/app/GameInstance.h"

namespace clank {

/// The game's side of the relay that carries online fights. There is no relay yet, and so never a room.
class NetworkManager {
 public:
  /// Ends online play.
  static void LeaveRoom() { GameInstance::m_IsOnlinePlay = false; }
};

}  // namespace clank
