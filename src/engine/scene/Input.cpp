/*
 * Turns the events that Post queues into one state of the pointer and keys for each frame.
 * BeginFrame clears what lasts a single frame, then applies queued events in order until the queue
 * is empty or MustWait holds back the next one. The other calls work on that shared state and do
 * not touch the queue.
 */
#include "engine/scene/Input.h"

#include <array>
#include <deque>

#include "engine/base/Enum.h"
#include "engine/scene/Time.h"

namespace clank {
namespace {

using EType = InputEvent::EType;

struct Switch {
  void Set(bool down) {
    // A KeyDown that repeats while the key is held ends here, so wasPressed marks only the first.
    if (isHeld == down) return;
    isHeld = down;
    (down ? wasPressed : wasReleased) = true;
  }
  void BeginFrame() { wasPressed = wasReleased = false; }

  bool isHeld = false;
  bool wasPressed = false;
  bool wasReleased = false;
};

struct InputState {
  std::deque<InputEvent> queued;
  std::vector<InputEvent> events;
  Vec2 position{0};
  float wheel = 0;
  Switch pointer;
  std::array<Switch, kEnumCount<EKey>> keys;
  std::int64_t lastEventFrame = 0;
} state;

Switch& Key(EKey key) {
  return state.keys[static_cast<int>(key)];
}

void Apply(const InputEvent& event) {
  switch (event.type) {
    case EType::PointerDown:
    case EType::PointerUp:
      state.pointer.Set(event.type == EType::PointerDown);
      // A press or release carries a position too, so it also moves the pointer.
      [[fallthrough]];
    case EType::PointerMove:
      state.position = event.position;
      break;
    case EType::Wheel:
      state.wheel += event.wheel;
      break;
    case EType::KeyDown:
    case EType::KeyUp:
      Key(event.key).Set(event.type == EType::KeyDown);
      break;
    case EType::PointerLeave:
    case EType::Text:
      break;
  }
}

// After a press or a release, the pointer stays where that happened for the rest of the frame.
bool MustWait(const InputEvent& event) {
  const bool movesPointer =
      event.type == EType::PointerMove || event.type == EType::PointerDown || event.type == EType::PointerUp;
  return movesPointer && (state.pointer.wasPressed || state.pointer.wasReleased);
}

}  // namespace

Vec2 Input::PointerPosition() {
  return state.position;
}

bool Input::IsPointerHeld() {
  return state.pointer.isHeld;
}

bool Input::WasPointerPressed() {
  return state.pointer.wasPressed;
}

bool Input::WasPointerReleased() {
  return state.pointer.wasReleased;
}

float Input::Wheel() {
  return state.wheel;
}

bool Input::IsKeyHeld(EKey key) {
  return Key(key).isHeld;
}

bool Input::WasKeyPressed(EKey key) {
  return Key(key).wasPressed;
}

bool Input::WasKeyReleased(EKey key) {
  return Key(key).wasReleased;
}

void Input::ConsumeKeys() {
  // The keys stay held, so further repeats of KeyDown do not count as new presses.
  for (Switch& key : state.keys) key.wasPressed = false;
}

const std::vector<InputEvent>& Input::Events() {
  return state.events;
}

std::int64_t Input::LastEventFrame() {
  return state.lastEventFrame;
}

void Input::Post(InputEvent event) {
  state.queued.push_back(std::move(event));
}

void Input::BeginFrame() {
  state.events.clear();
  state.wheel = 0;
  // Must come before the loop, because MustWait reads these flags: a press left from the last
  // frame would hold the pointer's events back for good.
  state.pointer.BeginFrame();
  for (Switch& key : state.keys) key.BeginFrame();

  // An event that waits also holds back all behind it, which keeps the order. If a pointer press,
  // a pointer release and a KeyDown are queued together, this frame takes the press, and the next
  // takes the other two.
  while (!state.queued.empty() && !MustWait(state.queued.front())) {
    Apply(state.events.emplace_back(std::move(state.queued.front())));
    state.queued.pop_front();
    state.lastEventFrame = Time::FrameCount();
  }
}

}  // namespace clank
