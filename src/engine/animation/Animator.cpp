/*
 * Drives a skeleton from a stack of independent state layers. One scene callback steps each
 * enabled animator: every layer takes at most one transition, advances its clock and samples its
 * clip into per-bone motions. PoseBones then stacks those motions onto the rest pose. Channels,
 * motions and m_Bones share one bone index, so the order of the machine's bone list must not
 * change while an animator runs.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/scene/Scene.h"

namespace clank {

Animator::Animator(const StateMachine& machine, const GameObject& skeleton)
    : m_Machine(machine), m_Values(machine.parameters.size()) {
  for (const std::string& name : machine.bones) {
    const Ref<GameObject> bone = skeleton.Find(name);
    m_Bones.push_back({bone, bone->LocalPose()});
  }
  for (const StateMachine::Layer& layer : machine.layers) {
    m_Layers.push_back({.rules = &layer, .weight = layer.weight, .motions = std::vector<Motion>(m_Bones.size())});
  }
}

std::vector<Ref<Animator>>& Animator::Running() {
  // The callback is attached inside the static's initialiser, so it is registered once, when the
  // first animator is enabled.
  static std::vector<Ref<Animator>> running = [] {
    Scene::Attach(FramePhase::Animation, [] {
      for (const Ref<Animator>& animator : Running()) animator->Advance();
    });
    return std::vector<Ref<Animator>>{};
  }();
  return running;
}

void Animator::OnEnable() {
  Running().emplace_back(this);
}

void Animator::OnDisable() {
  std::erase(Running(), Ref<Animator>{this});
}

int Animator::Parameter(std::string_view name, EParameter kind) const {
  const int index = IndexOfName(m_Machine.parameters, name);
  if (index < 0 || m_Machine.parameters[index].kind != kind) {
    throw std::invalid_argument(fmt::format("{} has no {} parameter \"{}\"", Node().Path(), EnumName(kind), name));
  }
  return index;
}

const std::string& Animator::StateName(int layer) const {
  const Layer& playing = m_Layers.at(layer);
  return playing.rules->states[playing.state].name;
}

void Animator::CrossFade(std::string_view state, float seconds) {
  for (Layer& layer : m_Layers) {
    const int index = IndexOfName(layer.rules->states, state);
    if (index < 0) continue;
    Enter(layer, index, seconds);
    Sample(layer);  // A transition may leave the state before it is ever shown, and must fade from it.
    return;
  }
  throw std::invalid_argument(fmt::format("{} has no animation state \"{}\"", Node().Path(), state));
}

void Animator::LetGo(const GameObject& top) {
  for (Bone& bone : m_Bones) {
    // The slot stays, emptied, because removing it would shift the index that channels and motions
    // use.
    if (bone.object && bone.object->IsWithin(top)) bone.object = nullptr;
  }
}

void Animator::Advance() {
  for (Layer& layer : m_Layers) {
    // Transitions come before the clock moves, so a state entered now is first shown one step in,
    // not at time 0.
    TakeTransition(layer);
    layer.time += Time::kDeltaTime * m_Speed;
    Sample(layer);
  }
  PoseBones();
}

bool Animator::Applies(const StateMachine::Transition& transition, const Layer& layer) const {
  if (transition.to == layer.state && !transition.mayRestart) return false;
  if (!transition.from.empty() && std::ranges::count(transition.from, layer.state) == 0) return false;
  const Clip* const clip = layer.rules->states[layer.state].clip;
  // A looping clip's clock is never wrapped here, so this passes for good after one full length. A
  // state without a clip has no end to wait for.
  if (transition.waitsForEnd && clip && layer.time < clip->length) return false;
  return std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
    return m_Values[condition.parameter] == condition.value;
  });
}

void Animator::TakeTransition(Layer& layer) {
  for (const StateMachine::Transition& transition : layer.rules->transitions) {
    if (!Applies(transition, layer)) continue;
    for (const StateMachine::Condition& condition : transition.conditions) {
      // Layers run in order, so a trigger used up here already reads 0 when a later layer checks
      // it in the same frame.
      if (m_Machine.parameters[condition.parameter].kind == EParameter::Trigger) m_Values[condition.parameter] = 0;
    }
    Enter(layer, transition.to, transition.fadeSeconds);
    return;
  }
}

void Animator::Enter(Layer& layer, int state, float fadeSeconds) {
  layer.state = state;
  layer.time = 0;
  layer.fadeSeconds = fadeSeconds;
  // Copies what was last sampled, including a fade in progress, so an interrupted fade goes on
  // from the pose it had reached. This must happen before Sample overwrites the motions.
  layer.fadeFrom = layer.motions;
}

void Animator::Sample(Layer& layer) {
  std::ranges::fill(layer.motions, Motion{});
  const StateMachine::State& state = layer.rules->states[layer.state];
  if (state.clip) {
    // At 2.5 s a looping 2 s clip is read at 0.5 s; one that does not loop holds its last key.
    const float time = state.clip->loops ? std::fmod(layer.time, state.clip->length) : layer.time;
    for (const StateMachine::Channel& channel : state.channels) {
      const BoneOffset offset = channel.track->Sample(time);
      layer.motions[channel.bone] = {Euler(offset.turn), offset.shift, 1};
    }
  }
  // Also keeps a fade of 0 seconds from dividing by zero below.
  if (layer.time >= layer.fadeSeconds) return;
  for (std::size_t bone = 0; bone < layer.motions.size(); ++bone) {
    layer.motions[bone] = Mix(layer.fadeFrom[bone], layer.motions[bone], layer.time / layer.fadeSeconds);
  }
}

Animator::Motion Animator::Mix(const Motion& from, const Motion& to, float share) {
  const float weight = Lerp(from.weight, to.weight, share);
  if (weight == 0) return {};
  // Weighs each side by how much it asks for. Fading from weight 0 to weight 1 at share 0.25 gives
  // weight 0.25 and towards 1: the new motion is taken whole and only its influence grows. With
  // both weights 1, towards is simply the share.
  const float towards = to.weight * share / weight;
  return {Lerp(from.turn, to.turn, towards), Lerp(from.shift, to.shift, towards), weight};
}

void Animator::PoseBones() const {
  for (std::size_t i = 0; i < m_Bones.size(); ++i) {
    const Bone& bone = m_Bones[i];
    if (!bone.object) continue;
    Motion total{.weight = 1};
    for (const Layer& layer : m_Layers) {
      const Motion& motion = layer.motions[i];
      // A half-faded motion in a layer of weight 0.5 pulls the result a quarter of the way from
      // the layers below.
      const float share = motion.weight * layer.weight;
      if (share >= 1) {
        total = motion;
      } else if (share > 0) {
        total = {Lerp(total.turn, motion.turn, share), Lerp(total.shift, motion.shift, share), 1};
      }
    }
    bone.object->SetLocalPose({bone.rest.position + total.shift, bone.rest.rotation * total.turn, bone.rest.scale});
  }
}

}  // namespace clank
