#pragma once

#include "engine/ui/UiElement.h"

namespace clank {

/// What labels and images share. Disabling one hides it and leaves its object active.
class Drawable : public Component {
 public:
  Drawable(UiElement& element, UiItem item);

  /// A label's colour, or what an image's colours are multiplied by: black makes a silhouette.
  Color Tint() const { return m_Item.Get<Color>("color"); }
  void SetTint(const Color& tint) { m_Item.Set("color", tint); }

  /// For the engine: a component that was disabled while its object was hidden gets no call when that is shown again.
  void ShowIfEnabled();

 protected:
  Ref<UiElement> m_Element;
  UiItem m_Item;

 private:
  void OnEnable() override { ShowIfEnabled(); }
  void OnDisable() override { ShowIfEnabled(); }

  bool m_IsDrawn;
};

}  // namespace clank
