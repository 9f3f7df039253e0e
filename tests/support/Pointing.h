#pragma once

#include "engine/scene/Input.h"
#include "support/Frames.h"

// Each of these posts input as a window would, and runs the frames that take it in.

namespace clank::test {

inline void Send(const InputEvent& event) {
  Input::Post(event);
  RunFrames(1);
}

inline void MoveTo(Vec2 point) {
  Send({.type = InputEvent::EType::PointerMove, .position = point});
}

inline void PressAt(Vec2 point) {
  Send({.type = InputEvent::EType::PointerDown, .position = point});
}

inline void ReleaseAt(Vec2 point) {
  Send({.type = InputEvent::EType::PointerUp, .position = point});
}

inline void ClickAt(Vec2 point) {
  PressAt(point);
  ReleaseAt(point);
}

inline void PressKey(EKey key) {
  Input::Post({.type = InputEvent::EType::KeyDown, .key = key});
  Send({.type = InputEvent::EType::KeyUp, .key = key});
}

inline void Type(std::string text) {
  Send({.type = InputEvent::EType::Text, .text = std::move(text)});
}

}  // namespace clank::test
