/*
 * Recomputes in each Update where a follower stands, which way it faces or how its line runs.
 * FollowObject and FollowDamping measure their offset once, at the start, so a target given later
 * doesn't change it. Without a target FollowObject and LookAt stay as they are, while
 * FollowDamping destroys its object.
 */
#include "battle/helpers/Followers.h"

#include <cmath>
#include <utility>

#include "engine/render/LineRenderer.h"

namespace clank {

void FollowObject::Awake() {
  if (m_Target) m_PosOffset = m_Target->Position() - Node().Position();
}

void FollowObject::OnEnable() {
  if (!m_Target) m_Target = m_LastFollowTarget;
}

void FollowObject::OnDisable() {
  if (!m_IgnoreDisableTarget) m_LastFollowTarget = std::exchange(m_Target, {});
}

void FollowObject::Update() {
  if (!m_Target) return;
  Vec3 position = m_Target->Position();
  if (m_MaintainCurrentPos) {
    // The offset runs from the object to the target, hence the minus; FollowDamping stores the
    // opposite direction and adds it.
    position -= m_PosOffset;
  } else if (m_IgnoreY) {
    position.y = Node().Position().y;
  }
  Node().SetPosition(position);
}

void FollowDamping::Start() {
  if (!m_FollowTarget) return;
  m_PosOffset = Node().Position() - m_FollowTarget->Position();
  Node().Detach();
}

void FollowDamping::Update() {
  if (!m_FollowTarget) {
    Node().Destroy();
    return;
  }
  const float step = Time::kDeltaTime * m_Speed;
  Node().SetPosition(Lerp(Node().Position(), m_FollowTarget->Position() + m_PosOffset, step));
  Node().SetRotation(Lerp(Node().Rotation(), m_FollowTarget->Rotation(), step));
}

void LookAt::Update() {
  // Only the sign of the x distance matters. At 0 the object keeps its last facing.
  const float across = target ? target->Position().x - Node().Position().x : 0;
  if (across != 0) Node().SetRotation(LookRotation(kRight * across));
}

void UpdateLineRendererPosition::Awake() {
  m_Line = Node().GetComponent<LineRenderer>();
}

void UpdateLineRendererPosition::OnEnable() {
  m_Line->SetPoint(0, Vec3(0));
  m_Line->SetPoint(1, Vec3(0));
}

void UpdateLineRendererPosition::Update() {
  constexpr float kLengthOfTwoDashes = 4;
  const Vec3 start = m_StartPosObject->Position();
  const Vec3 end = m_MouseFollowObject->Position();
  m_Line->SetPoint(0, start);
  m_Line->SetPoint(1, end);
  // Rounding up keeps the repeats whole: a length of 10 gives 2 * ceil(2.5) = 6.
  m_Line->SetTextureScale({2 * std::ceil(glm::length(Vec2(end - start)) / kLengthOfTwoDashes), 1});
}

}  // namespace clank
