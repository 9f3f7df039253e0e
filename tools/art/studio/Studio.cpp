/*
 * Sets up a lit scene around one subject at a time and turns what the camera sees into pictures.
 * NewSubject has to come before Frame, which measures the subject's meshes and works out the
 * camera's pose for Aim. The camera sits on the same object that holds the lights as children, so
 * the light falls from the same side of the picture at any angle. Shoot and ShootCutOut both end
 * in Grab, which draws the window and reads it back.
 */
#include "art/studio/Studio.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/host/qt/Stage.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace clank::art {
namespace {

constexpr float kFieldOfView = 20;
// The share of the picture that a framed subject spans.
constexpr float kFill = 0.9f;
constexpr Color kBackdrop{0.16f, 0.19f, 0.25f, 1};

constexpr std::pair<std::string_view, Angle> kNamedAngles[] = {
    {"hero", {}}, {"front", {0, 3}}, {"back", {180, 3}}, {"right", {90, 3}}, {"left", {270, 3}}, {"top", {90, 85}}};

/// The corners of all visible meshes below `subject`, as seen from `eye`.
std::vector<Vec3> PointsOf(const GameObject& subject, const Pose& eye) {
  std::vector<Vec3> points;
  for (const Ref<MeshRenderer>& renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->IsRunning() || !renderer->SharedMesh()) continue;
    for (const Vertex& vertex : renderer->SharedMesh()->vertices) {
      // From the mesh's own space to the world, and from there into the space of the eye, where z
      // is the depth along the view.
      points.push_back(eye.Unapply(renderer->Node().WorldPose().Apply(vertex.position)));
    }
  }
  return points;
}

}  // namespace

Angle Angle::Parse(std::string_view text) {
  for (const auto& [name, angle] : kNamedAngles) {
    if (text == name) return angle;
  }
  const QByteArrayList numbers = QByteArray(text.data(), std::ssize(text)).split(':');
  bool isYaw = false;
  bool isPitch = true;
  // A lone yaw keeps the default pitch, so "90" means 90:14, and isPitch starts out true for that
  // case. Empty text fails as a yaw.
  const Angle angle{numbers[0].toFloat(&isYaw), numbers.size() > 1 ? numbers[1].toFloat(&isPitch) : Angle{}.pitch};
  if (!isYaw || !isPitch) throw std::invalid_argument("\"" + std::string(text) + "\" is not an angle");
  return angle;
}

Studio::Studio() : m_Host({.window = true, .width = 64, .height = 64, .title = "Clankfray art"}) {
  GameObject& rig = Scene::Persistent().CreateChild("Studio");
  m_Camera = rig.AddComponent<Camera>();
  m_Camera->SetNarrowestAspect(0.1f);
  m_Backdrop = rig.AddComponent<Environment>(Atmosphere{.zenith = kBackdrop, .horizon = kBackdrop});

  const auto addLight = [&](ELight kind, const Color& color, float intensity, const Quat& rotation) {
    GameObject& light = rig.CreateChild("Light");
    light.SetLocalRotation(rotation);
    light.AddComponent<Light>(kind, color, intensity);
  };
  addLight(ELight::Key, {1, 0.94f, 0.84f, 1}, 1.1f, Euler(32, 38, 0));
  addLight(ELight::Rim, {0.6f, 0.82f, 1, 1}, 1.3f, Euler(15, -115, 0));
}

GameObject& Studio::NewSubject() {
  if (m_Subject) {
    m_Subject->Destroy();
    // A frame runs between the old subject's end and the new one's start, so game time moves on a
    // little here.
    m_Host.Step();
  }
  m_Subject = Scene::Level().CreateChild("Subject");
  return *m_Subject;
}

void Studio::Run(float seconds) {
  for (int frame = RoundToInt(seconds * Time::kFramesPerSecond); frame > 0; --frame) m_Host.Step();
}

void Studio::Frame(Angle angle, QSize size) {
  for (const auto& renderer : m_Subject->GetComponentsInChildren<MeshRenderer>()) renderer->SetCastsShadow(false);
  // The camera looks along its own +z, so half a turn is added to have yaw 0 face the subject's
  // front.
  const Pose turned{.rotation = Euler(angle.pitch, 180 + angle.yaw, 0)};
  const std::vector<Vec3> points = PointsOf(*m_Subject, turned);
  // With no mesh to measure, the camera looks at the origin from 10 units away.
  if (points.empty()) return Aim({turned.Apply(Vec3(0, 0, -10)), turned.rotation}, kFieldOfView);

  // Slide each side of the camera's pyramid up against the points; the camera goes where opposite sides meet.
  const Vec2 slope = Vec2(static_cast<float>(size.width()) / static_cast<float>(size.height()), 1) *
                     (kFill * std::tan(glm::radians(kFieldOfView) / 2));
  // slope is how far the filled part of the view reaches sideways and upwards per unit of depth.
  // low and high are where the side planes that touch the outermost points cross depth 0.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  float nearest = low.x;
  for (const Vec3& point : points) {
    low = glm::min(low, Vec2(point) + slope * point.z);
    high = glm::max(high, Vec2(point) - slope * point.z);
    nearest = std::min(nearest, point.z);
  }
  const Vec2 depth = (low - high) / (2.0f * slope);
  // Points at x = -1 and 1 with z = 0 and a slope of 0.16 give low -1, high 1 and a depth of -2 /
  // 0.32 = -6.25. The smallest depth is the farthest back, so the tighter axis decides, and the
  // nearest point stays beyond the near plane.
  const Vec3 position((low + high) / 2.0f, std::min({depth.x, depth.y, nearest - Camera::kNearPlane}));
  Aim({turned.Apply(position), turned.rotation}, kFieldOfView);
}

void Studio::Aim(const Pose& pose, float fieldOfView) {
  m_Camera->Node().SetLocalPose(pose);
  m_Camera->SetFieldOfView(fieldOfView);
}

QImage Studio::Grab(QSize size) {
  m_Host.Resize(size.width(), size.height());
  m_Host.Draw();
  return Stage::Window().grabWindow().convertToFormat(QImage::Format_RGB32);
}

QImage Studio::Shoot(QSize size) {
  // Each final pixel blends several drawn ones, which smooths the edges.
  return Grab(size * 2).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Studio::ShootCutOut(QSize size) {
  const auto shootOn = [&](const Color& backdrop) {
    m_Backdrop->m_Atmosphere.zenith = m_Backdrop->m_Atmosphere.horizon = backdrop;
    return Shoot(size);
  };
  // Over black, a see-through pixel is already its colour times its opacity, which is just what
  // the premultiplied format stores.
  QImage picture = shootOn(kBlack).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage onWhite = shootOn(kWhite);
  m_Backdrop->m_Atmosphere.zenith = m_Backdrop->m_Atmosphere.horizon = kBackdrop;

  // A pixel is as transparent as the backdrop changes it.
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QRgb dark = picture.pixel(x, y);
      // Bare backdrop goes from 0 to 255 and gets opacity 0; a solid pixel stays the same and gets
      // 255. A pixel that is darker on white counts as no change.
      const int opacity = 255 - std::max(qGray(onWhite.pixel(x, y)) - qGray(dark), 0);
      // A premultiplied colour may not exceed its alpha, so the brightest channel is the lower
      // bound.
      const int alpha = std::max({opacity, qRed(dark), qGreen(dark), qBlue(dark)});
      picture.setPixel(x, y, qRgba(qRed(dark), qGreen(dark), qBlue(dark), alpha));
    }
  }
  return picture;
}

}  // namespace clank::art
