#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace clank {

class Camera;

/// All that one frame shows, in the game's own space.
struct DrawList {
  struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    std::size_t slot = 0;
    Pose pose;
    Material material;
  };
  struct DirectionalLight {
    Vec3 direction = -kUp;
    Color color = kBlack;
    float intensity = 0;
  };
  struct PointLight {
    Vec3 position{0};
    Color color = kBlack;
    float intensity = 0;
    float range = 1;
  };
  struct Caption {
    std::string text;
    /// In canvas pixels.
    Vec2 center{0};
    float height = 0;
    Color color = kWhite;
  };

  /// Asks every running Visual for its part. The list is empty when there is no camera.
  static DrawList Gather();

  /// Adds a soft dark ellipse on the floor with these two half axes, all given as x and z.
  void AddFloorShadow(Vec2 center, Vec2 axisA, Vec2 axisB, float opacity);

  const Camera* camera = nullptr;
  Atmosphere atmosphere;
  DirectionalLight key;
  DirectionalLight rim;
  /// Once gathered, at most Light::kMaxPointLights: the scene's own, then the brightest of `flashes`.
  std::vector<PointLight> points;
  std::vector<PointLight> flashes;
  std::vector<MeshPart> meshes;
  /// The ellipsoids that keep the key light off the floor, as poses of a sphere of radius 1.
  std::vector<Pose> casters;
  std::vector<Sprite> shadows;
  /// From far to near once gathered. They are drawn after the shadows.
  std::vector<Sprite> sprites;
  std::vector<Caption> captions;
};

}  // namespace clank
