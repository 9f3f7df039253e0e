#pragma once

#include <memory>
#include <string_view>

#include "core/framework/CSingleton.h"
#include "platform/keyboard/Keyboard.h"

namespace clank {

/// Asks the player for a line of text, one request at a time. The answer is a CEventPlayer_WaitForKeyboardInput, which
/// is empty if the player cancelled. Every listener hears it, so listen only while a request of your own is open.
class TouchKeyboardManager final : public CSingleton<TouchKeyboardManager> {
 public:
  /// Silently replaces any open request, and says whether a keyboard opened. A `maxLength` of 0 means 1000 characters.
  /// `doSpecialCharacterCheck` turns "_" and ",", which separate the fields of record strings, into blanks.
  /// `purpose` names the field on the typing panel, such as "Pilot name".
  static bool StartInput(int maxLength, bool IsHidden, bool doSpecialCharacterCheck, std::string_view purpose = {});
  /// Drops the open request without an answer.
  static void CancelInput();

 private:
  void Update() override;
  std::string TypedText() const;

  std::unique_ptr<Keyboard> m_Keyboard;
  bool m_IsHidden = false;
  bool m_DoSpecialCharacterCheck = true;
};

}  // namespace clank
