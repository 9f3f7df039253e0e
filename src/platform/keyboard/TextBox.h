#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/UiElement.h"
#include "platform/keyboard/Keyboard.h"

namespace clank {

/// The box on the screen behind a Keyboard handle. It edits the handle's text and sets its status.
class TextBox final : public Component {
 public:
  TextBox(Keyboard& keyboard, const KeyboardOptions& options);

  /// Takes the box away. Nothing happens to one that is closed already.
  void Close(EKeyboardStatus status);

 private:
  void Awake() override;
  void OnDestroy() override;

  void TakeKeys();
  void OnKey(EKey key);
  void Insert(std::string_view typed);
  void Show();

  /// Null once the box has closed.
  Keyboard* m_Keyboard;
  KeyboardOptions m_Options;
  /// The byte that the caret stands before.
  std::size_t m_Caret = 0;
};

}  // namespace clank
