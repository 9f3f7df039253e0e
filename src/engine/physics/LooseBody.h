#pragma once

#include <memory>
#include <span>

#include "engine/physics/Volume.h"

namespace clank {

/// A volume that falls, bounces and slides on the scenery for as long as this object lives.
/// Loose bodies are debris: they pass through characters and through each other.
class LooseBody {
 public:
  LooseBody(const Volume& volume, float mass);
  ~LooseBody();

  /// The volume's centre and rotation in the world.
  Pose CurrentPose() const;

  /// Units per second, and radians per second about the world's axes.
  void AddVelocity(const Vec3& linear, const Vec3& angular);

  /// Hangs this body on `parent` at a world point, where it may swing `swingDegrees` from how it stands now.
  /// The joint goes when either body does.
  void JoinTo(LooseBody& parent, const Vec3& pivot, float swingDegrees);
  void Unjoin();

  /// False when every body has come to rest, and there is no need to step.
  static bool AnyMoving();

  /// Moves all bodies on by `seconds` among the given fixed volumes.
  static void StepAll(float seconds, std::span<const Volume> scenery);

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace clank
