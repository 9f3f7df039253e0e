#pragma once

#include "engine/ui/TouchArea.h"

namespace clank {

/// A touch area that shows hover and press, and can be greyed out. The object of a stock Button also has a Label for
/// its caption and an Image for its icon.
class Button final : public TouchArea {
 public:
  Button(UiElement& element, UiItem item);

  bool IsInteractable() const override { return m_IsInteractable; }
  /// A button that is not interactable still covers what lies behind it.
  void SetInteractable(bool isInteractable);

 private:
  void ShowPointer(bool isHovered, bool isPressed) override;

  UiItem m_Item;
  bool m_IsInteractable;
};

}  // namespace clank
