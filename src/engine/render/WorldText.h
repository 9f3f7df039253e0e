#pragma once

#include <string>

#include "engine/render/Visual.h"

namespace clank {

/// One line of plain, outlined text centred on its object. It faces the camera and is drawn over the 3D view.
class WorldText : public Visual {
 public:
  /// `height` is that of the letters, in the object's units.
  explicit WorldText(std::string text = "", float height = 0.2f, const Color& color = kWhite)
      : m_Text(std::move(text)), m_Height(height), m_Color(color) {}

  const std::string& Text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }
  Color TextColor() const { return m_Color; }
  void SetTextColor(const Color& color) { m_Color = color; }

  void Draw(DrawList& list) const override;

 private:
  std::string m_Text;
  float m_Height;
  Color m_Color;
};

}  // namespace clank
