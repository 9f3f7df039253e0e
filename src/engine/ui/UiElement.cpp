/*
 * Works out where an element lies on the canvas, what clipping leaves of it, and which of two
 * elements is drawn later. Places come from the object's world pose and m_Size; clipping follows
 * Outer() from element to element up the tree. A hit test needs Contains for the point and
 * IsInFrontOf to choose among overlapping elements.
 */
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace clank {

CanvasRect CanvasRect::Intersection(const CanvasRect& other) const {
  // Rectangles that do not meet come out with low above high, which IsEmpty reports.
  return {glm::max(low, other.low), glm::min(high, other.high)};
}

CanvasRect UiElement::Bounds() const {
  const Pose& pose = Node().WorldPose();
  const Vec2 half = m_Size * Vec2(pose.scale) / 2.0f;
  // A turned rectangle needs another upright one around it: 100 by 40, turned by 90 degrees,
  // reaches 20 sideways and 50 upwards.
  const Vec2 reach(glm::abs(Node().Right() * half.x) + glm::abs(Node().Up() * half.y));
  return {Vec2(pose.position) - reach, Vec2(pose.position) + reach};
}

CanvasRect UiElement::VisibleBounds() const {
  CanvasRect bounds = Bounds().Intersection({Vec2(0), Screen::Size()});
  for (const UiElement* outer = Outer(); outer; outer = outer->Outer()) {
    if (outer->m_IsClipArea) bounds = bounds.Intersection(outer->Bounds());
  }
  return bounds;
}

bool UiElement::Contains(Vec2 point) const {
  if (!Covers(point)) return false;
  for (const UiElement* outer = Outer(); outer; outer = outer->Outer()) {
    if (outer->m_IsClipArea && !outer->Covers(point)) return false;
  }
  return true;
}

bool UiElement::Covers(Vec2 point) const {
  const Pose& pose = Node().WorldPose();
  // Without an area there is nothing to hit, and a scale of 0 cannot be undone below.
  if (pose.scale.x * pose.scale.y * m_Size.x * m_Size.y == 0) return false;
  const Vec3 local = pose.Unapply(Vec3(point, pose.position.z));
  return std::abs(local.x) <= m_Size.x / 2 && std::abs(local.y) <= m_Size.y / 2;
}

bool UiElement::IsInFrontOf(const UiElement& other) const {
  // Vectors compare entry by entry and a prefix is smaller, so a child {0, 0, 2, 1} is in front of
  // its parent {0, 0, 2}.
  return DrawingOrder() > other.DrawingOrder();
}

const UiElement& UiElement::Outermost() const {
  const UiElement* outermost = this;
  while (const UiElement* outer = outermost->Outer()) outermost = outer;
  return *outermost;
}

// Sorts by the outermost layout's layer, then the level before what outlives it, then tree order.
std::vector<int> UiElement::DrawingOrder() const {
  const UiElement* outermost = &Outermost();

  std::vector<int> order;
  for (Ref<GameObject> object = Node(); object->Parent(); object = object->Parent()) {
    order.push_back(object->SiblingIndex());
  }
  order.push_back(Node().IsWithin(Scene::Persistent()) ? 1 : 0);
  order.push_back(outermost->ScreenLayer());
  std::reverse(order.begin(), order.end());
  return order;
}

UiElement* UiElement::Outer() const {
  const Ref<GameObject> parent = Node().Parent();
  return parent ? parent->GetComponentInParents<UiElement>().Get() : nullptr;
}

}  // namespace clank
