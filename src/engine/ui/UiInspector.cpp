#include "engine/ui/UiInspector.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Pointer.h"

namespace clank {
namespace {

// Fractions of the width and of the height. The middle comes first; a backdrop may be free only near its edges.
constexpr float kTapPlaces[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

std::optional<Vec2> FindTapPoint(TouchArea& area, const CanvasRect& bounds) {
  for (const float y : kTapPlaces) {
    for (const float x : kTapPlaces) {
      const Vec2 point = bounds.low + (bounds.high - bounds.low) * Vec2(x, y);
      if (UiInspector::HitTest(point).Get() == &area) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<VisibleElement> UiInspector::VisibleElements() {
  std::vector<VisibleElement> elements;
  for (const Ref<UiElement>& element : Scene::FindAll<UiElement>()) {
    if (auto visible = Inspect(element->Node())) elements.push_back(std::move(*visible));
  }
  return elements;
}

std::optional<VisibleElement> UiInspector::Inspect(GameObject& object) {
  const Ref<UiElement> element = object.GetComponent<UiElement>();
  if (!element || !element->IsRunning()) return std::nullopt;
  const CanvasRect bounds = element->VisibleBounds();
  if (bounds.IsEmpty()) return std::nullopt;

  VisibleElement visible{.object = object, .path = object.Path(), .texts = element->Texts(), .bounds = bounds};
  if (const Ref<TouchArea> area = object.GetComponent<TouchArea>(); area && area->IsRunning()) {
    visible.takesTouches = true;
    visible.isInteractable = area->IsInteractable();
    visible.tapPoint = FindTapPoint(*area, bounds);
  }
  return visible;
}

Ref<TouchArea> UiInspector::HitTest(Vec2 point) {
  return Pointer::Get().HitTest(point);
}

}  // namespace clank
