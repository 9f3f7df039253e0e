/*
 * Turns changes of the component's own switch and of its object's activity into hook calls.
 * SetEnabled, the activity changes of GameObject and Retire all end in Refresh, which compares
 * what should run with m_IsRunning and acts only on a difference. Work for later in the frame is
 * appended to lists in SceneState.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneState.h"

namespace clank {

Component::~Component() {
  StopSteps();
}

void Component::SetEnabled(bool enabled) {
  m_IsEnabled = enabled;
  // Before Attach sets m_Node there is no object to ask, so only the flag is kept, and the Refresh
  // in Attach acts on it.
  if (m_Node) Refresh();
}

void Component::Destroy() {
  SceneState::Get().doomedComponents.emplace_back(this);
}

void Component::StartStep(TimedStep step) {
  if (m_IsRetired) return;
  if (!Node().IsActiveInHierarchy()) {
    Log::Warning("{} on {} cannot start a timed step while it is inactive", TypeName(typeid(*this)), Node().Path());
    return;
  }
  SceneState::Get().steps.Start(*this, std::move(step));
}

void Component::StopSteps() {
  ++m_StepEpoch;
  if (std::exchange(m_WaitingSteps, 0) > 0) SceneState::Get().steps.Drop(*this);
}

void Component::WhileEnabled(std::function<void()> begin, std::function<void()> end) {
  if (m_IsRunning) begin();
  m_EnabledScopes.push_back({std::move(begin), std::move(end)});
}

void Component::Refresh() {
  if (!m_IsAwake && !m_IsRetired && Node().IsActiveInHierarchy()) {
    m_IsAwake = true;
    Guarded(*this, [this] { Awake(); });
  }

  // Awake may have thrown either switch.
  const bool shouldRun = m_IsEnabled && !m_IsRetired && Node().IsActiveInHierarchy();
  if (shouldRun == m_IsRunning) return;
  // Set ahead of the hooks, so that a hook that calls SetEnabled re-enters Refresh with the new
  // state and does not get the same calls twice.
  m_IsRunning = shouldRun;

  if (shouldRun) {
    if (m_HasStarted) {
      JoinFrameCalls();
    } else {
      SceneState::Get().unstarted.emplace_back(this);
    }
    for (const EnabledScope& scope : m_EnabledScopes) Guarded(*this, scope.begin);
    Guarded(*this, [this] { OnEnable(); });
  } else {
    Guarded(*this, [this] { OnDisable(); });
    if (m_IsRunning) return;  // OnDisable switched it on again.
    for (const EnabledScope& scope : m_EnabledScopes) Guarded(*this, scope.end);
  }
}

void Component::JoinFrameCalls() {
  for (int call = 0; call < kFrameCallCount; ++call) {
    // m_IsListed stays true while the component is disabled, so enabling it again adds no second
    // entry.
    if (m_WantsCall[call] && !std::exchange(m_IsListed[call], true)) SceneState::Get().called[call].emplace_back(this);
  }
}

void Component::Retire() {
  if (std::exchange(m_IsRetired, true)) return;
  StopSteps();
  // With m_IsRetired set, this can only switch the component off, and Awake can no longer run.
  Refresh();
  if (m_IsAwake) Guarded(*this, [this] { OnDestroy(); });
}

}  // namespace clank
