#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/TouchArea.h"

namespace clank {

/// An element as a player would find it.
struct VisibleElement {
  Ref<GameObject> object;
  std::string path;
  /// Its own text, and those of the nameless labels in it.
  std::vector<std::string> texts;
  /// The part of it that is on the canvas and not clipped away.
  CanvasRect bounds;
  /// Whether it has a touch area that is enabled.
  bool takesTouches = false;
  /// False for a button that is greyed out.
  bool isInteractable = false;
  /// A point at which the hit test finds it; empty when it takes no touches or is covered.
  std::optional<Vec2> tapPoint;

  bool IsTappable() const { return isInteractable && tapPoint; }
};

/// Looks at the screens for tests and tools, and changes nothing.
class UiInspector {
 public:
  /// Every active element that is at least partly on the canvas, covered or not, in tree order.
  static std::vector<VisibleElement> VisibleElements();
  /// Empty when the object is no such element.
  static std::optional<VisibleElement> Inspect(GameObject& object);
  /// The area that a press at this point of the canvas would go to, or empty.
  static Ref<TouchArea> HitTest(Vec2 point);
  /// What another screen, such as a pop-up or a tutorial card, lays over the middle of the element, or empty.
  static Ref<TouchArea> CoverOf(const VisibleElement& element);
};

}  // namespace clank
