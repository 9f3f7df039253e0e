/*
 * Posts a whole tap before a frame runs and checks that the input state spreads it over two.
 */
#include "engine/scene/Input.h"

#include <gtest/gtest.h>

#include "support/Frames.h"

namespace clank {
namespace {

TEST(Input, ATapShorterThanAFrameIsSeenPressedWhereItBeganAndThenReleased) {
  Input::Post({.type = InputEvent::EType::PointerDown, .position = {10, 10}});
  Input::Post({.type = InputEvent::EType::PointerMove, .position = {20, 10}});
  Input::Post({.type = InputEvent::EType::PointerUp, .position = {30, 10}});

  // The first frame stops at the press, at x = 10; the move and the release wait for the second.
  test::RunFrames(1);
  EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
  EXPECT_EQ(Input::PointerPosition().x, 10);
  test::RunFrames(1);
  EXPECT_TRUE(Input::WasPointerReleased() && !Input::WasPointerPressed() && !Input::IsPointerHeld());
  EXPECT_EQ(Input::PointerPosition().x, 30);
}

}  // namespace
}  // namespace clank
