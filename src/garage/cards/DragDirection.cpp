#include "garage/cards/DragDirection.h"

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace clank {
namespace {

/// The cosine of the angle from the vertical beyond which a move scrolls, where scrolling is easiest.
constexpr float kDotAngleToStartDrag = 0.65f;
constexpr float kLeftwardBias = 1.2f;
constexpr float kRightwardBias = 2;

float Cubed(float value) {
  return value * value * value;
}

}  // namespace

bool IsSidewaysDrag(Vec2 start, Vec2 now, float x) {
  if (start == now) return true;
  const float steepness = std::abs(glm::normalize(start - now).y);
  const float across = x / Screen::Width();
  const float bias = now.x < start.x ? kLeftwardBias * Cubed(across) : kRightwardBias * Cubed(std::abs(across - 1));
  return steepness < kDotAngleToStartDrag / (1 + bias);
}

bool HasPointerMoved(Vec2 start, float distance) {
  return glm::distance(start, Input::PointerPosition()) >= Screen::Width() / Screen::kReferenceSize.x * distance;
}

}  // namespace clank
