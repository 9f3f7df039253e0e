/*
 * Takes a frame time only when the host has drawn a new picture, and writes the smoothed value to
 * the label named frameTime.
 */
#include "frontend/debug/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/host/Host.h"
#include "engine/ui/Label.h"

namespace clank {
namespace {

// One 36 ms frame after a steady 16 ms moves the shown value only to 18 ms.
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSDisplay::Awake() {
  KeepFirstInstance();
}

void FPSDisplay::Update() {
  if (std::exchange(m_FramesDrawn, Host::FramesDrawn()) == Host::FramesDrawn()) return;
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<float> elapsed = now - std::exchange(m_LastDraw, now);
  m_FrameTime = Lerp(m_FrameTime, elapsed.count(), kSmoothing);
  Find<Label>("frameTime")->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", m_FrameTime * 1000, 1 / m_FrameTime));
}

}  // namespace clank
