/*
 * Ties a handle to its text box in both directions: the box writes to the keyboard it was given,
 * and dropping the handle closes a box that still exists.
 */
#include "platform/keyboard/Keyboard.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "platform/keyboard/TextBox.h"

namespace clank {

std::unique_ptr<Keyboard> Keyboard::Open(const KeyboardOptions& options) {
  std::unique_ptr<Keyboard> keyboard(new Keyboard);
  keyboard->m_Box = Layout::Load(Scene::Persistent(), "keyboard/TextBox").AddComponent<TextBox>(*keyboard, options);
  return keyboard;
}

Keyboard::~Keyboard() {
  if (m_Box) m_Box->Close(EKeyboardStatus::Canceled);
}

}  // namespace clank
