/*
 * Resolves the names in an animator file to indexes and pointers, so that running a machine needs
 * no lookups by name for its states, conditions or bones. The order of reading matters: parameters
 * come before layers, and a layer's states before its transitions, since each step looks up names
 * from the one before. The bone list is shared by all layers and grows as their clips are read.
 */
#include "engine/animation/StateMachine.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/storage/Content.h"

namespace clank {
namespace {

using Layer = StateMachine::Layer;
using State = StateMachine::State;
using Transition = StateMachine::Transition;

int BoneIndex(StateMachine& machine, const std::string& bone) {
  // For a new bone this is the old size, which is exactly the slot push_back then fills. A bone
  // moved by several layers keeps one index.
  const auto index = std::ranges::find(machine.bones, bone) - machine.bones.begin();
  if (index == std::ssize(machine.bones)) machine.bones.push_back(bone);
  return static_cast<int>(index);
}

State ReadState(StateMachine& machine, const std::string& name, const std::string& clip,
                const std::vector<std::string>& mask) {
  if (clip.empty()) return {name};
  State state{name, &Clip::Load(clip)};
  for (const Track& track : state.clip->tracks) {
    // An empty mask lets every track through. A track that is masked out gets no channel and does
    // not add its bone to the list.
    if (mask.empty() || std::ranges::count(mask, track.bone) > 0) {
      // The pointer leads into the clip that Clip::Load keeps, so it stays valid when the state or
      // machine is moved.
      state.channels.push_back({&track, BoneIndex(machine, track.bone)});
    }
  }
  return state;
}

int ReadStateName(const Layer& layer, const ContentValue& name) {
  const int index = IndexOfName(layer.states, name.As<std::string>());
  if (index < 0) name.Fail("the layer has no such state");
  return index;
}

Transition ReadTransition(const StateMachine& machine, const Layer& layer, const ContentValue& record, float fade) {
  record.AllowOnly({"from", "to", "when", "atEnd", "fade"});
  Transition transition{.to = ReadStateName(layer, record["to"]),
                        .waitsForEnd = record.Get("atEnd", false),
                        .fadeSeconds = record.Get("fade", fade)};
  if (record.Has("from")) {
    for (const ContentValue& name : record["from"].Items()) transition.from.push_back(ReadStateName(layer, name));
  }
  // With no conditions, Animator::Applies counts them as met, so only the from list, the end of
  // the clip and the restart rule hold the transition back.
  if (!record.Has("when")) return transition;
  for (const auto& [name, value] : record["when"].Members()) {
    const int parameter = IndexOfName(machine.parameters, name);
    if (parameter < 0) value.Fail("there is no such parameter");
    const EParameter kind = machine.parameters[parameter].kind;
    // Bools and triggers are written as true or false and stored as 1 or 0, the same values the
    // animator keeps for them.
    transition.conditions.push_back({parameter, kind == EParameter::Int ? value.As<int>() : value.As<bool>()});
    transition.mayRestart |= kind == EParameter::Trigger;
  }
  return transition;
}

Layer ReadLayer(StateMachine& machine, const ContentValue& record) {
  record.AllowOnly({"weight", "mask", "fade", "states", "transitions"});
  std::vector<std::string> mask;
  if (record.Has("mask")) {
    for (const ContentValue& bone : record["mask"].Items()) mask.push_back(bone.As<std::string>());
  }

  Layer layer{record.Get("weight", 1.0f)};
  for (const auto& [name, clip] : record["states"].Members()) {
    layer.states.push_back(ReadState(machine, name, clip.As<std::string>(), mask));
  }
  // An animator starts each layer at state 0 without checking, so that state has to exist.
  if (layer.states.empty()) record["states"].Fail("a layer needs a state");
  if (record.Has("transitions")) {
    for (const ContentValue& transition : record["transitions"].Items()) {
      // File order is kept because it decides priority. A transition's own fade wins over the
      // layer's; with neither it is 0, a straight cut.
      layer.transitions.push_back(ReadTransition(machine, layer, transition, record.Get("fade", 0.0f)));
    }
  }
  return layer;
}

}  // namespace

const StateMachine& StateMachine::Load(std::string_view name) {
  static std::map<std::string, StateMachine, std::less<>> machines;
  const auto found = machines.find(name);
  if (found != machines.end()) return found->second;
  // Animators keep a reference to the machine and pointers to its layers; entries are not erased
  // or changed, so these last.
  return machines.emplace(name, Parse(Content::Load(fmt::format("animators/{}.json", name)))).first->second;
}

StateMachine StateMachine::Parse(const ContentValue& file) {
  file.AllowOnly({"parameters", "layers"});
  StateMachine machine;
  for (const auto& [name, kind] : file["parameters"].Members()) {
    machine.parameters.push_back({name, kind.As<EParameter>()});
  }
  for (const ContentValue& layer : file["layers"].Items()) machine.layers.push_back(ReadLayer(machine, layer));
  return machine;
}

}  // namespace clank
