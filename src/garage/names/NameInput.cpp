/*
 * Opens the touch keyboard for a name and passes the typed text to OnNameTyped, with
 * m_WaitingInput marking a component that asked.
 */
#include "garage/names/NameInput.h"

#include <utility>

#include "engine/ui/Button.h"
#include "frontend/input/TouchKeyboardManager.h"

namespace clank {

void NameInput::Awake() {
  Find<Button>("edit")->OnClick(this, &NameInput::OnEditNameButtonPress);
  ListenWhileEnabled(&NameInput::CPlayer_WaitForKeyboardInput);
}

void NameInput::OnDisable() {
  if (std::exchange(m_WaitingInput, false)) TouchKeyboardManager::CancelInput();
}

void NameInput::OnEditNameButtonPress() {
  m_WaitingInput = TouchKeyboardManager::StartInput(kMaxLength, false, true, Purpose());
}

void NameInput::CPlayer_WaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
  // The flag is cleared before the call, so one request yields at most one answer.
  if (std::exchange(m_WaitingInput, false)) OnNameTyped(event.m_Text);
}

}  // namespace clank
