#include "engine/ui/UiInspector.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace clank {
namespace {

// Fractions of the width and of the height. The middle comes first; a backdrop may be free only near its edges.
// An image less opaque than this shows what is below it.
constexpr float kOpaque = 0.9f;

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

bool IsWholeCanvas(const CanvasRect& bounds) {
  const Vec2 size = bounds.high - bounds.low;
  return size.x >= Screen::Size().x - 1 && size.y >= Screen::Size().y - 1;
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

Ref<TouchArea> UiInspector::CoverOf(const VisibleElement& visible) {
  const Ref<UiElement> element = visible.object ? visible.object->GetComponent<UiElement>() : nullptr;
  const Ref<TouchArea> cover = HitTest(visible.bounds.Center());
  if (!element || !cover) return nullptr;
  const UiElement& over = cover->Element();
  if (&over.Outermost() == &element->Outermost() || !over.IsInFrontOf(*element)) return nullptr;
  // A veil shows what is below it: the shade around the tutorial's spotlight, or a pop-up's dimmer, which draws
  // nothing of its own and keeps touches from the whole canvas.
  const Ref<Image> image = cover->Node().GetComponent<Image>();
  if (image ? image->Tint().a < kOpaque : IsWholeCanvas(over.VisibleBounds())) return nullptr;
  return cover;
}

}  // namespace clank
