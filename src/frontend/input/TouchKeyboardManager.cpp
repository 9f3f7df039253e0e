/*
 * Holds at most one keyboard and polls it each frame until it is no longer visible, then queues a
 * single event with the result. A keyboard dropped before that poll queues nothing.
 */
#include "frontend/input/TouchKeyboardManager.h"

#include <algorithm>

#include "core/events/InputEvents.h"
#include "core/framework/CEventManager.h"
#include "economy/analytics/NimbusAnalytic.h"

namespace clank {
namespace {

constexpr int kDefaultMaxLength = 1000;

}  // namespace

bool TouchKeyboardManager::StartInput(int maxLength, bool IsHidden, bool doSpecialCharacterCheck,
                                      std::string_view purpose) {
  const Ref<TouchKeyboardManager> manager = Instance();
  if (!manager) return false;
  CancelInput();
  manager->m_IsHidden = IsHidden;
  manager->m_DoSpecialCharacterCheck = doSpecialCharacterCheck;
  manager->m_Keyboard = Keyboard::Open({.purpose = std::string(purpose),
                                        .maxLength = maxLength == 0 ? kDefaultMaxLength : maxLength,
                                        .isHidden = IsHidden});
  return manager->m_Keyboard != nullptr;
}

void TouchKeyboardManager::CancelInput() {
  // While the program is quitting, the singleton is not asked for at all.
  if (!IsQuitting()) Instance()->m_Keyboard.reset();
}

void TouchKeyboardManager::Update() {
  if (!m_Keyboard || m_Keyboard->Status() == EKeyboardStatus::Visible) return;

  // Stays empty for every status but Done, so confirming an empty line looks the same to listeners
  // as a cancel.
  std::string text;
  if (m_Keyboard->Status() == EKeyboardStatus::Done) {
    text = TypedText();
    // Hidden text must not reach the log or the analytics, so a fixed note replaces it.
    const std::string note = m_IsHidden ? "User typed in hidden text" : "User typed in " + text;
    Log::Write(ELogLevel::Info, note);
    NimbusAnalytic::DebugPrint(note);
  } else {
    NimbusAnalytic::DebugPrint("User canceled input");
  }
  m_Keyboard.reset();
  CEventManager::QueueEvent(CEventPlayer_WaitForKeyboardInput{std::move(text)});
}

std::string TouchKeyboardManager::TypedText() const {
  std::string text = m_Keyboard->Text();
  if (m_DoSpecialCharacterCheck) {
    // One blank per character keeps the length: "a_b,c" becomes "a b c".
    std::ranges::replace(text, '_', ' ');
    std::ranges::replace(text, ',', ' ');
  }
  return text;
}

}  // namespace clank
