#pragma once

namespace clank {

/// The state of the running fight.
class CGameMode {
 public:
  /// From the start tap until the fight is reset.
  static inline bool m_MatchStarted = false;
};

}  // namespace clank
