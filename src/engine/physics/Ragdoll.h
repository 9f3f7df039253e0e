#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Debris.h"
#include "engine/scene/Component.h"

namespace clank {

class Ragdoll;

/// One limb of a Ragdoll. Its object is the joint that it hangs on, and also carries its passive collider.
class RagdollBone final : public Component {
 public:
  struct Settings {
    /// In kilograms.
    float mass = 1;
    /// How far the joint bends once it is slack, in degrees.
    float swing = 45;
    /// How readily it yields to a blow while it is held: 0 is rigid, and 1 lively.
    float give = 1;
  };

  explicit RagdollBone(const Settings& settings) : m_Settings(settings) {}

  bool IsLoose() const { return m_Debris != nullptr; }

  void OnTriggerEnter(Collider& other) override;

 private:
  friend class Ragdoll;

  void Shove(const Vec3& point, const Vec3& velocity);
  void SpringBack();
  void Settle();
  void Loosen();

  Settings m_Settings;
  Ref<Ragdoll> m_Ragdoll;
  Ref<RagdollBone> m_Parent;
  std::unique_ptr<Debris> m_Debris;

  // The turn away from the animated pose and its rate: axis times radians, in the space of the object's parent.
  Vec3 m_Tilt{0};
  Vec3 m_TiltRate{0};
  Quat m_Animated = kNoRotation;
  Quat m_Shown = kNoRotation;
};

enum class ERagdollMode { Active, Disabled };

/// The RagdollBones below this object, as one body. Held bones follow the animation, yielding on a spring to any
/// trigger from outside the body that runs into them. Loose bones are debris, and the Animator lets go of them.
class Ragdoll final : public Component {
 public:
  /// While disabled, the held bones snap to the animated pose and yield to nothing.
  ERagdollMode Mode() const { return m_Mode; }
  void SetMode(ERagdollMode mode);

  /// Unpins every bone for good, and the body falls in a heap.
  void Collapse();

  /// Tears off the bone on `joint`, which tumbles away with all below it. They keep their places in the tree.
  void BreakJoint(GameObject& joint);

 private:
  friend class RagdollBone;

  void Awake() override;
  void LateUpdate() override;

  void Strike(RagdollBone& bone, const Collider& by);
  /// Returns the bones that were still held.
  std::vector<Ref<RagdollBone>> Loosen(const GameObject& top);
  Vec3 WayToFall() const;

  /// Parents come before their children.
  std::vector<Ref<RagdollBone>> m_Bones;
  ERagdollMode m_Mode = ERagdollMode::Active;
  /// The way the last blow went, or zero. Pieces fly and the body topples that way.
  Vec3 m_LastBlow{0};
};

}  // namespace clank
