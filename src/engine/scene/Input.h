#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace clank {

enum class EKey { Escape, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down, Space, W, A, S, D };

struct InputEvent {
  enum class EType {
    PointerMove,
    PointerDown,
    PointerUp,
    /// The mouse left the window, or the finger is off the glass: a lift is PointerUp, then this.
    PointerLeave,
    Wheel,
    /// Comes again and again while the key is held.
    KeyDown,
    KeyUp,
    Text,
  };

  EType type;
  /// Of the pointer, in canvas pixels.
  Vec2 position{0};
  /// Notches, positive away from the player.
  float wheel = 0;
  EKey key = EKey::Escape;
  /// Printable characters in UTF-8.
  std::string text;
};

/// The keys and the one pointer (the mouse, or the first finger) as of this frame, whatever is on top of the screen.
class Input {
 public:
  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  /// Notches turned in this frame.
  static float Wheel();

  static bool IsKeyHeld(EKey key);
  static bool WasKeyPressed(EKey key);
  static bool WasKeyReleased(EKey key);
  /// Hides this frame's key presses from WasKeyPressed, for a text box that has taken them.
  static void ConsumeKeys();

  /// This frame's events, in order.
  static const std::vector<InputEvent>& Events();
  /// The frame that the player last pressed, moved or typed in; 0 before the first.
  static std::int64_t LastEventFrame();

  /// For hosts: queues an event for the coming frames. A frame takes one press or release of the pointer at most, so
  /// the game sees even the shortest tap as held for a frame.
  static void Post(InputEvent event);

 private:
  friend class Scene;
  static void BeginFrame();
};

}  // namespace clank
