#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachine.h"
#include "engine/scene/Component.h"

namespace clank {

/// Plays a state machine's clips on the bones below its object, once a frame between Update and LateUpdate.
/// Naming a parameter, state or layer that the machine does not have throws.
class Animator final : public Component {
 public:
  /// The bones must exist by now, in their rest pose. `machine` must outlive the animator.
  Animator(const StateMachine& machine, const GameObject& skeleton);

  int Integer(std::string_view name) const { return m_Values[Parameter(name, EParameter::Int)]; }
  void SetInteger(std::string_view name, int value) { m_Values[Parameter(name, EParameter::Int)] = value; }
  void SetBool(std::string_view name, bool value) { m_Values[Parameter(name, EParameter::Bool)] = value; }
  /// A trigger stays set until a transition uses it up, or it is reset.
  void SetTrigger(std::string_view name) { m_Values[Parameter(name, EParameter::Trigger)] = 1; }
  void ResetTrigger(std::string_view name) { m_Values[Parameter(name, EParameter::Trigger)] = 0; }

  /// How fast the clips and fades of all layers run; 1 is as written.
  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }

  /// How much a layer overrides those below it, from 0 to 1. It runs on whatever its weight.
  float LayerWeight(int layer) const { return m_Layers.at(layer).weight; }
  void SetLayerWeight(int layer, float weight) { m_Layers.at(layer).weight = Clamp01(weight); }

  const std::string& StateName(int layer) const;
  /// Starts that state from its beginning, in the first layer that has it, fading in over `seconds`.
  void CrossFade(std::string_view state, float seconds);

  /// Stops moving `top` and the bones below it, for good.
  void LetGo(const GameObject& top);

 private:
  /// What a layer asks of one bone. At weight 0 it asks nothing.
  struct Motion {
    Quat turn = kNoRotation;
    Vec3 shift{0};
    float weight = 0;
  };

  struct Layer {
    const StateMachine::Layer* rules;
    float weight;
    int state = 0;
    float time = 0;
    float fadeSeconds = 0;
    /// By bone: what the layer asks now, and what it asked when the current state began.
    std::vector<Motion> motions;
    std::vector<Motion> fadeFrom;
  };

  struct Bone {
    Ref<GameObject> object;
    Pose rest;
  };

  void OnEnable() override;
  void OnDisable() override;
  static std::vector<Ref<Animator>>& Running();

  int Parameter(std::string_view name, EParameter kind) const;
  void Advance();
  bool Applies(const StateMachine::Transition& transition, const Layer& layer) const;
  void TakeTransition(Layer& layer);
  static void Enter(Layer& layer, int state, float fadeSeconds);
  static void Sample(Layer& layer);
  static Motion Mix(const Motion& from, const Motion& to, float share);
  void PoseBones() const;

  const StateMachine& m_Machine;
  std::vector<int> m_Values;
  std::vector<Layer> m_Layers;
  std::vector<Bone> m_Bones;
  float m_Speed = 1;
};

}  // namespace clank
