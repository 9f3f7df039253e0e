#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"

namespace clank {

class TextBox;

enum class EKeyboardStatus { Visible, Done, Canceled, LostFocus };

struct KeyboardOptions {
  /// What the line holds at first.
  std::string text;
  /// What the line is for, such as "Pilot name": a term, shown above it. Empty for none.
  std::string purpose;
  /// In characters; 0 for no limit.
  int maxLength = 0;
  /// Shows a dot for each character.
  bool isHidden = false;
};

/// The handle to one line of text that the player is asked for, in a box over all screens. Enter or OK ends it as done,
/// Escape or Cancel as cancelled; a tap beside the box, or the opening of another, takes its focus. While the box is
/// open the game sees no key presses. Dropping the handle closes the box.
class Keyboard {
 public:
  /// Needs a Host.
  static std::unique_ptr<Keyboard> Open(const KeyboardOptions& options = {});
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  EKeyboardStatus Status() const { return m_Status; }
  /// The line as it is now, in UTF-8.
  const std::string& Text() const { return m_Text; }

 private:
  friend class TextBox;
  Keyboard() = default;

  Ref<TextBox> m_Box;
  std::string m_Text;
  EKeyboardStatus m_Status = EKeyboardStatus::Visible;
};

}  // namespace clank
