#pragma once

#include <string>

class QQmlComponent;

namespace clank {

/// The layouts and the theme as the QML engine knows them. Each call needs a Host.
class QmlModule {
 public:
  /// The compiled form of a content file such as "ui/controls/Button.qml". One that is not built into the game, as a
  /// test's is not, is read from disk. Throws a ContentError when it is missing or wrong.
  static QQmlComponent& ComponentOf(const std::string& path);
  /// Has every binding that uses a term look it up again.
  static void Retranslate();
};

}  // namespace clank
