/*
 * Changes materials by property name or from a content record, and works out tinted paint.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/storage/Content.h"

namespace clank {
namespace {

constexpr float kDarkestChannel = 0.1f;
constexpr float kBrightestChannel = 0.95f;

[[noreturn]] void ThrowUnknown(std::string_view property) {
  throw std::invalid_argument("A material has no property " + std::string(property));
}

}  // namespace

void Material::SetVector(std::string_view property, const glm::vec4& value) {
  if (property == "_TintColor") {
    // The tints hold three channels, so the fourth component is dropped here.
    primaryTint = value;
  } else if (property == "_TintColor2") {
    secondaryTint = value;
  } else if (property == "_ColorTint") {
    colorTint = value;
  } else {
    ThrowUnknown(property);
  }
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  if (property != "_Diffuse") ThrowUnknown(property);
  textureOffset = offset;
}

Color Tinted(const Color& paint, const Vec3& tint) {
  // Each channel covers its share of the way to a limit, so the whole of a slider does something on any paint.
  Color tinted = paint;
  // Alpha is left as the paint has it.
  for (int channel = 0; channel < 3; ++channel) {
    // A channel of 0.5 becomes 0.3 at tint -0.5 and 0.725 at tint 0.5. The min and max keep a
    // paint already beyond a limit where it is: 0.05 stays 0.05 under a negative tint instead of
    // growing brighter.
    const float limit =
        tint[channel] < 0 ? std::min(paint[channel], kDarkestChannel) : std::max(paint[channel], kBrightestChannel);
    tinted[channel] = Lerp(paint[channel], limit, std::abs(tint[channel]));
  }
  return tinted;
}

Material ReadMaterial(const ContentValue& record, Material base) {
  record.AllowOnly({"primary", "secondary", "metal", "glow", "gloss", "opacity", "additive", "stripes"});
  // The field's present value is the fallback, so a key that the record leaves out keeps what base
  // had.
  base.primary = record.Get("primary", base.primary);
  base.secondary = record.Get("secondary", base.secondary);
  base.metal = record.Get("metal", base.metal);
  base.glow = record.Get("glow", base.glow);
  base.gloss = record.Get("gloss", base.gloss);
  base.opacity = record.Get("opacity", base.opacity);
  base.additive = record.Get("additive", base.additive);
  base.stripes = record.Get("stripes", base.stripes);
  return base;
}

}  // namespace clank
