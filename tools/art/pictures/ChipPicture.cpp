#include "art/pictures/ChipPicture.h"

#include <QPainter>

#include "art/studio/Mannequin.h"
#include "engine/animation/Clip.h"
#include "engine/base/Enum.h"
#include "engine/model/Mesher.h"
#include "engine/render/MeshRenderer.h"

namespace clank::art {
namespace {

constexpr int kSamples = 40;
constexpr int kTrailSamples = 14;
/// A fist that travels less than this share of the other's way leaves no trail.
constexpr float kIdleShare = 0.6f;
constexpr Angle kAngle{58, 20};
/// Neighbouring chips get hues that are far apart.
constexpr int kHueStep = 140;

using Path = std::vector<Vec3>;

/// Where a fist is through one round of the clip.
Path PathOf(Mannequin& robot, std::string_view mount, std::string_view clip) {
  Path path;
  for (int i = 0; i < kSamples; ++i) {
    robot.Strike(clip, Clip::Load(clip).length * static_cast<float>(i) / kSamples);
    path.push_back(robot.Node().Find(mount)->Position());
  }
  return path;
}

/// The part of a path that leads up to a sample, newest first.
Path TrailOf(const Path& path, int sample) {
  constexpr float kLeastStep = 0.04f;
  Path trail{path[sample]};
  for (int age = 1; age <= kTrailSamples; ++age) {
    const Vec3& point = path[(sample + kSamples - age) % kSamples];
    if (glm::distance(point, trail.back()) > kLeastStep) trail.push_back(point);
  }
  return trail;
}

float LengthOf(const Path& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

void AddTrail(GameObject& parent, const Path& trail) {
  if (trail.size() < 2) return;
  Shape pipe = ParseShape("pipe .085, 0 0 0, 0 0 1 tip .05 glow");
  pipe.numbers.resize(1);
  for (const Vec3& point : trail) pipe.numbers.insert(pipe.numbers.end(), {point.x, point.y, point.z});
  auto mesh = std::make_shared<Mesh>();
  AddShape(*mesh, pipe);
  parent.CreateChild("Trail").AddComponent<MeshRenderer>(mesh).MaterialAt().glow = {1, 0.72f, 0.1f, 1};
}

/// Poses a robot at the moment when a fist is farthest forward at the end of a long swing. Gives the angle that
/// shows it best: from the left, if the right arm has no part in it.
Angle StageAttack(GameObject& subject, std::string_view clip) {
  Mannequin robot(subject);
  for (const EPartSlot kind : {EPartSlot::Head, EPartSlot::Core, EPartSlot::Arm}) robot.Wear(kind, ECore::Medium);
  robot.Paint({1, 1, 1}, {-1, -1, -1});
  const Path paths[] = {PathOf(robot, "LWeapon", clip), PathOf(robot, "RWeapon", clip)};

  int moment = 0;
  float best = 0;
  float swing = 0;
  for (const Path& path : paths) {
    for (int sample = 0; sample < kSamples; ++sample) {
      const float length = LengthOf(TrailOf(path, sample));
      const float score = length / 2 + path[sample].z;
      if (score <= best) continue;
      best = score;
      moment = sample;
      swing = length;
    }
  }
  robot.Strike(clip, Clip::Load(clip).length * static_cast<float>(moment) / kSamples);
  for (const Path& path : paths) {
    const Path trail = TrailOf(path, moment);
    if (LengthOf(trail) >= swing * kIdleShare) AddTrail(subject, trail);
  }
  const bool usesRight = LengthOf(TrailOf(paths[1], moment)) >= swing * kIdleShare;
  return {usesRight ? kAngle.yaw : -kAngle.yaw, kAngle.pitch};
}

/// Paints on a canvas of 100 by 100.
void PaintChip(QPainter& painter, const QColor& color) {
  constexpr int kPins = 6;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xd8b25a));
  for (int pin = 0; pin < kPins; ++pin) {
    const double along = 20 + pin * 11;
    painter.drawRoundedRect(QRectF(along, 2, 5, 96), 1, 1);
    painter.drawRoundedRect(QRectF(2, along, 96, 5), 1, 1);
  }
  QRadialGradient face(50, 45, 58);
  face.setColorAt(0, color);
  face.setColorAt(1, color.darker(330));
  painter.setBrush(face);
  painter.setPen(QPen(color.lighter(130), 2));
  painter.drawPolygon(QPolygonF({{18, 9}, {87, 9}, {91, 13}, {91, 87}, {87, 91}, {13, 91}, {9, 87}, {9, 18}}));
}

}  // namespace

QImage ShootChip(Studio& studio, EChip chip, int side) {
  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(side / 100.0, side / 100.0);
  PaintChip(painter, QColor::fromHsv(static_cast<int>(chip) * kHueStep % 360, 200, 170));
  if (chip == EChip::None) return picture;
  const Angle angle = StageAttack(studio.NewSubject(), "robot/chips/" + std::string(EnumName(chip)));
  studio.Frame(angle, picture.size());
  painter.drawImage(QRectF(4, 4, 92, 92), studio.ShootCutOut(picture.size()));
  return picture;
}

}  // namespace clank::art
