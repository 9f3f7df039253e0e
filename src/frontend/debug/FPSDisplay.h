#pragma once

#include <chrono>
#include <cstdint>

#include "core/framework/CSingleton.h"

namespace clank {

/// Shows the time between drawn pictures, for the rest of the run. As its own text changes with each, the window is
/// drawn as often as the host allows while it shows.
class FPSDisplay final : public CSingleton<FPSDisplay> {
  void Awake() override;
  void Update() override;

  std::chrono::steady_clock::time_point m_LastDraw = std::chrono::steady_clock::now();
  std::int64_t m_FramesDrawn = 0;
  /// Smoothed, in seconds.
  float m_FrameTime = Time::kDeltaTime;
};

}  // namespace clank
