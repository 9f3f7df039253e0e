#pragma once

#include <QImage>
#include <string_view>

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace clank::art {

/// Where a subject is seen from. Yaw 0 looks at its front (+z) and 90 at its right side; pitch looks down on it.
struct Angle {
  /// "front", "back", "left", "right", "top", "hero", "YAW" or "YAW:PITCH". Anything else throws.
  static Angle Parse(std::string_view text);

  float yaw = 32;
  float pitch = 14;
};

/// A window with a camera and lights, in which things are put up and photographed.
class Studio {
 public:
  Studio();

  /// Clears away the last subject and gives an empty object for the next. Lights or an Environment put on it take the
  /// place of the studio's own.
  GameObject& NewSubject();
  /// Lets game time pass.
  void Run(float seconds);

  /// Moves the camera and the lights so that the subject's visible meshes fill a picture of this size.
  /// There is no floor, so they lose their shadows.
  void Frame(Angle angle, QSize size);
  /// Puts the camera and the lights at a pose.
  void Aim(const Pose& pose, float fieldOfView);

  /// What the camera sees, drawn at twice the size and scaled down.
  QImage Shoot(QSize size);
  /// The same without the backdrop, which becomes transparent.
  QImage ShootCutOut(QSize size);
  /// What the camera sees, pixel for pixel as the game would show it.
  QImage Grab(QSize size);

 private:
  Host m_Host;
  Ref<Camera> m_Camera;
  Ref<Environment> m_Backdrop;
  Ref<GameObject> m_Subject;
};

}  // namespace clank::art
