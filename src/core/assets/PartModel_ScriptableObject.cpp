/*
 * Ties each robot family's name to a model path and goes through Model::Load whenever paint or a
 * mesh is asked for, so an object holds only a string.
 */
#include "core/assets/PartModel_ScriptableObject.h"

#include "core/parts/PartEnums.h"
#include "engine/base/Enum.h"
#include "engine/model/Model.h"

namespace clank {

PartModel_ScriptableObject::PartModel_ScriptableObject(std::string_view family)
    : m_Model("robots/" + std::string(family)) {}

PartModel_ScriptableObject::Map PartModel_ScriptableObject::ForEveryFamily() {
  Map families;
  for (const ECore family : EnumValues<ECore>()) {
    // None is a member of ECore but not a family, so it gets no entry.
    if (family != ECore::None) families.emplace(EnumName(family), EnumName(family));
  }
  return families;
}

const std::vector<Material>& PartModel_ScriptableObject::Materials() const {
  return Model::Load(m_Model).root.materials;
}

std::shared_ptr<const Mesh> PartModel_ScriptableObject::FindMesh(std::string_view piece) const {
  return Model::Load(m_Model).FindMesh(piece);
}

}  // namespace clank
