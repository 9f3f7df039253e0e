#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace clank {
namespace {

// Clear of the markings that are laid on a floor.
constexpr float kShadowLift = 0.03f;
constexpr float kShadowOpacity = 0.42f;
// Units by which a shadow's edge spreads for each unit of its caster's height.
constexpr float kPenumbra = 0.05f;
// A disc's edge fades over its outer part, so it is drawn this much larger than its caster.
constexpr float kShadowMargin = 1.45f;
// The sine of the lowest elevation at which shadows still lengthen.
constexpr float kLowestSun = 0.35f;

void CastShadow(DrawList& list, const Pose& caster) {
  const Vec3 light = list.key.direction;
  const Vec2 slant = Vec2(light.x, light.z) / std::max(-light.y, kLowestSun);
  const auto project = [&](const Vec3& point) { return Vec2(point.x, point.z) + slant * point.y; };

  // An ellipsoid's shadow is an ellipse whose spread is the sum of those of its three projected axes.
  const float blur = kPenumbra * std::max(caster.position.y, 0.2f);
  float xx = blur * blur;
  float xz = 0;
  float zz = xx;
  for (const Vec3& unit : {kRight, kUp, kForward}) {
    const Vec2 axis = project(caster.rotation * (unit * caster.scale)) * kShadowMargin;
    xx += axis.x * axis.x;
    xz += axis.x * axis.y;
    zz += axis.y * axis.y;
  }
  const Vec2 axisA = Vec2(xx, xz) / std::sqrt(xx);
  const Vec2 axisB(0, std::sqrt(std::max(zz - axisA.y * axisA.y, 0.0f)));
  const float opacity = kShadowOpacity / (1 + 0.3f * caster.position.y);
  list.AddFloorShadow(project(caster.position), axisA, axisB, opacity);
}

void ChoosePointLights(DrawList& list) {
  std::sort(list.flashes.begin(), list.flashes.end(),
            [](const auto& a, const auto& b) { return a.intensity > b.intensity; });
  list.points.insert(list.points.end(), list.flashes.begin(), list.flashes.end());
  if (list.points.size() > Light::kMaxPointLights) list.points.resize(Light::kMaxPointLights);
}

}  // namespace

DrawList DrawList::Gather() {
  DrawList list;
  list.camera = Camera::Main().Get();
  if (!list.camera) return list;

  for (const Visual* visual : Visual::Running()) visual->Draw(list);
  for (const Pose& caster : list.casters) {
    if (list.key.intensity > 0 && caster.position.y >= 0) CastShadow(list, caster);
  }
  ChoosePointLights(list);
  const Vec3 ahead = list.camera->Node().Forward();
  std::stable_sort(list.sprites.begin(), list.sprites.end(), [&](const Sprite& a, const Sprite& b) {
    return glm::dot(a.center, ahead) > glm::dot(b.center, ahead);
  });
  return list;
}

void DrawList::AddFloorShadow(Vec2 center, Vec2 axisA, Vec2 axisB, float opacity) {
  shadows.push_back({.shape = ESprite::Disc,
                     .center = {center.x, kShadowLift, center.y},
                     .right = {axisA.x, 0, axisA.y},
                     .up = {axisB.x, 0, axisB.y},
                     .color = {0.01f, 0.01f, 0.04f, opacity}});
}

}  // namespace clank
