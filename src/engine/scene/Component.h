#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/scene/TimedStep.h"

namespace clank {

class Collider;

/// One piece of behaviour or data on a GameObject, which owns it. The engine calls the hooks below; an exception from
/// one of them is logged and the frame goes on.
class Component : public Object {
 public:
  ~Component() override;

  /// The object that carries this component. Not yet known in the constructor.
  GameObject& Node() const { return *m_Node; }

  /// The component's own switch. A disabled component gets no frame calls, but its timed steps go on.
  bool IsEnabled() const { return m_IsEnabled; }
  void SetEnabled(bool enabled);
  /// True from OnEnable to OnDisable: the component is enabled and its object is active in the hierarchy.
  bool IsRunning() const { return m_IsRunning; }

  /// Removes this component alone from its object, at the end of the frame.
  void Destroy();

  /// Runs `step` at once up to its first wait. The step is cancelled when this component is destroyed or its object is
  /// deactivated, and on an inactive object it never starts.
  void StartStep(TimedStep step);
  /// Cancels every step of this component. One that is running ends at its next wait.
  void StopSteps();

  /// Calls `begin` just before each OnEnable and `end` just after each OnDisable. `begin` runs now if that is past.
  void WhileEnabled(std::function<void()> begin, std::function<void()> end);

  /// The same as on GameObject, searching below this component's object.
  Ref<GameObject> Find(std::string_view name) const { return Node().Find(name); }
  template <class T>
  Ref<T> Find(std::string_view name) const {
    return Node().template Find<T>(name);
  }

  /// `other` has newly entered a trigger, or is a trigger that was newly entered. Comes during the physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}

 protected:
  Component() = default;

  /// Once, when the object is first active in the hierarchy, whether or not the component is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame in which the component is running.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Once, after the last OnDisable, if Awake ran. Handles to the component still work.
  virtual void OnDestroy() {}

  // These go to every running component.
  /// A new level is active: its components have had Awake and OnEnable, but not Start.
  virtual void OnLevelLoaded(std::string_view /*level*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Application;
  friend class GameObject;
  friend class Scene;
  friend class StepScheduler;
  friend struct SceneState;

  enum EFrameCall : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kFrameCallCount };

  // The frame calls. Most components have none, so one that is not overridden takes itself off the scene's list.
  /// Before each physics step.
  virtual void FixedUpdate() { m_WantsCall[kFixedUpdate] = false; }
  /// Each frame.
  virtual void Update() { m_WantsCall[kUpdate] = false; }
  /// Each frame, after timed steps and animation.
  virtual void LateUpdate() { m_WantsCall[kLateUpdate] = false; }

  /// Makes the calls that a change of the object's or the component's switch calls for.
  void Refresh();
  void JoinFrameCalls();
  /// Makes the last calls, ahead of deletion.
  void Retire();

  struct EnabledScope {
    std::function<void()> begin;
    std::function<void()> end;
  };

  GameObject* m_Node = nullptr;
  std::vector<EnabledScope> m_EnabledScopes;
  std::uint32_t m_StepEpoch = 0;
  int m_WaitingSteps = 0;
  bool m_IsEnabled = true;
  bool m_IsAwake = false;
  bool m_IsRunning = false;
  bool m_HasStarted = false;
  bool m_IsRetired = false;
  bool m_WantsCall[kFrameCallCount] = {true, true, true};
  bool m_IsListed[kFrameCallCount] = {};
};

}  // namespace clank
