#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiItem.h"

namespace clank {

/// Makes objects from the QML layouts in content/ui. docs/screens.md is the guide.
class Layout {
 public:
  /// Starting values for properties of the layout's root item.
  using Properties = std::vector<std::pair<std::string, UiValue>>;

  /// Makes a last child of `parent` from a layout such as "economy/BargainScreen", and names it "BargainScreen". Below
  /// it, each item that has an objectName is an object of that name, with a UiElement and whichever of Label, Image,
  /// TouchArea, Button and UiClip fit it.
  ///
  /// Below an object of another layout it becomes part of that one; anywhere else it lies on the canvas. A root item
  /// without a size fills what it is put in, and one with a size is centred there.
  /// Needs a Host. Throws a ContentError when the layout is missing or wrong.
  static GameObject& Load(GameObject& parent, std::string_view name, const Properties& properties = {});

  /// Whether there is a Host to load layouts in.
  static bool IsAvailable();

  /// The same, and puts a T on the new object to run it.
  template <class T>
  static T& Load(GameObject& parent, std::string_view name, const Properties& properties = {}) {
    return Load(parent, name, properties).AddComponent<T>();
  }
};

}  // namespace clank
