/*
 * Flattens the eight tints into 24 floats and back. Both directions walk kTintsByBodyPart, so
 * element 3 is the x of the head's secondary tint in either one.
 */
#include "core/parts/RobotTints.h"

namespace clank {

RobotTints::ComponentList RobotTints::Components() const {
  ComponentList components;
  auto next = components.begin();
  for (const auto member : kTintsByBodyPart) {
    const ColorVector3& tint = this->*member;
    for (const float component : {tint.x, tint.y, tint.z}) *next++ = component;
  }
  return components;
}

void RobotTints::SetComponents(const ComponentList& components) {
  auto next = components.begin();
  for (const auto member : kTintsByBodyPart) {
    this->*member = {next[0], next[1], next[2]};
    next += 3;
  }
}

}  // namespace clank
