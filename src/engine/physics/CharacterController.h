#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace clank {

/// An upright capsule that stands on its object's origin, goes where it is told and is stopped by scenery and by other
/// characters. Scenery that moves into it pushes it along; setting its object's position teleports it.
/// The game is seen from the side, so nothing ever deflects a character along the world's z axis.
class CharacterController final : public Collider {
 public:
  CharacterController(float radius, float height);

  /// Moves by `motion`, in world units, sliding along whatever is in the way. Does nothing while switched off.
  void Move(const Vec3& motion);

 private:
  void FixedUpdate() override;

  /// What the capsule could meet on its way, with the scenery last so that it has the final say.
  void GatherObstacles(const Volume& capsule, float reach);
  void PushOutOfObstacles(Volume& capsule) const;

  struct Obstacle {
    Volume volume;
    Bounds bounds;
  };
  std::vector<Obstacle> m_Obstacles;
};

}  // namespace clank
