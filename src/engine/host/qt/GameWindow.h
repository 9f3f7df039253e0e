#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

#include "engine/scene/Input.h"

namespace clank {

/// The window. It keeps the canvas fitted to itself and posts all input to Input, so Qt Quick's items never see any.
class GameWindow final : public QQuickWindow {
 public:
  GameWindow();

  QQuickItem& WorldLayer() { return *m_WorldLayer; }
  QQuickItem& ScreenLayer() { return *m_ScreenLayer; }
  bool WasClosed() const { return m_WasClosed; }

  void FitCanvas();

 private:
  bool event(QEvent* event) override;
  void OnTouch(const QTouchEvent& event);
  void OnKey(const QKeyEvent& event);
  void PostPointer(InputEvent::EType type, QPointF inWindow) const;

  QQuickItem* m_WorldLayer;
  QQuickItem* m_ScreenLayer;
  std::optional<int> m_Finger;
  bool m_WasClosed = false;
};

}  // namespace clank
