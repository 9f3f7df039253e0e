#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace clank {

/// Looks along its object's +z and fills the window. Screen positions are canvas pixels with y up.
class Camera : public Component {
 public:
  static constexpr float kNearPlane = 0.3f;
  static constexpr float kFarPlane = 400;

  explicit Camera(float fieldOfView = 38) : m_FieldOfView(fieldOfView) {}

  /// The running camera that was enabled last, or empty. Without one, no 3D view is drawn.
  static Ref<Camera> Main();

  /// Degrees from the bottom of the picture to its top.
  float FieldOfView() const { return m_FieldOfView; }
  void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

  /// A window narrower than this (width / height) sees more above and below rather than less at the sides. The default
  /// keeps the world lined up with the canvas; a camera whose owner allows for the window's shape wants a lower one.
  void SetNarrowestAspect(float aspect) { m_NarrowestAspect = aspect; }
  /// The vertical field of view in the window as it is now.
  float FittedFieldOfView() const;

  /// The point at screen position (x, y) that lies z units in front of the camera.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// The inverse. Empty for a point that is not in front of the camera.
  std::optional<Vec3> WorldToScreenPoint(const Vec3& world) const;
  /// How many canvas pixels one unit covers at a distance of 1.
  float PixelsPerUnit() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float m_FieldOfView;
  float m_NarrowestAspect = 16.0f / 9;
};

}  // namespace clank
