#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LooseBody.h"

namespace clank {

/// A loose body that carries a game object with it.
class Debris : public LooseBody {
 public:
  /// Takes over the collider's object where it stands, at the speed that it had.
  Debris(const Collider& collider, float mass);

  /// Puts the object where the body is.
  void PlaceObject() const;

 private:
  Ref<GameObject> m_Object;
  Pose m_ObjectOnBody;
};

}  // namespace clank
