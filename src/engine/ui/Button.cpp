/*
 * Passes a button's state on to the interactable, hovered and pressed properties of its item;
 * interactable starts from the item's value and is set only on a change.
 */
#include "engine/ui/Button.h"

namespace clank {

Button::Button(UiElement& element, UiItem item)
    : TouchArea(element), m_Item(std::move(item)), m_IsInteractable(m_Item.Get<bool>("interactable")) {}

void Button::SetInteractable(bool isInteractable) {
  if (std::exchange(m_IsInteractable, isInteractable) != isInteractable) m_Item.Set("interactable", isInteractable);
}

void Button::ShowPointer(bool isHovered, bool isPressed) {
  m_Item.Set("hovered", isHovered);
  m_Item.Set("pressed", isPressed);
}

}  // namespace clank
