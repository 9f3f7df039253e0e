#pragma once

#include "core/events/InputEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// The base of a component that asks for a name when its button "edit" is pressed, and hears only its own answer.
class NameInput : public Behaviour {
 protected:
  static constexpr int kMaxLength = 20;

  void Awake() override;
  void OnDisable() override;
  virtual void OnEditNameButtonPress();
  /// Empty if the player cancelled.
  virtual void OnNameTyped(const std::string& name) = 0;
  /// What the typing panel calls the field.
  virtual const char* Purpose() const = 0;

 private:
  void CPlayer_WaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);

  bool m_WaitingInput = false;
};

}  // namespace clank
