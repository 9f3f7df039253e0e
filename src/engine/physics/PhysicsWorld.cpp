#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/base/Log.h"
#include "engine/physics/LooseBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace clank {
namespace {

// Whatever goes further than this in one step was put there, and touched nothing on the way.
constexpr float kTeleportDistance = 3;
constexpr float kTeleportRadians = 2.6f;

constexpr int kMostSweepSamples = 32;
constexpr float kShortestSweepStride = 0.02f;

float RadiansBetween(const Quat& a, const Quat& b) {
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f));
}

Volume Between(const Volume& from, const Volume& to, float share) {
  return {Lerp(from.center, to.center, share), Lerp(from.rotation, to.rotation, share), to.halfSize, to.radius};
}

void Notify(const GameObject& object, Collider& other) {
  for (const Ref<Component>& component : object.Components()) {
    if (!component->IsRunning()) continue;
    try {
      component->OnTriggerEnter(other);
    } catch (const std::exception& failure) {
      Log::Error("{} failed on meeting {}: {}", object.Path(), other.Node().Path(), failure.what());
    }
  }
}

void NotifyWithOwner(const Collider& collider, Collider& other) {
  const Ref<RigidBody> owner = collider.Node().GetComponentInParents<RigidBody>();
  Notify(collider.Node(), other);
  if (owner && &owner->Node() != &collider.Node()) Notify(owner->Node(), other);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  Scene::Attach(FramePhase::Physics, [this] { Step(); });
}

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld world;
  return world;
}

void PhysicsWorld::Add(Collider& collider) {
  collider.m_Serial = ++m_LastSerial;
  collider.m_WasSeen = false;
  collider.m_Before = collider.m_Now;
  m_Colliders.emplace_back(collider);
  m_ByKind.at(static_cast<int>(collider.Kind())).emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  collider.m_Serial = 0;
  std::erase(m_Colliders, Ref<Collider>{collider});
  std::erase(m_ByKind.at(static_cast<int>(collider.Kind())), Ref<Collider>{collider});
}

void PhysicsWorld::Step() {
  m_Sweeps.clear();
  for (const Ref<Collider>& collider : m_Colliders) m_Sweeps.push_back(Advance(*collider));
  if (LooseBody::AnyMoving()) MoveDebris();
  for (const Entry& entry : FindEntries()) Deliver(entry);
}

void PhysicsWorld::MoveDebris() {
  std::vector<Volume> scenery;
  for (const Sweep& sweep : m_Sweeps) {
    if (sweep.collider->Kind() == ECollider::Solid) scenery.push_back(sweep.collider->m_Now);
  }
  LooseBody::StepAll(Time::kFixedDeltaTime, scenery);
}

PhysicsWorld::Sweep PhysicsWorld::Advance(Collider& collider) {
  Volume& before = collider.m_Before;
  Volume& now = collider.m_Now;
  before = std::exchange(now, collider.WorldShape());
  Sweep sweep{&collider, now.Extent(), 0, now.radius + std::min({now.halfSize.x, now.halfSize.y, now.halfSize.z})};

  const Vec3 shift = now.center - before.center;
  const float distance = glm::length(shift);
  const float turn = RadiansBetween(before.rotation, now.rotation);
  if (!std::exchange(collider.m_WasSeen, true) || distance > kTeleportDistance || turn > kTeleportRadians) {
    before = now;
    return sweep;
  }

  const float swing = turn * glm::length(now.halfSize);
  sweep.travel = distance + swing;
  sweep.bounds.low += glm::min(-shift, Vec3{0}) - swing;
  sweep.bounds.high += glm::max(-shift, Vec3{0}) + swing;
  return sweep;
}

