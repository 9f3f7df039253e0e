#pragma once

#include <cstdint>
#include <functional>

namespace clank {

/// Game time. It moves only with frames, whatever the display does.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kPhysicsStepsPerSecond = 50;

  /// Seconds in one frame, for Update and LateUpdate.
  static constexpr float kDeltaTime = 1.0f / kFramesPerSecond;
  /// Seconds in one physics step, for FixedUpdate.
  static constexpr float kFixedDeltaTime = 1.0f / kPhysicsStepsPerSecond;

  /// The number of frames begun since launch.
  static std::int64_t FrameCount() { return s_FrameCount; }
  /// Seconds of game time since launch.
  static double Now() { return static_cast<double>(s_FrameCount) / kFramesPerSecond; }

 private:
  friend class Scene;
  static inline std::int64_t s_FrameCount = 0;
};

/// The date and time in the world outside.
class WallClock {
 public:
  static constexpr int kSecondsPerDay = 24 * 60 * 60;

  /// Seconds since 1970-01-01 00:00 UTC.
  static double UtcNow();
  /// Replaces the system's clock; an empty function brings it back.
  static void SetSource(std::function<double()> utcNow);
};

}  // namespace clank
