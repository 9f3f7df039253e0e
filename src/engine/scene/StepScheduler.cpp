/*
 * Resumes coroutines when their game time comes, keeping each with its owner in a map sorted by
 * due time. Start and ResumeDue both pass through Resume, which runs a step to its next wait and
 * then stores it again or lets it be freed. An owner's epoch tells whether its steps were stopped
 * while one of them was running.
 */
#include "engine/scene/StepScheduler.h"

#include <algorithm>

#include "engine/scene/SceneState.h"
#include "engine/scene/Time.h"

namespace clank {

void StepScheduler::Start(Component& owner, TimedStep step) {
  // The frame 0 is a placeholder, which Resume overwrites if the step waits.
  Resume({&owner, owner.m_StepEpoch, 0, std::move(step)});
}

void StepScheduler::ResumeDue() {
  // As a float, 0.1 is a little more than six frames.
  constexpr double kTolerance = 1e-4;
  // Without this, a step that waits for 0 seconds would be due again at once and the search would
  // never end.
  const auto isReady = [](const auto& waiting) { return waiting.second.suspendedInFrame < Time::FrameCount(); };

  // A step may start or stop any other, so the search begins anew each time.
  while (true) {
    const auto notDue = m_Waiting.upper_bound(Time::Now() + kTolerance);
    const auto next = std::find_if(m_Waiting.begin(), notDue, isReady);
    if (next == notDue) return;
    Entry entry = std::move(m_Waiting.extract(next).mapped());
    --entry.owner->m_WaitingSteps;
    Resume(std::move(entry));
  }
}

void StepScheduler::Drop(const Component& owner) {
  std::erase_if(m_Waiting, [&](const auto& waiting) { return waiting.second.owner == &owner; });
}

void StepScheduler::Resume(Entry entry) {
  const auto handle = entry.step.m_Handle;
  Guarded(*entry.owner, [&] { handle.resume(); });

  const bool wasStoppedMeanwhile = entry.owner->m_StepEpoch != entry.ownerEpoch;
  // A step that threw counts as done too. On return, the entry goes out of scope and frees the
  // coroutine.
  if (handle.done() || wasStoppedMeanwhile) return;
  entry.suspendedInFrame = Time::FrameCount();
  ++entry.owner->m_WaitingSteps;
  m_Waiting.emplace(Time::Now() + std::max(0.0f, handle.promise().waitSeconds), std::move(entry));
}

}  // namespace clank
