/*
 * Converts between canvas pixels and world points, and keeps the list of running cameras. Both
 * conversions and the fitted field of view rest on PixelsPerUnit, so they agree in any window.
 * Enabling appends to the list and disabling erases from it, so when the newest camera goes, the
 * one enabled before it takes over.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Screen.h"

namespace clank {
namespace {

std::vector<Ref<Camera>>& RunningCameras() {
  // Never deleted: the scene may still disable components while the process ends.
  static auto& running = *new std::vector<Ref<Camera>>;
  return running;
}

}  // namespace

Ref<Camera> Camera::Main() {
  return RunningCameras().empty() ? nullptr : RunningCameras().back();
}

float Camera::FittedFieldOfView() const {
  return 2 * glm::degrees(std::atan(Screen::Height() / 2 / PixelsPerUnit()));
}

float Camera::PixelsPerUnit() const {
  // A canvas of 900 by 900 at 16:9 frames 506.25 pixels, not 900, which lowers the scale.
  const float framedHeight = std::min(Screen::Height(), Screen::Width() / m_NarrowestAspect);
  return framedHeight / 2 / std::tan(glm::radians(m_FieldOfView) / 2);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Vec2 slope = (Vec2(screen) - Screen::Size() / 2.0f) / PixelsPerUnit();
  return Node().Position() + Node().Rotation() * (Vec3(slope, 1) * screen.z);
}

std::optional<Vec3> Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 seen = Pose{Node().Position(), Node().Rotation()}.Unapply(world);
  // This also keeps a zero depth out of the division below.
  if (seen.z < kNearPlane) return std::nullopt;
  return Vec3(Screen::Size() / 2.0f + Vec2(seen) / seen.z * PixelsPerUnit(), seen.z);
}

void Camera::OnEnable() {
  RunningCameras().emplace_back(this);
  View::Open();
}

void Camera::OnDisable() {
  std::erase(RunningCameras(), Ref(this));
}

}  // namespace clank
