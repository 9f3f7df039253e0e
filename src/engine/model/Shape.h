#pragma once

#include <glm/mat4x4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace clank {

enum class EShape { Box, Wedge, Cylinder, Cone, Sphere, Dome, Ring, Torus, Lathe, Loft, Extrusion, Pipe, Group };

/// The settings that a shape takes from its file or from the line that uses its group, unless it gives its own.
struct ShapeStyle {
  ESurface surface = ESurface::Primary;
  Color color = kWhite;
  float shade = 1;
  /// The brightness of the shape's lowest point against its highest.
  float fade = 1;
  /// The brightness of bevels against the faces beside them.
  float edge = 1;
  float bevel = 0;
  /// How far a bevel reaches along the shape's axis.
  float bevelDepth = 0;
  /// The number of sides of a round shape; 0 leaves it to the shape.
  int sides = 0;
  int slot = 0;
};

/// One line of a model recipe. docs/content.md describes the words.
struct Shape {
  EShape kind = EShape::Box;
  std::vector<float> numbers;
  std::string group;
  ShapeStyle style;

  /// Shapes are built around y and then laid along this axis.
  Vec3 axis = kUp;
  Vec2 taper{1};
  Vec2 skew{0};
  Vec3 thinTowards = kUp;
  float thinTo = 1;
  float arc = 360;
  float corner = 0.4f;
  float keel = 0;
  float tip = 1;
  bool isSymmetric = false;
  bool isCurved = false;
  bool isFlat = false;

  /// One transform for each copy of the shape.
  std::vector<glm::mat4> copies{glm::mat4(1)};
};

// These throw std::invalid_argument, saying which word is wrong.
Shape ParseShape(std::string_view line, const ShapeStyle& inherited = {});
ShapeStyle ParseStyle(std::string_view line);
/// Reads "at", "rot" and "scale", in any order.
Pose ParsePose(std::string_view line);

}  // namespace clank
