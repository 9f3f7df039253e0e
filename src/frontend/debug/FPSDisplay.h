#pragma once

#include <chrono>

#include "core/framework/CSingleton.h"

namespace clank {

/// Shows the time between drawn pictures, for the rest of the run.
class FPSDisplay final : public CSingleton<FPSDisplay> {
  void Awake() override;
  void Update() override;
  void OnDraw();

  std::chrono::steady_clock::time_point m_LastDraw = std::chrono::steady_clock::now();
  /// Smoothed, in seconds.
  float m_FrameTime = Time::kDeltaTime;
};

}  // namespace clank
