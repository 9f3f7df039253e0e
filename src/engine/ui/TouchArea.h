#pragma once

#include <array>

#include "engine/ui/Handlers.h"
#include "engine/ui/UiElement.h"

namespace clank {

/// A rectangle that takes the pointer, and keeps it from whatever lies behind. While it is disabled the pointer passes
/// through. Each On... call adds a handler as Handlers::Add does: `OnClick(this, &Shop::Buy)`,
/// `OnClick(this, &Shop::OpenTab, 2)` or `OnClick(this, [this] { ... })`. Input says where the pointer is.
class TouchArea : public Component {
 public:
  explicit TouchArea(UiElement& element) : m_Element(element) {}

  UiElement& Element() const { return *m_Element; }
  /// Whether a press on it would be heard.
  virtual bool IsInteractable() const { return true; }

  /// The pointer went down on it.
  void OnPress(const auto&... handler) { m_Handlers[kPress].Add(handler...); }
  /// The press that began on it has ended, wherever the pointer is and even if the area has been hidden since.
  void OnRelease(const auto&... handler) { m_Handlers[kRelease].Add(handler...); }
  /// After the release, if the pointer is still on it and no area was dragged.
  void OnClick(const auto&... handler) { m_Handlers[kClick].Add(handler...); }

  /// The pointer has come onto it or onto an area below it in the tree, also while another area is pressed.
  void OnEnter(const auto&... handler) { m_Handlers[kEnter].Add(handler...); }
  /// The pointer moved off, the finger lifted (after the release), or the area was hidden or covered.
  void OnExit(const auto&... handler) { m_Handlers[kExit].Add(handler...); }

  /// A press has begun to move. The pressed area hears of it if it has drag handlers, or else the nearest above it.
  void OnBeginDrag(const auto&... handler) { m_Handlers[kBeginDrag].Add(handler...); }
  /// In each frame in which that press moves.
  void OnDrag(const auto&... handler) { m_Handlers[kDrag].Add(handler...); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Pointer;
  enum EEvent { kPress, kRelease, kClick, kEnter, kExit, kBeginDrag, kDrag, kEventCount };

  virtual void ShowPointer(bool /*isHovered*/, bool /*isPressed*/) {}

  Ref<UiElement> m_Element;
  std::array<Handlers<>, kEventCount> m_Handlers;
};

}  // namespace clank
