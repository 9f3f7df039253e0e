/*
 * Feeds Qt events to the stage's window and checks what the engine makes of them. Each test
 * creates a Host, sends events and calls Step, after which the screen, input and application state
 * can be read through static functions.
 */
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include "engine/host/qt/Stage.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace clank {
namespace {

// Delivery is finished when sendEvent returns and Qt does not take ownership, so a temporary event
// is enough.
void Send(QEvent&& event) {
  QCoreApplication::sendEvent(&Stage::Window(), &event);
}

TEST(Host, TheCanvasHoldsTheReferenceSizeInAnyWindowAndTheMouseMapsOntoIt) {
  Host host;
  const struct {
    int width, height;
    Vec2 canvas;
  } cases[] = {{1280, 720, {1920, 1080}}, {1024, 768, {1920, 1440}}, {2560, 1080, {2560, 1080}}};
  for (const auto& shape : cases) {
    host.Resize(shape.width, shape.height);
    EXPECT_EQ(Screen::Size(), shape.canvas);

    const QPointF nearTopLeft(shape.width / 4.0, shape.height / 4.0);
    Send(QMouseEvent(QEvent::MouseMove, nearTopLeft, nearTopLeft, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    host.Step();
    // Window y runs down and canvas y runs up, so a quarter from the top is 0.75 of the height:
    // (320, 180) in 1280 by 720 lands on (480, 810).
    EXPECT_LT(glm::distance(Input::PointerPosition(), shape.canvas * Vec2(0.25, 0.75)), 0.01);
  }
}

TEST(Host, OnlyTheFirstFingerCountsAndItsLiftIsAReleaseAndThenALeave) {
  Host host;
  const auto touch = [](QEvent::Type type, int finger, QEventPoint::State state) {
    Send(QTouchEvent(type, nullptr, Qt::NoModifier, {QEventPoint(finger, state, {}, {})}));
  };
  touch(QEvent::TouchBegin, 1, QEventPoint::Pressed);
  touch(QEvent::TouchUpdate, 2, QEventPoint::Pressed);
  touch(QEvent::TouchUpdate, 2, QEventPoint::Released);
  host.Step();
  host.Step();
  EXPECT_TRUE(Input::IsPointerHeld());

  touch(QEvent::TouchEnd, 1, QEventPoint::Released);
  host.Step();
  ASSERT_EQ(Input::Events().size(), 2u);
  EXPECT_EQ(Input::Events()[0].type, InputEvent::EType::PointerUp);
  EXPECT_EQ(Input::Events()[1].type, InputEvent::EType::PointerLeave);
}

TEST(Host, LosingFocusReleasesKeysWithoutPausingAndClosingQuits) {
  Host host;
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
  host.Step();
  EXPECT_TRUE(Input::IsKeyHeld(EKey::Left));
  Send(QFocusEvent(QEvent::FocusOut));
  host.Step();
  EXPECT_FALSE(Input::IsKeyHeld(EKey::Left) || Application::IsPaused());

  Send(QCloseEvent());
  // The close event is already in when Run starts, so Run has to return by itself.
  host.Run();
  EXPECT_TRUE(Application::HasQuit());
}

}  // namespace
}  // namespace clank
