/*
 * Edits the line of text that belongs to a Keyboard handle. A handler in the input phase passes
 * the frame's key and text events to the open box, where OnKey and Insert change the handle's text
 * and the caret, and Show then redraws the line. The caret is a byte offset that moves by whole
 * UTF-8 characters, while limits count characters and the drawn cursor counts UTF-16 units.
 * Closing writes the status and cuts the link to the handle, and that missing link marks a
 * finished box.
 */
#include "platform/keyboard/TextBox.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiClip.h"

namespace clank {
namespace {

constexpr std::string_view kDot = "•";

Ref<TextBox> openBox;

// Of the bytes of a character in UTF-8, all but the first begin with the bits 10.
bool StartsCharacter(char byte) {
  return (byte & 0xc0) != 0x80;
}

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// Characters of four bytes take two units.
int CountUtf16Units(std::string_view text) {
  const auto startsFourBytes = [](char byte) { return (byte & 0xf0) == 0xf0; };
  // A four-byte character counts once as a character and once more here, which makes its two
  // units.
  return CountCharacters(text) + static_cast<int>(std::count_if(text.begin(), text.end(), startsFourBytes));
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
  return at < text.size() ? std::find_if(text.begin() + at + 1, text.end(), StartsCharacter) - text.begin() : at;
}

// Steps back over continuation bytes to a first byte. In "aé", three bytes long, 3 goes to 1; 0
// stays 0.
std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
  while (at > 0 && !StartsCharacter(text[--at])) {
  }
  return at;
}

std::string Dots(std::string_view text) {
  std::string dots;
  for (int left = CountCharacters(text); left > 0; --left) dots += kDot;
  return dots;
}

}  // namespace

TextBox::TextBox(Keyboard& keyboard, const KeyboardOptions& options) : m_Keyboard(&keyboard), m_Options(options) {}

void TextBox::Awake() {
  // Keys must be taken before any Update can see them.
  static bool isAttached = false;
  if (!std::exchange(isAttached, true)) {
    Scene::Attach(FramePhase::Input, [] {
      if (openBox) openBox->TakeKeys();
    });
  }
  // The older box must be closed while openBox still points to it, so that its handle learns of
  // the lost focus.
  if (openBox) openBox->Close(EKeyboardStatus::LostFocus);
  openBox = this;

  Find<Button>("confirm")->OnClick(this, &TextBox::Close, EKeyboardStatus::Done);
  Find<Button>("cancel")->OnClick(this, &TextBox::Close, EKeyboardStatus::Canceled);
  Find<TouchArea>("beside")->OnClick(this, &TextBox::Close, EKeyboardStatus::LostFocus);
  const Ref<Label> purpose = Find<Label>("purpose");
  purpose->SetTerm(m_Options.purpose);
  purpose->Node().SetActive(!m_Options.purpose.empty());
  // The initial text goes through the same limit as typed text, and the caret ends up behind it.
  Insert(m_Options.text);
  Show();
}

// Covers a box that is destroyed without Close. After Close the link is already null, so the
// status set there stands.
void TextBox::OnDestroy() {
  if (m_Keyboard) std::exchange(m_Keyboard, nullptr)->m_Status = EKeyboardStatus::LostFocus;
}

// Cutting the link first makes a second Close harmless and keeps the box from touching a handle
// that may be gone before the box is.
void TextBox::Close(EKeyboardStatus status) {
  if (!m_Keyboard) return;
  std::exchange(m_Keyboard, nullptr)->m_Status = status;
  Node().SetActive(false);
  Node().Destroy();
}

void TextBox::TakeKeys() {
  Input::ConsumeKeys();
  for (const InputEvent& event : Input::Events()) {
    const bool isKey = event.type == InputEvent::EType::KeyDown;
    // The link is tested for each event, since an Enter earlier in the same frame may have closed
    // the box; the events after it are then dropped.
    if (!m_Keyboard || (!isKey && event.type != InputEvent::EType::Text)) continue;
    isKey ? OnKey(event.key) : Insert(event.text);
    if (m_Keyboard) Show();
  }
}

void TextBox::OnKey(EKey key) {
  std::string& text = m_Keyboard->m_Text;
  // Both neighbours are worked out before the text changes. Backspace at 3 in "aé" erases bytes 1
  // and 2, then falls through to put the caret at 1.
  const std::size_t previous = PreviousCharacter(text, m_Caret);
  const std::size_t next = NextCharacter(text, m_Caret);
  switch (key) {
    case EKey::Enter:
      return Close(EKeyboardStatus::Done);
    case EKey::Escape:
      return Close(EKeyboardStatus::Canceled);
    case EKey::Backspace:
      text.erase(previous, m_Caret - previous);
      [[fallthrough]];
    case EKey::Left:
      m_Caret = previous;
      break;
    case EKey::Delete:
      text.erase(m_Caret, next - m_Caret);
      break;
    case EKey::Right:
      m_Caret = next;
      break;
    case EKey::Home:
      m_Caret = 0;
      break;
    case EKey::End:
      m_Caret = text.size();
      break;
    default:
      break;
  }
}

// Inserts one whole character at a time, so the limit cannot cut one in half. With a limit of 3
// and "ab" in the line, typing "cde" adds just "c".
void TextBox::Insert(std::string_view typed) {
  std::string& text = m_Keyboard->m_Text;
  while (!typed.empty() && (m_Options.maxLength == 0 || CountCharacters(text) < m_Options.maxLength)) {
    const std::size_t size = NextCharacter(typed, 0);
    text.insert(m_Caret, typed.substr(0, size));
    m_Caret += size;
    typed.remove_prefix(size);
  }
}

void TextBox::Show() {
  const std::string& text = m_Keyboard->m_Text;
  const auto shown = [this](const std::string& part) { return m_Options.isHidden ? Dots(part) : part; };
  const Ref<UiElement> line = Find<UiElement>("line");
  line->Set("text", shown(text));
  // Measures the text as shown, not as stored. After "a" and a four-byte character the cursor
  // stands at 3, but at 2 when both are hidden, since a dot is one unit.
  line->Set("cursorPosition", CountUtf16Units(shown(text.substr(0, m_Caret))));
  Find<UiClip>("caret")->Play();

  const int limit = m_Options.maxLength;
  Find<Label>("count")->SetText(limit > 0 ? std::to_string(CountCharacters(text)) + " / " + std::to_string(limit) : "");
}

}  // namespace clank
