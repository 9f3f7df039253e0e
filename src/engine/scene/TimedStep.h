#pragma once

#include <coroutine>
#include <utility>

namespace clank {

/// A coroutine that acts, waits and acts again. It does nothing until a component is handed it with StartStep.
/// It outlives the call that made it, so it must take its parameters by value.
class [[nodiscard]] TimedStep {
 public:
  struct promise_type {
    TimedStep get_return_object() { return TimedStep(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    float waitSeconds = 0;
  };

  TimedStep(TimedStep&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
  TimedStep& operator=(TimedStep&& other) noexcept {
    std::swap(m_Handle, other.m_Handle);
    return *this;
  }
  ~TimedStep() {
    if (m_Handle) m_Handle.destroy();
  }

 private:
  friend class StepScheduler;
  explicit TimedStep(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

  std::coroutine_handle<promise_type> m_Handle;
};

/// `co_await Wait(seconds)` resumes after that much game time, and never in the same frame. Steps that fall due in one
/// frame resume in the order of their due times.
class Wait {
 public:
  explicit Wait(float seconds) : m_Seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<TimedStep::promise_type> step) const {
    step.promise().waitSeconds = m_Seconds;
  }
  void await_resume() const {}

 private:
  float m_Seconds;
};

inline Wait NextFrame() {
  return Wait(0);
}

}  // namespace clank
