#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiItem.h"

namespace clank {

/// An upright rectangle in canvas pixels, from its bottom left corner to its top right.
struct CanvasRect {
  Vec2 low{0};
  Vec2 high{0};

  Vec2 Center() const { return (low + high) / 2.0f; }
  bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
  CanvasRect Intersection(const CanvasRect& other) const;
};

/// Ties an object to its QML item. The object's switch, pose, parent and place among its siblings decide how the item
/// shows. Its position is the item's centre, and follows the layout on each axis along which code has not moved it.
class UiElement : public Component {
 public:
  /// Width and height before any scaling.
  Vec2 Size() const { return m_Size; }
  CanvasRect Bounds() const;
  /// What the canvas and the clip areas above this element leave of its bounds.
  CanvasRect VisibleBounds() const;
  /// Whether a point of the canvas is on this element and inside every clip area above it.
  bool Contains(Vec2 point) const;
  /// Whether this element is drawn later than `other`.
  bool IsInFrontOf(const UiElement& other) const;
  /// The element at the top of the screen that this one is part of: itself, or the root of its outermost layout.
  const UiElement& Outermost() const;

  /// Sets a property of the item, such as one that its layout declares to switch between looks.
  virtual void Set(const char* property, const UiValue& value) = 0;
  /// The texts that the item and the nameless items in it show.
  virtual std::vector<std::string> Texts() const = 0;
  /// Those of them that do not fit their boxes, even shrunk as far as they may, and are cut short.
  virtual std::vector<std::string> CutShortTexts() const = 0;
  /// Has the layout arranged anew at the end of the frame, because the size of something in it may have changed.
  virtual void InvalidateLayout() = 0;

 protected:
  /// The nearest element above this one, or null.
  UiElement* Outer() const;
  /// The screenLayer of the layout that the element was made from.
  virtual int ScreenLayer() const = 0;

  Vec2 m_Size{0};
  bool m_IsClipArea = false;

 private:
  bool Covers(Vec2 point) const;
  std::vector<int> DrawingOrder() const;
};

}  // namespace clank
