#include "engine/physics/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"

namespace clank {
namespace {

// A spring that swings back once, past the pose, and is still after about half a second.
constexpr float kStiffness = 170;
constexpr float kDamping = 11;
constexpr float kFastestTilt = 10;
constexpr float kAtRest = 1e-3f;

// A blow's speed is exaggerated so that it can be seen from across the arena, and none counts as slower than this.
constexpr float kBlowGain = 1.5f;
constexpr float kSoftestBlow = 4;
// A bone that gave way to a resting blade would spring back into it, and be hit again and again.
constexpr float kRestingSpeed = 1;
// Keeps a blow that lands right on a joint from spinning it without limit.
constexpr float kShortestLeverSquared = 0.3f;

// How a bone of this mass flies off. Lighter ones go faster, which scatters a body that breaks all at once.
constexpr float kTearOffMass = 5;
constexpr float kTearOffSpeed = 2;
constexpr float kTearOffLift = 3.5f;
constexpr float kTearOffSpin = 12;
constexpr float kToppleSpin = 1.6f;

constexpr Vec3 kLevel{1, 0, 1};

}  // namespace

void RagdollBone::OnTriggerEnter(Collider& other) {
  if (m_Ragdoll) m_Ragdoll->Strike(*this, other);
}

void RagdollBone::Shove(const Vec3& point, const Vec3& velocity) {
  const Pose& space = Node().Parent()->WorldPose();
  const Vec3 local = space.Unapply(point);
  const Vec3 lever = local - Node().LocalPosition();
  const Vec3 push = space.Unapply(point + velocity) - local;
  m_TiltRate += glm::cross(lever, push) * (m_Settings.give / (glm::dot(lever, lever) + kShortestLeverSquared));
  m_TiltRate = Normalized(m_TiltRate) * std::min(glm::length(m_TiltRate), kFastestTilt * m_Settings.give);
}

void RagdollBone::SpringBack() {
  if (m_Tilt == Vec3{0} && m_TiltRate == Vec3{0}) return;
  m_TiltRate -= (m_Tilt * kStiffness + m_TiltRate * kDamping) * Time::kDeltaTime;
  m_Tilt += m_TiltRate * Time::kDeltaTime;
  if (glm::length(m_Tilt) + glm::length(m_TiltRate) < kAtRest) return Settle();

  // A bone that nothing animates still shows the last frame's tilt, which must not pile up.
  if (Node().LocalRotation() != m_Shown) m_Animated = Node().LocalRotation();
  m_Shown = glm::normalize(Quat{1, m_Tilt * 0.5f}) * m_Animated;
  Node().SetLocalRotation(m_Shown);
}

void RagdollBone::Settle() {
  if (Node().LocalRotation() == m_Shown) Node().SetLocalRotation(m_Animated);
  m_Shown = m_Animated;
  m_Tilt = m_TiltRate = Vec3{0};
}

void RagdollBone::Loosen() {
  m_Debris = std::make_unique<Debris>(*Node().GetComponent<Collider>(), m_Settings.mass);
  if (m_Parent && m_Parent->IsLoose()) m_Debris->JoinTo(*m_Parent->m_Debris, Node().Position(), m_Settings.swing);
}

void Ragdoll::Awake() {
  m_Bones = Node().GetComponentsInChildren<RagdollBone>();
  for (const Ref<RagdollBone>& bone : m_Bones) {
    bone->m_Ragdoll = this;
    bone->m_Parent = bone->Node().Parent()->GetComponentInParents<RagdollBone>();
  }
}

void Ragdoll::LateUpdate() {
  for (const Ref<RagdollBone>& bone : m_Bones) {
    if (bone->IsLoose()) {
      bone->m_Debris->PlaceObject();
    } else {
      bone->SpringBack();
    }
  }
}

void Ragdoll::SetMode(ERagdollMode mode) {
  m_Mode = mode;
  if (mode == ERagdollMode::Active) return;
  for (const Ref<RagdollBone>& bone : m_Bones) {
    if (!bone->IsLoose()) bone->Settle();
  }
}

void Ragdoll::Strike(RagdollBone& bone, const Collider& by) {
  if (m_Mode == ERagdollMode::Disabled || bone.IsLoose() || by.Node().IsWithin(Node())) return;
  if (glm::length(by.Velocity()) < kRestingSpeed) return;

  // A blow drives the body away from where it came from, even when a hook or a backswing lands it.
  const Vec3 point = bone.Node().GetComponent<Collider>()->WorldShape().center;
  const Vec3 away = Normalized((point - by.Node().Position()) * kLevel);
  m_LastBlow = Normalized(away + Normalized(by.Velocity()) * 0.5f);
  const Vec3 velocity = m_LastBlow * (std::max(glm::length(by.Velocity()), kSoftestBlow) * kBlowGain);
  for (Ref<RagdollBone> link = bone; link; link = link->m_Parent) link->Shove(point, velocity);
}

std::vector<Ref<RagdollBone>> Ragdoll::Loosen(const GameObject& top) {
  if (const Ref<Animator> animator = Node().GetComponentInParents<Animator>()) animator->LetGo(top);
  std::vector<Ref<RagdollBone>> loosened;
  for (const Ref<RagdollBone>& bone : m_Bones) {
    if (bone->IsLoose() || !bone->Node().IsWithin(top)) continue;
    bone->Loosen();
    loosened.push_back(bone);
  }
  return loosened;
}

Vec3 Ragdoll::WayToFall() const {
  return m_LastBlow == Vec3{0} ? -Node().Forward() : m_LastBlow;
}

void Ragdoll::Collapse() {
  // Straight legs would hold it up, so it is tipped over its feet.
  const Vec3 spin = glm::cross(kUp, WayToFall()) * kToppleSpin;
  for (const Ref<RagdollBone>& bone : Loosen(Node())) {
    bone->m_Debris->AddVelocity(glm::cross(spin, bone->m_Debris->CurrentPose().position - Node().Position()), spin);
  }
}

void Ragdoll::BreakJoint(GameObject& joint) {
  const Vec3 outwards = Normalized((joint.Position() - Node().Position()) * kLevel);
  const Vec3 way = Normalized(outwards * 0.5f + WayToFall());
  const RagdollBone& torn = *joint.GetComponent<RagdollBone>();
  const float lightness = std::sqrt(kTearOffMass / torn.m_Settings.mass);
  for (const Ref<RagdollBone>& bone : Loosen(joint)) {
    bone->m_Debris->AddVelocity((way * kTearOffSpeed + kUp * kTearOffLift) * lightness, Vec3{0});
  }
  torn.m_Debris->Unjoin();
  torn.m_Debris->AddVelocity(Vec3{0}, glm::cross(kUp, way) * (kTearOffSpin * lightness));
}

}  // namespace clank
