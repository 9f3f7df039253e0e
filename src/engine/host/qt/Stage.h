#pragma once

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace clank {

/// The Host's Qt objects, for the engine's own Qt code. Each call throws when there is no Host. Whatever is made a
/// QObject child of a layer is deleted with it, after the scene and before the QML engine.
class Stage {
 public:
  static bool Exists();

  /// Logs every QML warning as an error.
  static QQmlEngine& Qml();
  /// Never shown by a Host without a window.
  static QQuickWindow& Window();
  /// Fills the window, in the window's own pixels. The 3D view goes here.
  static QQuickItem& WorldLayer();
  /// Lies over the world layer. It has the canvas's size and is scaled to fill the window.
  static QQuickItem& ScreenLayer();
};

}  // namespace clank
