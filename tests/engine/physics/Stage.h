/*
 * Builds named objects for physics tests under a parent, the level unless another is given, and
 * adds a collider where a shape is passed.
 */
#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace clank::test {

inline GameObject& Place(const std::string& name, const Vec3& position, GameObject& parent = Scene::Level()) {
  GameObject& object = parent.CreateChild(name);
  object.SetLocalPosition(position);
  return object;
}

inline GameObject& Place(const std::string& name, const Vec3& position, const Volume& shape, ECollider kind,
                         GameObject& parent = Scene::Level()) {
  GameObject& object = Place(name, position, parent);
  object.AddComponent<Collider>(shape, kind);
  return object;
}

/// A floor whose top is at height 0.
inline GameObject& PlaceFloor() {
  // The box is 2 high and centred at -1, so it spans -2 to 0.
  return Place("floor", {0, -1, 0}, Volume::Box({40, 2, 20}), ECollider::Solid);
}

}  // namespace clank::test
