#pragma once

#include "engine/scene/Component.h"

// Components that keep their object at, or turned to, another.

namespace clank {

class LineRenderer;

/// Sits on its target.
class FollowObject final : public Component {
 public:
  void SetFollowTarget(Ref<GameObject> followTarget) { m_Target = followTarget; }

  Ref<GameObject> m_Target;
  /// Keeps the distance that it had from the target on creation.
  bool m_MaintainCurrentPos = false;
  /// Keeps its own height.
  bool m_IgnoreY = false;
  /// Holds on to the target while disabled. Otherwise it lets go, and takes it back when enabled without a new one.
  bool m_IgnoreDisableTarget = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<GameObject> m_LastFollowTarget;
  Vec3 m_PosOffset{0};
};

/// Leaves its parent and trails softly after its target, at the distance that it started from. It ends with the target.
class FollowDamping final : public Component {
 public:
  Ref<GameObject> m_FollowTarget;
  float m_Speed = 20;

 private:
  void Start() override;
  void Update() override;

  Vec3 m_PosOffset{0};
};

/// Faces left or right, whichever way the target is.
class LookAt final : public Component {
 public:
  Ref<GameObject> target;

 private:
  void Update() override;
};

/// Stretches its object's LineRenderer between two objects, with dashes of about even length.
class UpdateLineRendererPosition final : public Component {
 public:
  Ref<GameObject> m_StartPosObject;
  Ref<GameObject> m_MouseFollowObject;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  Ref<LineRenderer> m_Line;
};

}  // namespace clank
