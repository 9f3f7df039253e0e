#pragma once

#include <optional>
#include <vector>

#include "engine/ui/TouchArea.h"

namespace clank {

/// Turns Input's pointer events into the events of touch areas, at the start of each frame. Only this folder uses it.
class Pointer {
 public:
  static Pointer& Get();

  void Add(TouchArea& area) { m_Areas.push_back(&area); }
  void Remove(TouchArea& area) { std::erase(m_Areas, &area); }

  /// The frontmost running area at a point of the canvas, or empty.
  Ref<TouchArea> HitTest(Vec2 point) const;

 private:
  struct Press {
    Ref<TouchArea> area;
    Vec2 start;
    Vec2 last;
    /// False when the area was not interactable.
    bool wasHeard;
    /// Set once the press has become a drag.
    std::optional<Ref<TouchArea>> dragged;
  };

  Pointer();

  void RunFrame();
  void UpdateHover();
  void UpdateDrag();
  void BeginPress();
  void EndPress();
  void Send(const Ref<TouchArea>& area, TouchArea::EEvent event) const;

  std::vector<TouchArea*> m_Areas;
  /// Empty while the mouse is outside the window and no finger is down.
  std::optional<Vec2> m_Position;
  /// The area under the pointer, then those above it in the tree.
  std::vector<Ref<TouchArea>> m_Hovered;
  std::optional<Press> m_Press;
};

}  // namespace clank
