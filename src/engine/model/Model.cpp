/*
 * Loads models by name and turns them into game objects. Instantiate takes the kept model from
 * Load, building it on first use, and CreateObject walks its nodes from parent to child. Objects
 * made from one model share its meshes.
 */
#include "engine/model/Model.h"

#include "engine/model/Recipe.h"
#include "engine/model/Spin.h"
#include "engine/render/MeshRenderer.h"

namespace clank {
namespace {

GameObject& CreateObject(GameObject& parent, const ModelNode& node) {
  GameObject& object = parent.CreateChild(node.name);
  object.SetLocalPose(node.pose);
  object.SetActive(node.isActive);
  if (node.mesh) object.AddComponent<MeshRenderer>(node.mesh, node.materials);
  if (node.spin != Vec3(0)) object.AddComponent<Spin>(node.spin);
  if (node.bounds) object.AddComponent<ModelBounds>(*node.bounds);
  for (const ModelNode& child : node.children) CreateObject(object, child);
  return object;
}

}  // namespace

const Model& Model::Load(std::string_view name) {
  // Map entries do not move, so references handed out stay good as more models load. A recipe that
  // throws is not kept.
  static std::map<std::string, Model, std::less<>> models;
  if (const auto found = models.find(name); found != models.end()) return found->second;
  Model model = BuildModel(Content::Load(RecipePath(name)));
  // "Weapon/Axe" gives "Axe". Without a slash, rfind's npos plus 1 wraps to 0 and the whole name
  // is used.
  model.root.name = name.substr(name.rfind('/') + 1);
  return models.emplace(name, std::move(model)).first->second;
}

bool Model::Exists(std::string_view name) {
  return Content::Exists(RecipePath(name));
}

std::string Model::RecipePath(std::string_view name) {
  return "models/" + std::string(name) + ".json";
}

GameObject& Model::Instantiate(GameObject& parent, std::string_view name) {
  GameObject& object = CreateObject(parent, Load(name).root);
  object.SetOrigin(RecipePath(name));
  return object;
}

std::shared_ptr<const Mesh> Model::FindMesh(std::string_view name) const {
  const auto found = meshes.find(name);
  return found == meshes.end() ? nullptr : found->second;
}

}  // namespace clank
