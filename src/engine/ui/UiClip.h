#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiItem.h"

namespace clank {

/// A short motion of an item and all in it, on game time. It starts again whenever its object is shown, unless its
/// layout says otherwise. It changes only the picture: poses and hit tests stay as they are at rest.
class UiClip final : public Component {
 public:
  explicit UiClip(UiItem item) : m_Item(std::move(item)) {}

  /// Goes back to the start.
  void Play() { m_Item.Set("time", 0.0f); }
  /// Changes to another of the Clip item's motions, such as "Shake", and plays that.
  void Play(const std::string& motion) {
    m_Item.Set("motion", motion);
    Play();
  }
  /// 0 holds the clip where it is, and 1 is its normal pace.
  void SetSpeed(float speed) { m_Item.Set("speed", speed); }
  /// From 0 at the start to 1 at the end.
  float Progress() const { return m_Item.Get<float>("progress"); }

 private:
  UiItem m_Item;
};

}  // namespace clank
