#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <cstdint>
#include <optional>

#include "engine/scene/Input.h"

namespace clank {

/// The window. It keeps the canvas fitted to itself and posts all input to Input, so Qt Quick's items never see any.
/// Qt's own requests to draw only mark it as changed: the host draws it, when it will.
class GameWindow final : public QQuickWindow {
 public:
  GameWindow();

  QQuickItem& WorldLayer() { return *m_WorldLayer; }
  QQuickItem& ScreenLayer() { return *m_ScreenLayer; }
  bool WasClosed() const { return m_WasClosed; }
  /// Whether anything in the window has changed, moved or been uncovered since it was last drawn.
  bool HasChanged() const { return m_HasChanged; }
  /// The pictures drawn since the window opened.
  std::int64_t FramesDrawn() const { return m_FramesDrawn; }

  void FitCanvas();
  /// Draws what has changed now, and returns once it is shown. After a change that Qt has not heard of yet, call
  /// update() first.
  void DrawNow();

 private:
  bool event(QEvent* event) override;
  void OnTouch(const QTouchEvent& event);
  void OnKey(const QKeyEvent& event);
  void PostPointer(InputEvent::EType type, QPointF inWindow) const;

  QQuickItem* m_WorldLayer;
  QQuickItem* m_ScreenLayer;
  std::optional<int> m_Finger;
  bool m_WasClosed = false;
  bool m_HasChanged = true;
  bool m_IsDrawing = false;
  std::int64_t m_FramesDrawn = 0;
};

}  // namespace clank
