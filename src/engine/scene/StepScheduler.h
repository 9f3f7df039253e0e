#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Ref.h"
#include "engine/scene/TimedStep.h"

namespace clank {

class Component;

/// Holds the timed steps that are waiting. Only the scene uses it; the game goes through Component::StartStep.
class StepScheduler {
 public:
  /// Runs the step up to its first wait.
  void Start(Component& owner, TimedStep step);
  void ResumeDue();
  /// Frees the waiting steps of `owner`.
  void Drop(const Component& owner);

 private:
  struct Entry {
    Component* owner;
    std::uint32_t ownerEpoch;
    std::int64_t suspendedInFrame;
    TimedStep step;
  };

  void Resume(Entry entry);

  std::multimap<double, Entry> m_Waiting;  // By due time, then in the order of arrival.
};

}  // namespace clank
