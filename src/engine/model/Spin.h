#pragma once

#include "engine/scene/Component.h"

namespace clank {

/// Turns its object steadily.
class Spin : public Component {
 public:
  explicit Spin(const Vec3& speed) : m_Speed(speed) {}

  /// Degrees a second about the object's own axes.
  Vec3 m_Speed;

 private:
  void Update() override {
    Node().SetLocalRotation(glm::normalize(Node().LocalRotation() * Euler(m_Speed * Time::kDeltaTime)));
  }
};

}  // namespace clank