std::vector<PhysicsWorld::Entry> PhysicsWorld::FindEntries() {
  std::swap(m_Touching, m_WasTouching);
  m_Touching.clear();

  // Serials rise along the list, so pairs of places in it sort as pairs of serials do: grouped by the trigger's
  // place, and each group by the other's.
  m_Boxes.clear();
  for (const Sweep& sweep : m_Sweeps) m_Boxes.push_back({sweep.bounds, sweep.collider->IsTrigger()});
  const std::vector<std::pair<int, int>>& meetings = m_BroadPhase.Meetings(m_Boxes);
  // Of two triggers the older notices the younger.
  const auto triggerOf = [this](const std::pair<int, int>& meeting) {
    return m_Boxes[meeting.first].isWanted ? meeting : std::pair(meeting.second, meeting.first);
  };
  // Counted up to where each group ends, then filled from its end back to its start.
  m_GroupStarts.assign(m_Sweeps.size(), 0);
  for (const auto& meeting : meetings) ++m_GroupStarts[triggerOf(meeting).first];
  std::partial_sum(m_GroupStarts.begin(), m_GroupStarts.end(), m_GroupStarts.begin());
  m_Others.resize(meetings.size());
  for (const auto& meeting : meetings) {
    const auto [trigger, other] = triggerOf(meeting);
    m_Others[--m_GroupStarts[trigger]] = other;
  }
  m_GroupStarts.push_back(static_cast<int>(m_Others.size()));

  std::vector<Entry> entries;
  // The pairs come in the order in which those of the last step were kept.
  auto wasTouching = m_WasTouching.begin();
  for (int first = 0; first < std::ssize(m_Sweeps); ++first) {
    const auto group =
        std::span(m_Others).subspan(m_GroupStarts[first], m_GroupStarts[first + 1] - m_GroupStarts[first]);
    std::ranges::sort(group);
    for (const int second : group) {
      const Sweep& trigger = m_Sweeps[first];
      const Sweep& other = m_Sweeps[second];
      const Pair pair{trigger.collider->m_Serial, other.collider->m_Serial};
      const bool touches = Overlap(trigger.collider->m_Now, other.collider->m_Now);
      if (touches) m_Touching.push_back(pair);
      while (wasTouching != m_WasTouching.end() && *wasTouching < pair) ++wasTouching;
      if (wasTouching != m_WasTouching.end() && *wasTouching == pair) continue;
      if (const auto time = FirstTouch(trigger, other, touches)) {
        entries.push_back({*time, pair, trigger.collider, other.collider});
      }
    }
  }
  // Blows that land together take turns at being first, or the older fighter would win every such exchange.
  if (Time::FrameCount() % 2 == 1) std::ranges::reverse(entries);
  // A shot meets the shield before the body behind it.
  std::ranges::stable_sort(entries, {},
                           [](const Entry& entry) { return std::pair(entry.time, !entry.other->IsTrigger()); });
  return entries;
}

std::optional<float> PhysicsWorld::FirstTouch(const Sweep& a, const Sweep& b, bool touchesAtEnd) {
  // Strides no longer than this cannot carry one through the other.
  const float stride = std::max(a.thickness + b.thickness, kShortestSweepStride);
  const int samples = std::min(CeilToInt((a.travel + b.travel) / stride), kMostSweepSamples);
  for (int sample = 1; sample < samples; ++sample) {
    const float time = static_cast<float>(sample) / static_cast<float>(samples);
    const auto at = [time](const Collider& collider) { return Between(collider.m_Before, collider.m_Now, time); };
    if (Overlap(at(*a.collider), at(*b.collider))) return time;
  }
  return touchesAtEnd ? std::optional{1.0f} : std::nullopt;
}

void PhysicsWorld::Deliver(const Entry& entry) {
  // An earlier call may have switched either off. None can have been deleted: that waits for the end of the frame.
  if (Pair{entry.trigger->m_Serial, entry.other->m_Serial} != entry.pair) return;
  NotifyWithOwner(*entry.trigger, *entry.other);
  NotifyWithOwner(*entry.other, *entry.trigger);
}

}  // namespace clank
