/*
 * Turns one shape of a recipe into rings of corners whose neighbours are joined into a solid.
 * BuildSkin has BuildAroundY pick a builder by kind, then thins, tapers and skews the result and
 * lays it along the shape's axis. Prisms and lofts stack their rings along y, revolved shapes
 * repeat a profile around y, and pipes string rings along a path. Whatever the builder, the rings
 * of one skin need equally many corners in matching order, because neighbours are joined corner to
 * corner.
 */
#include "engine/model/Skin.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/model/Outline.h"

namespace clank {
namespace {

constexpr int kRoundSides = 12;
constexpr int kPipeSides = 6;
constexpr int kCurveSteps = 3;

int Sides(const Shape& shape, int otherwise = kRoundSides) {
  return shape.style.sides > 0 ? shape.style.sides : otherwise;
}

float Fraction(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

// Zero degrees points along the second coordinate and 90 along the first. A ring therefore starts
// at +z, and a globe's profile at its top.
Vec2 Heading(float degrees) {
  return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Outline Ellipse(const Vec2& radii, int sides) {
  Outline outline;
  // Corners sit at odd half steps, so that sides rather than corners face the axes: four sides
  // give 45, 135, 225 and 315 degrees.
  for (int i = 0; i < sides; ++i) outline.push_back(radii * Heading(360 * Fraction(2 * i + 1, 2 * sides)));
  return outline;
}

Outline Rectangle(const Vec2& low, const Vec2& high) {
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline Pairs(const std::vector<float>& numbers, std::size_t first) {
  Outline outline;
  for (std::size_t i = first; i < numbers.size(); i += 2) outline.emplace_back(numbers[i], numbers[i + 1]);
  return outline;
}

/// Where the x, y and z of a shape built around y go when it is laid along `axis`.
glm::mat3 Basis(const Vec3& axis) {
  return {axis.x != 0 ? kForward : kRight, axis, axis.y != 0 ? kForward : kUp};
}

Skin::Ring RingAt(const Outline& outline, float y, bool startsBevel = false) {
  Skin::Ring ring{{}, startsBevel};
  for (const Vec2& corner : outline) ring.corners.emplace_back(corner.x, y, corner.y);
  return ring;
}

// `end` is the outline of the two bevelled ends. It is ignored without a bevel depth, so it may
// then be empty.
Skin Prism(const Outline& outline, const Outline& end, float length, float bevelDepth) {
  const float half = length / 2;
  if (bevelDepth <= 0) return {{RingAt(outline, -half), RingAt(outline, half)}};
  // The clamp keeps the shoulders from passing each other. Length 2 and depth 0.25 give rings at
  // -1, -0.75, 0.75 and 1.
  const float shoulder = std::max(half - bevelDepth, 0.0f);
  return {{RingAt(end, -half, true), RingAt(outline, -shoulder), RingAt(outline, shoulder, true), RingAt(end, half)}};
}

Skin Extrude(const Shape& shape, const Outline& outline, float length) {
  return Prism(outline, Inset(outline, shape.style.bevel), length, shape.style.bevelDepth);
}

Skin Box(const Shape& shape) {
  // Multiplying from the left applies the inverse of the basis, which takes the size into the
  // space the box is built in. Laid along x, a size of (4, 2, 1) becomes (1, 4, 2), with the 4
  // along y.
  const Vec3 size = glm::abs(Vec3(shape.numbers[0], shape.numbers[1], shape.numbers[2]) * Basis(shape.axis));
  const Vec2 half = Vec2(size.x, size.z) / 2.0f;
  // Two opposite bevels take at most 0.8 of the shortest side, so every face keeps some width.
  const float bevel = std::min(shape.style.bevel, 0.4f * std::min({size.x, size.y, size.z}));
  if (bevel <= 0) return Prism(Rectangle(-half, half), {}, size.y, 0);
  // The ends are chamfered by 0 only to give their rings as many corners as the cut outline.
  Skin skin =
      Prism(Chamfer(Rectangle(-half, half), bevel), Chamfer(Rectangle(bevel - half, half - bevel), 0), size.y, bevel);
  skin.hasCutCorners = true;
  return skin;
}

Skin Extrusion(const Shape& shape) {
  Outline outline = Pairs(shape.numbers, 1);
  // Mirrors the points in reverse order, so that the outline carries on round instead of crossing
  // itself. Points on x = 0 are their own mirror image and are not doubled: (0,0), (2,0), (2,1),
  // (0,1) gains just (-2,1) and (-2,0).
  for (std::size_t i = shape.isSymmetric ? outline.size() : 0; i-- > 0;) {
    if (outline[i].x != 0) outline.push_back(outline[i] * Vec2(-1, 1));
  }
  return Extrude(shape, outline, shape.numbers[0]);
}

Outline LoftSection(const Shape& shape, const Vec2& half, float shift) {
  Outline outline = shape.style.sides > 0 ? Ellipse(half, shape.style.sides)
                                          : Chamfer(Rectangle(-half, half), shape.corner * std::min(half.x, half.y));
  constexpr int kMiddleOfFront = 6;
  // This depends on the shape alone and not on the section, so all sections of a loft get the
  // extra corner or none does.
  if (shape.style.sides == 0 && shape.keel != 0) {
    outline.insert(outline.begin() + kMiddleOfFront, Vec2(0, half.y + shape.keel * half.x));
  }
  for (Vec2& corner : outline) corner.y += shift;
  return outline;
}

Skin Loft(const Shape& shape) {
  const std::vector<float>& n = shape.numbers;
  // Sections may be listed upwards or downwards; the end bevels must point away from the solid
  // either way.
  const float outwards = n[n.size() - 4] > n[0] ? 1 : -1;
  Skin skin;
  skin.isSmooth = shape.style.sides > 0;
  for (std::size_t i = 0; i < n.size(); i += 4) {
    const Vec2 half = Vec2(n[i + 1], n[i + 2]) / 2.0f;
    const float bevel = std::min(shape.style.bevel, 0.8f * std::min(half.x, half.y));
    const Outline end = LoftSection(shape, half - bevel, n[i + 3]);
    const bool isLast = i + 4 == n.size();
    // End bevels lie beyond the listed heights: sections from 0 to 3 with a bevel of 0.1 reach
    // from -0.1 to 3.1.
    if (i == 0 && bevel > 0) skin.rings.push_back(RingAt(end, n[i] - outwards * bevel, true));
    skin.rings.push_back(RingAt(LoftSection(shape, half, n[i + 3]), n[i], isLast));
    if (isLast && bevel > 0) skin.rings.push_back(RingAt(end, n[i] + outwards * bevel));
  }
  return skin;
}

/// Turns an outline of radius and height about y, through an arc that is centred on +z.
Skin Revolve(const Shape& shape, const Outline& profile) {
  // A part turn gets its share of the sides: 12 sides over 90 degrees make 3 steps.
  const int steps = std::max(CeilToInt(static_cast<float>(Sides(shape)) * shape.arc / 360), 1);
  Skin skin;
  skin.isSmooth = true;
  skin.hasCaps = shape.arc < 360;
  // A whole turn starts half a side round, so that flats rather than corners face the axes.
  const float start = skin.hasCaps ? -shape.arc / 2 : 180 / static_cast<float>(steps);
  for (int i = 0; i <= steps; ++i) {
    // On a whole turn the last ring repeats the first one's angle exactly, so that rounding leaves
    // no gap at the seam.
    const Vec2 heading = Heading(start + shape.arc * Fraction(skin.hasCaps ? i : i % steps, steps));
    Skin::Ring& ring = skin.rings.emplace_back();
    for (const Vec2& point : profile) ring.corners.emplace_back(point.x * heading.x, point.y, point.x * heading.y);
  }
  return skin;
}

Skin Tube(const Shape& shape, float outer, float inner, float height) {
  Outline profile = Rectangle({inner, -height / 2}, {outer, height / 2});
  const float bevel = std::min(shape.style.bevel, 0.3f * std::min(outer - inner, height));
  if (bevel <= 0) return Revolve(shape, profile);
  profile = Chamfer(profile, bevel);
  // Left where the cut put them, these two points would make a cone-shaped dimple in the middle of
  // each end.
  if (inner == 0) profile[1].x = profile[6].x = 0;  // There is no edge to cut on the axis.
  Skin skin = Revolve(shape, profile);
  skin.hasCutCorners = true;
  return skin;
}

// Closes the profile along the axis, last end first so that the points stay in order. A cone's two
// points gain only the centre of its base.
Skin Lathe(const Shape& shape, Outline profile) {
  if (profile.back().x != 0) profile.emplace_back(0, profile.back().y);
  if (profile.front().x != 0) profile.emplace_back(0, profile.front().y);
  return Revolve(shape, profile);
}

/// A sphere from its top down through `degrees` of latitude.
Skin Globe(const Shape& shape, float degrees) {
  // The steps match those around y: with 12 sides a sphere takes 6 and a dome 3.
  const int steps = CeilToInt(static_cast<float>(Sides(shape)) * degrees / 360);
  Outline profile;
  for (int i = 0; i <= steps; ++i) profile.push_back(shape.numbers[0] * Heading(degrees * Fraction(i, steps)));
  return Lathe(shape, profile);
}

Skin Torus(const Shape& shape) {
  Outline profile = Ellipse(Vec2(shape.numbers[1]), kPipeSides);
  for (Vec2& point : profile) point.x += shape.numbers[0];
  return Revolve(shape, profile);
}

/// A Catmull-Rom spline through the points.
std::vector<Vec3> Curve(const std::vector<Vec3>& points) {
  std::vector<Vec3> curve;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // The first and last points stand in for the neighbours that they lack.
    const Vec3& a = points[i == 0 ? 0 : i - 1];
    const Vec3& b = points[i];
    const Vec3& c = points[i + 1];
    const Vec3& d = points[std::min(i + 2, points.size() - 1)];
    // Each span leaves out its own end, which the next span starts with; only the very last point
    // is added separately. Four points become ten.
    for (int step = 0; step < kCurveSteps; ++step) {
      const float t = Fraction(step, kCurveSteps);
      curve.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

Skin Pipe(const Shape& shape) {
  const std::vector<float>& n = shape.numbers;
  std::vector<Vec3> path;
  for (std::size_t i = 1; i < n.size(); i += 3) path.emplace_back(n[i], n[i + 1], n[i + 2]);
  if (shape.isCurved) path = Curve(path);

  Skin skin;
  skin.isSmooth = true;
  const int last = static_cast<int>(path.size()) - 1;
  // The starting direction must not lie nearly along the pipe, or taking out its part along the
  // path would leave almost nothing to normalize.
  Vec3 across = std::abs(Normalized(path[1] - path[0]).x) < 0.9f ? kRight : kUp;
  for (int i = 0; i <= last; ++i) {
    // A ring faces halfway between the way in and the way out, so that a bend is mitred evenly.
    const Vec3 ahead =
        Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) + Normalized(path[i] - path[std::max(i - 1, 0)]));
    // Carrying the direction over from the ring before keeps the corners lined up, where a fresh
    // choice could twist the pipe.
    across = Normalized(across - ahead * glm::dot(across, ahead));
    // Narrowing late keeps a horn stout for most of its length.
    const float radius = n[0] * Lerp(1.0f, shape.tip, std::pow(Fraction(i, last), 1.5f));
    Skin::Ring& ring = skin.rings.emplace_back();
    for (const Vec2& corner : Ellipse(Vec2(radius), Sides(shape, kPipeSides))) {
      ring.corners.push_back(path[i] + across * corner.x + glm::cross(ahead, across) * corner.y);
    }
  }
  return skin;
}

Skin BuildAroundY(const Shape& shape) {
  const std::vector<float>& n = shape.numbers;
  switch (shape.kind) {
    case EShape::Box:
      return Box(shape);
    case EShape::Wedge:
      // Laid along x, this outline's first coordinate runs along kForward and its second upwards,
      // so the numbers read as width, height and depth.
      return Extrude(shape, {{-n[2] / 2, -n[1] / 2}, {n[2] / 2, -n[1] / 2}, {-n[2] / 2, n[1] / 2}}, n[0]);
    case EShape::Cylinder:
      return Tube(shape, n[0], 0, n[1]);
    case EShape::Cone:
      return Lathe(shape, {{n[0], -n[1] / 2}, {0, n[1] / 2}});
    case EShape::Sphere:
      return Globe(shape, 180);
    case EShape::Dome:
      return Globe(shape, 90);
    case EShape::Ring:
      return Tube(shape, n[0], n[1], n[2]);
    case EShape::Torus:
      return Torus(shape);
    case EShape::Lathe:
      return Lathe(shape, Pairs(n, 0));
    case EShape::Loft:
      return Loft(shape);
    case EShape::Extrusion:
      return Extrusion(shape);
    case EShape::Pipe:
      return Pipe(shape);
    case EShape::Group:
      break;
  }
  return {};
}

/// Moves each corner by `deform(corner, t)`, where t runs from 0 to 1 across the solid in `direction`.
template <class Deform>
void DeformAlong(Skin& skin, const Vec3& direction, Deform deform) {
  // The extent is measured before any corner moves, as t must refer to the undeformed solid. The
  // length of `direction` cancels out, and a solid with no extent along it gets t = 0.
  float low = std::numeric_limits<float>::max();
  float high = -low;
  for (const Skin::Ring& ring : skin.rings) {
    for (const Vec3& corner : ring.corners) {
      low = std::min(low, glm::dot(corner, direction));
      high = std::max(high, glm::dot(corner, direction));
    }
  }
  for (Skin::Ring& ring : skin.rings) {
    for (Vec3& corner : ring.corners)
      deform(corner, high > low ? (glm::dot(corner, direction) - low) / (high - low) : 0);
  }
}

}  // namespace

Skin BuildSkin(const Shape& shape) {
  Skin skin = BuildAroundY(shape);
  skin.isSmooth = skin.isSmooth && !shape.isFlat;
  const glm::mat3 basis = Basis(shape.axis);
  // Thinning scales y, which is the shape's axis only until the basis is applied, so it has to
  // come first. `thinTowards` is brought into that same space.
  DeformAlong(skin, shape.thinTowards * basis, [&](Vec3& corner, float t) { corner.y *= Lerp(1.0f, shape.thinTo, t); });
  DeformAlong(skin, kUp, [&](Vec3& corner, float t) {
    // Skew is added after the taper and is not shrunk by it: with taper 0.5 and skew 1, a corner
    // at x = 4 ends at 3 on top and 3.5 halfway up.
    const Vec2 across = Vec2(corner.x, corner.z) * Lerp(Vec2(1), shape.taper, t) + shape.skew * t;
    corner = basis * Vec3(across.x, corner.y, across.y);
  });
  return skin;
}

}  // namespace clank
