#pragma once

#include <string>

#include "engine/ui/UiElement.h"

// What the driver does with the real window. Places are on the canvas.

namespace clank::drive {

/// Has the display server move its pointer there and click. Throws when it cannot.
void ClickWithRealMouse(Vec2 place);

/// Whether a part of a screenshot has the shading of a lit scene, and not just a flat colour or a gradient.
bool ShowsScene(const std::string& screenshot, const CanvasRect& part);

}  // namespace clank::drive
