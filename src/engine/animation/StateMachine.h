#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace clank {

enum class EParameter { Int, Bool, Trigger };

/// The states, layers and transitions that an Animator runs. docs/content.md describes the files.
struct StateMachine {
  struct Parameter {
    std::string name;
    EParameter kind;
  };

  /// A track of a state's clip, and the index in `bones` of what it moves.
  struct Channel {
    const Track* track;
    int bone;
  };

  struct State {
    std::string name;
    /// Null for a state that leaves the bones to the layers below.
    const Clip* clip = nullptr;
    std::vector<Channel> channels;
  };

  /// Met when the parameter has this value. True, and a trigger that is set, are 1.
  struct Condition {
    int parameter;
    int value;
  };

  struct Transition {
    /// Empty for any state.
    std::vector<int> from;
    int to = 0;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
    /// Only a trigger can start the current state over; anything else would do so on every frame.
    bool mayRestart = false;
    float fadeSeconds = 0;
  };

  struct Layer {
    float weight = 1;
    /// The layer starts in the first one.
    std::vector<State> states;
    /// The first one that applies is taken.
    std::vector<Transition> transitions;
  };

  /// The machine in content/animators/<name>.json. It is read once and kept for the run.
  static const StateMachine& Load(std::string_view name);
  static StateMachine Parse(const ContentValue& file);

  std::vector<Parameter> parameters;
  /// Later layers override earlier ones.
  std::vector<Layer> layers;
  /// Every bone that any state moves.
  std::vector<std::string> bones;
};

/// The index of the item whose `name` is that, or -1.
template <class T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace clank
