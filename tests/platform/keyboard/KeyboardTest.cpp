/*
 * Types into the on-screen keyboard and checks its text, its status and what it lets through to
 * the rest of the game.
 */
#include "platform/keyboard/Keyboard.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/UiInspector.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

TEST(Keyboard, EditsWholeCharactersUpToTheLimit) {
  StartHost();
  const auto keyboard = Keyboard::Open({.maxLength = 4, .isHidden = true});
  PressKey(EKey::Backspace);
  Type("aé日bcd");
  EXPECT_EQ(keyboard->Text(), "aé日b");

  // From the end of "aé日b", Left and Backspace remove 日; Home, Right and Delete remove é. That
  // leaves "ab" with the cursor after the a, where the ü goes.
  for (const EKey key : {EKey::Left, EKey::Backspace, EKey::Home, EKey::Right, EKey::Delete}) PressKey(key);
  Type("ü");
  EXPECT_EQ(keyboard->Text(), "aüb");
  EXPECT_THAT(UiInspector::Inspect(*Scene::Persistent().Find("line"))->texts, testing::ElementsAre("•••"));

  ClickAt(Scene::Persistent().Find("confirm")->Position());
  Type("x");
  EXPECT_EQ(keyboard->Status(), EKeyboardStatus::Done);
  EXPECT_EQ(keyboard->Text(), "aüb");
}

TEST(Keyboard, SwallowsOnlyTheEscapeThatCancelsIt) {
  StartHost();
  const auto keyboard = Keyboard::Open();
  PressKey(EKey::Escape);
  EXPECT_EQ(keyboard->Status(), EKeyboardStatus::Canceled);
  // The press that closes the keyboard is hidden from other readers of the input; the next one,
  // with no keyboard open, is not.
  EXPECT_FALSE(Input::WasKeyPressed(EKey::Escape));
  PressKey(EKey::Escape);
  EXPECT_TRUE(Input::WasKeyPressed(EKey::Escape));
}

TEST(Keyboard, ASecondTakesTheFocusAndDroppingItFreesTheScreen) {
  StartHost();
  const auto first = Keyboard::Open();
  auto second = Keyboard::Open();
  Type("a");
  EXPECT_EQ(first->Status(), EKeyboardStatus::LostFocus);
  EXPECT_EQ(second->Text(), "a");
  second.reset();
  EXPECT_FALSE(UiInspector::HitTest({10, 10}));
}

}  // namespace
}  // namespace clank::test
