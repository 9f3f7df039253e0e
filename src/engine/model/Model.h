#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace clank {

/// One object of a model, as its recipe describes it.
struct ModelNode {
  std::string name;
  Pose pose;
  bool isActive = true;
  /// Degrees a second about the node's own axes.
  Vec3 spin{0};
  /// The size of the box that the node marks, centred on it.
  std::optional<Vec3> bounds;
  /// Null for a node that draws nothing.
  std::shared_ptr<const Mesh> mesh;
  /// One for each material slot.
  std::vector<Material> materials;
  std::vector<ModelNode> children;
};

/// What one recipe in content/models/ builds. docs/content.md describes the format.
struct Model {
  /// The model of that name, such as "Weapon/Axe". It is built once and kept. A bad recipe throws a ContentError.
  static const Model& Load(std::string_view name);
  static bool Exists(std::string_view name);
  /// The recipe's path below content/.
  static std::string RecipePath(std::string_view name);

  /// Adds the model's objects as the last child of `parent`, named for the last part of `name`. They carry a
  /// MeshRenderer, Spin or ModelBounds where the recipe asks for one.
  static GameObject& Instantiate(GameObject& parent, std::string_view name);

  /// One of `meshes`, or null.
  std::shared_ptr<const Mesh> FindMesh(std::string_view name) const;

  ModelNode root;
  /// Loose meshes for code to place, such as the pieces of a robot. They go with the root's materials.
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
};

/// A box that a recipe marks for the game, centred on this object and in its space.
class ModelBounds : public Component {
 public:
  explicit ModelBounds(const Vec3& size) : m_Size(size) {}

  Vec3 m_Size;
};

}  // namespace clank
