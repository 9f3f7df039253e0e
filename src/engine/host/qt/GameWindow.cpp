/*
 * Translates Qt's window events into the game's input events and holds the two layers that the
 * picture is made of. Mouse, touch and key events end here and are not passed on to Qt Quick's
 * items. Qt's requests to redraw only set a flag, until DrawNow sends one that is let through.
 * Pointer positions depend on the scale that FitCanvas sets.
 */
#include "engine/host/qt/GameWindow.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <utility>

#include "engine/base/Enum.h"
#include "engine/scene/Screen.h"

namespace clank {
namespace {

using EType = InputEvent::EType;

// Several Qt keys may share one game key, as the main and the keypad Enter do.
constexpr std::pair<Qt::Key, EKey> kKeys[] = {
    {Qt::Key_Escape, EKey::Escape},
    {Qt::Key_Back, EKey::Escape},
    {Qt::Key_Return, EKey::Enter},
    {Qt::Key_Enter, EKey::Enter},
    {Qt::Key_Backspace, EKey::Backspace},
    {Qt::Key_Delete, EKey::Delete},
    {Qt::Key_Home, EKey::Home},
    {Qt::Key_End, EKey::End},
    {Qt::Key_Left, EKey::Left},
    {Qt::Key_Right, EKey::Right},
    {Qt::Key_Up, EKey::Up},
    {Qt::Key_Down, EKey::Down},
    {Qt::Key_Space, EKey::Space},
    {Qt::Key_W, EKey::W},
    {Qt::Key_A, EKey::A},
    {Qt::Key_S, EKey::S},
    {Qt::Key_D, EKey::D},
};

}  // namespace

GameWindow::GameWindow() : m_WorldLayer(new QQuickItem(contentItem())), m_ScreenLayer(new QQuickItem(contentItem())) {
  setColor(Qt::black);
  // With the origin at the top left, scaling leaves that corner in place, and PostPointer can
  // convert with a plain division.
  m_ScreenLayer->setTransformOrigin(QQuickItem::TopLeft);
  connect(this, &QQuickWindow::frameSwapped, [this] { ++m_FramesDrawn; });
}

void GameWindow::FitCanvas() {
  // An empty window would give a scale of 0, by which PostPointer divides.
  if (size().isEmpty()) return;
  // Comes first, since the canvas size read below is the result. If the canvas is 1280 wide in a
  // window of 1920, the layer is scaled by 1.5.
  Screen::FitTo(Vec2(width(), height()));
  contentItem()->setSize(size());
  m_WorldLayer->setSize(size());
  m_ScreenLayer->setSize({Screen::Width(), Screen::Height()});
  m_ScreenLayer->setScale(width() / qreal{Screen::Width()});
}

void GameWindow::DrawNow() {
  m_HasChanged = false;
  m_IsDrawing = true;
  QEvent request(QEvent::UpdateRequest);
  // sendEvent returns only after the event has been handled, so m_IsDrawing covers exactly this
  // one request.
  QCoreApplication::sendEvent(this, &request);
  m_IsDrawing = false;
}

bool GameWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      PostPointer(EType::PointerMove, static_cast<QMouseEvent*>(event)->position());
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton) {
        PostPointer(event->type() == QEvent::MouseButtonPress ? EType::PointerDown : EType::PointerUp,
                    mouse->position());
      }
      break;
    case QEvent::MouseButtonDblClick:  // Its second press has come as an event of its own.
      break;
    case QEvent::Leave:
      Input::Post({.type = EType::PointerLeave});
      break;
    case QEvent::Wheel: {
      const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
      // Qt counts 120 to a notch, so a turn of 60 on a fine wheel gives 0.5. Sideways turns count
      // like upright ones.
      const float notches = static_cast<float>(turn.x() + turn.y()) / int{QWheelEvent::DefaultDeltasPerStep};
      Input::Post({.type = EType::Wheel, .position = Input::PointerPosition(), .wheel = notches});
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      OnTouch(*static_cast<QTouchEvent*>(event));
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      OnKey(*static_cast<QKeyEvent*>(event));
      break;
    case QEvent::FocusOut:  // The releases will go to another window.
      // Releases are posted for all keys, whether held or not, so that none stays down.
      for (const EKey key : EnumValues<EKey>()) Input::Post({.type = EType::KeyUp, .key = key});
      return QQuickWindow::event(event);
    case QEvent::Resize:
      FitCanvas();
      return QQuickWindow::event(event);
    case QEvent::UpdateRequest:  // An item has changed or an animation has moved on.
      if (m_IsDrawing) return QQuickWindow::event(event);
      m_HasChanged = true;
      break;
    case QEvent::Close:  // The window stays until the quit handlers have run.
      m_WasClosed = true;
      event->ignore();
      // Returns here because the accept() below would undo the ignore() and let the window close.
      return true;
    default:
      return QQuickWindow::event(event);
  }
  event->accept();
  return true;
}

// Makes a pointer of one finger: the first to press is followed until it lifts, and others are
// ignored meanwhile.
void GameWindow::OnTouch(const QTouchEvent& event) {
  const auto lift = [this](QPointF position) {
    PostPointer(EType::PointerUp, position);
    // A lifted finger hovers over nothing, so the pointer leaves after its release.
    PostPointer(EType::PointerLeave, position);
    m_Finger.reset();
  };
  // A cancelled touch lifts outside the window, where it clicks nothing.
  if (event.type() == QEvent::TouchCancel && m_Finger) return lift({-1, -1});

  for (const QEventPoint& point : event.points()) {
    if (!m_Finger && point.state() == QEventPoint::Pressed) {
      m_Finger = point.id();
      PostPointer(EType::PointerDown, point.position());
    } else if (m_Finger == point.id() && point.state() == QEventPoint::Released) {
      lift(point.position());
    } else if (m_Finger == point.id()) {
      PostPointer(EType::PointerMove, point.position());
    }
  }
}

void GameWindow::OnKey(const QKeyEvent& event) {
  const bool isDown = event.type() == QEvent::KeyPress;
  // A held key repeats as pairs of release and press. Dropping those releases keeps it down, while
  // the repeated presses still arrive as KeyDown.
  if (!isDown && event.isAutoRepeat()) return;

  if (event.key() == Qt::Key_F11 && isDown && !event.isAutoRepeat()) {
    setVisibility(visibility() == FullScreen ? Windowed : FullScreen);
  }
  for (const auto& [qtKey, key] : kKeys) {
    if (event.key() == qtKey) Input::Post({.type = isDown ? EType::KeyDown : EType::KeyUp, .key = key});
  }
  const QString text = event.text();
  // Backspace, Enter and the like carry control characters as their text. They are posted as keys
  // above and must not be typed as well.
  if (isDown && !text.isEmpty() && text.front().category() != QChar::Other_Control) {
    Input::Post({.type = EType::Text, .text = text.toStdString()});
  }
}

void GameWindow::PostPointer(EType type, QPointF inWindow) const {
  // Window y runs down and canvas y runs up. At scale 1.5 on a canvas 720 high, (300, 150) becomes
  // (200, 100) and is posted as (200, 620).
  const QPointF onCanvas = inWindow / m_ScreenLayer->scale();
  Input::Post({.type = type, .position = Vec2(onCanvas.x(), Screen::Height() - onCanvas.y())});
}

}  // namespace clank
