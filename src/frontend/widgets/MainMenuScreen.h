#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

/// A game mode's main menu, as the fight and the mode screens see it: they only hand the player back to it, or take
/// the player away from it.
class MainMenuScreen : public Behaviour {
 public:
  /// Does nothing while the other mode is the current one.
  virtual void OpenScreen() = 0;
  /// The robot stays on show.
  virtual void CloseScreen() = 0;
};

}  // namespace clank
