#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clank {

struct Material;
struct Mesh;

/// The looks of one robot family, from content/models/robots/<family>.json. They are meshed when first asked for.
class PartModel_ScriptableObject {
 public:
  using Map = std::map<std::string, PartModel_ScriptableObject, std::less<>>;

  explicit PartModel_ScriptableObject(std::string_view family);

  /// Every family, by its member name in ECore, EHead, EArm and ELeg.
  static Map ForEveryFamily();

  /// The paint of all its meshes, and after that the belt's if it has treads.
  const std::vector<Material>& Materials() const;
  /// The piece called Head, Chest, Pelvis, Clavicle, Shoulder, Elbow, Wrist, Leg, Feet or TankLeg, or a limb's name
  /// with R after it for a right side that differs from the left. Null for a piece that the family does not have.
  std::shared_ptr<const Mesh> FindMesh(std::string_view piece) const;

 private:
  std::string m_Model;
};

}  // namespace clank
