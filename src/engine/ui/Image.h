#pragma once

#include <string>

#include "engine/ui/Drawable.h"

namespace clank {

/// A picture, a plate of colour or the filled part of a bar.
class Image final : public Drawable {
 public:
  using Drawable::Drawable;

  /// The content path of a PNG or SVG file, such as "ui/icons/coin.svg", or "" for none. Only a Picture item has one.
  std::string Picture() const { return m_Item.Get<std::string>("source"); }
  void SetPicture(const std::string& path) { m_Item.Set("source", path); }

  /// How much of it is drawn, held to 0..1.
  float Fill() const { return m_Item.Get<float>("fill"); }
  void SetFill(float fill);

  /// Switches the object's TouchArea, and adds one if there is none.
  void SetTakesTouches(bool takesTouches);
};

}  // namespace clank
