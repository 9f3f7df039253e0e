#pragma once

#include <string_view>

#include "core/parts/PartEnums.h"
#include "engine/scene/GameObject.h"

namespace clank::art {

/// A robot that only stands for its picture. It starts bare, and shows just the parts that it is given.
class Mannequin {
 public:
  explicit Mannequin(GameObject& parent);

  /// Puts on a family's head, core, arms or legs.
  void Wear(EPartSlot kind, std::string_view family, const Vec3& primaryTint = Vec3(0),
            const Vec3& secondaryTint = Vec3(0));
  void WearAll(std::string_view family);
  /// Holds the bones as the clip has them at that time.
  void Strike(std::string_view clip, float time);

  GameObject& Node() const { return m_Skeleton; }

 private:
  GameObject& m_Skeleton;
};

inline constexpr EPartSlot kBodyKinds[] = {EPartSlot::Head, EPartSlot::Core, EPartSlot::Arm, EPartSlot::Leg};

}  // namespace clank::art
