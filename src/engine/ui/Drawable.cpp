/*
 * Keeps the item's drawn property in step with whether the component is enabled, starting from the
 * item's own value.
 */
#include "engine/ui/Drawable.h"

namespace clank {

Drawable::Drawable(UiElement& element, UiItem item)
    : m_Element(element), m_Item(std::move(item)), m_IsDrawn(m_Item.Get<bool>("drawn")) {
  SetEnabled(m_IsDrawn);
}

void Drawable::ShowIfEnabled() {
  if (std::exchange(m_IsDrawn, IsEnabled()) != IsEnabled()) m_Item.Set("drawn", m_IsDrawn);
}

}  // namespace clank
