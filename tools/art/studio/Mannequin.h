#pragma once

#include <map>
#include <string>

#include "core/parts/PartEnums.h"
#include "core/parts/RobotTints.h"
#include "levels/robots/RobotModel.h"

namespace clank::art {

inline constexpr EPartSlot kBodyKinds[] = {EPartSlot::Head, EPartSlot::Core, EPartSlot::Arm, EPartSlot::Leg};

/// The game's robot, holding still for its picture. It starts bare, and shows just the parts that it is given.
class Mannequin {
 public:
  explicit Mannequin(GameObject& parent);

  /// Puts on a family's head, core, arms or legs. ECore stands for all four enumerations.
  void Wear(EPartSlot kind, ECore family);
  /// Puts on the whole family of that name. Throws when there is none.
  void WearAll(std::string_view name);
  /// Tints all that it wears.
  void Paint(const ColorVector3& primary, const ColorVector3& secondary);
  /// Holds the bones as the clip has them at that time.
  void Strike(std::string_view clip, float time);

  GameObject& Node() const { return *m_Model.root; }

 private:
  RobotModel m_Model;
  /// Where the bones that a clip has moved were at rest.
  std::map<std::string, Vec3> m_RestPositions;
};

}  // namespace clank::art
