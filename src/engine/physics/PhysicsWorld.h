#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"

namespace clank {

/// The running colliders and the physics step over them. Only this folder includes it.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// In the order in which they were switched on.
  const std::vector<Ref<Collider>>& Colliders() const { return m_Colliders; }
  /// Those of one kind, in the same order.
  const std::vector<Ref<Collider>>& Colliders(ECollider kind) const { return m_ByKind.at(static_cast<int>(kind)); }

 private:
  /// The serial numbers of a trigger and of what touches it.
  using Pair = std::pair<std::uint32_t, std::uint32_t>;

  /// A collider's way through one step.
  struct Sweep {
    Collider* collider;
    Bounds bounds;
    /// How far any of its points can have gone.
    float travel;
    float thickness;
  };

  struct Entry {
    /// The share of the step that had passed when they met.
    float time;
    Pair pair;
    Collider* trigger;
    Collider* other;
  };

  PhysicsWorld();

  void Step();
  void MoveDebris();
  static Sweep Advance(Collider& collider);
  std::vector<Entry> FindEntries();
  static std::optional<float> FirstTouch(const Sweep& a, const Sweep& b, bool touchesAtEnd);
  static void Deliver(const Entry& entry);

  std::vector<Ref<Collider>> m_Colliders;
  std::array<std::vector<Ref<Collider>>, 4> m_ByKind;
  std::uint32_t m_LastSerial = 0;
  std::vector<Sweep> m_Sweeps;
  BroadPhase m_BroadPhase;
  std::vector<BroadBox> m_Boxes;
  /// The places in m_Sweeps of what each trigger may touch, a group to each trigger, and where each group starts.
  std::vector<int> m_Others;
  std::vector<int> m_GroupStarts;
  /// Sorted.
  std::vector<Pair> m_Touching;
  std::vector<Pair> m_WasTouching;
};

}  // namespace clank
