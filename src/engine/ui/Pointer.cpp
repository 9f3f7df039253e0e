#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace clank {
namespace {

using EType = InputEvent::EType;
using Areas = std::vector<Ref<TouchArea>>;

// A press that strays fewer canvas pixels than this is still a tap.
constexpr float kDragThreshold = 12;

bool Has(const Areas& areas, const Ref<TouchArea>& area) {
  return std::find(areas.begin(), areas.end(), area) != areas.end();
}

Areas WithThoseAbove(const Ref<TouchArea>& innermost) {
  Areas areas;
  for (Ref<GameObject> object = innermost ? &innermost->Node() : nullptr; object; object = object->Parent()) {
    if (const Ref<TouchArea> area = object->GetComponent<TouchArea>(); area && area->IsRunning()) areas.push_back(area);
  }
  return areas;
}

}  // namespace

Pointer& Pointer::Get() {
  static Pointer pointer;
  return pointer;
}

Pointer::Pointer() {
  Scene::Attach(FramePhase::Input, [this] { RunFrame(); });
}

Ref<TouchArea> Pointer::HitTest(Vec2 point) const {
  TouchArea* front = nullptr;
  for (TouchArea* area : m_Areas) {
    if (area->Element().Contains(point) && (!front || area->Element().IsInFrontOf(front->Element()))) front = area;
  }
  return front;
}

void Pointer::RunFrame() {
  for (const InputEvent& event : Input::Events()) {
    if (event.type == EType::PointerLeave) {
      m_Position.reset();
    } else if (event.type == EType::PointerMove) {
      m_Position = event.position;
    } else if (event.type == EType::PointerDown || event.type == EType::PointerUp) {
      m_Position = event.position;
      UpdateHover();
      UpdateDrag();
      EndPress();  // Before a new press, too: the window may never have heard of the last release.
      if (event.type == EType::PointerDown) BeginPress();
    }
  }
  // Also without any event, since areas come and go under a pointer that is still.
  UpdateHover();
  UpdateDrag();
}

void Pointer::UpdateHover() {
  const Areas before = std::exchange(m_Hovered, WithThoseAbove(m_Position ? HitTest(*m_Position) : nullptr));
  for (const Ref<TouchArea>& area : before) {
    if (!Has(m_Hovered, area)) Send(area, TouchArea::kExit);
  }
  for (auto area = m_Hovered.rbegin(); area != m_Hovered.rend(); ++area) {
    if (!Has(before, *area)) Send(*area, TouchArea::kEnter);
  }
}

void Pointer::UpdateDrag() {
  if (!m_Press || !m_Position || std::exchange(m_Press->last, *m_Position) == *m_Position) return;
  if (!m_Press->dragged) {
    if (glm::distance(m_Press->start, *m_Position) < kDragThreshold) return;
    const Areas areas = WithThoseAbove(m_Press->area);
    const auto listener = std::find_if(areas.begin(), areas.end(), [](const Ref<TouchArea>& area) {
      const auto& handlers = area->m_Handlers;
      return area->IsInteractable() &&
             !(handlers[TouchArea::kBeginDrag].IsEmpty() && handlers[TouchArea::kDrag].IsEmpty());
    });
    if (listener == areas.end()) return;
    m_Press->dragged = *listener;
    Send(*listener, TouchArea::kBeginDrag);
  }
  const Ref<TouchArea> dragged = *m_Press->dragged;
  if (dragged && dragged->IsRunning()) Send(dragged, TouchArea::kDrag);
}

void Pointer::BeginPress() {
  const Ref<TouchArea> area = HitTest(*m_Position);
  if (!area) return;
  // A strip can be dragged by a button on it that is greyed out.
  m_Press = {.area = area, .start = *m_Position, .last = *m_Position, .wasHeard = area->IsInteractable()};
  if (m_Press->wasHeard) Send(area, TouchArea::kPress);
}

void Pointer::EndPress() {
  const std::optional<Press> press = std::exchange(m_Press, std::nullopt);
  if (!press || !press->wasHeard || !press->area) return;
  const bool isTap = Input::WasPointerReleased() && !press->dragged && HitTest(*m_Position) == press->area;
  Send(press->area, TouchArea::kRelease);
  if (isTap && press->area->IsRunning() && press->area->IsInteractable()) Send(press->area, TouchArea::kClick);
}

void Pointer::Send(const Ref<TouchArea>& area, TouchArea::EEvent event) const {
  if (!area) return;
  try {
    const bool isHovered = Has(m_Hovered, area);
    area->ShowPointer(isHovered, isHovered && m_Press && m_Press->area == area);
    area->m_Handlers[event].Call();
  } catch (const std::exception& failure) {
    // The other events of the frame must still go out, or an area would stay entered or pressed for ever.
    Log::Error("A handler of {}: {}", area->Node().Path(), failure.what());
  }
}

}  // namespace clank
