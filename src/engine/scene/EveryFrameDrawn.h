#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace clank {

/// While it is enabled, the host draws every frame even when nobody touches the game: for a level where the motion is
/// the point, such as a fight.
class EveryFrameDrawn : public Component {
 public:
  void OnEnable() override { ++Application::s_EveryFrameHolders; }
  void OnDisable() override { --Application::s_EveryFrameHolders; }
};

}  // namespace clank
