/*
 * Runs an effect by the clock: enabling notes the start time, and Draw advances the particles to
 * the age reached since then. The cloud is made by the first Draw after enabling and dropped on
 * disabling, so each play starts with a new one.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/render/particles/ParticleCloud.h"

namespace clank {

ParticleEffect::ParticleEffect(std::string_view name) : m_Recipe(EffectRecipe::Load(name)) {}

ParticleEffect::~ParticleEffect() = default;

GameObject& ParticleEffect::Instantiate(GameObject& parent, std::string_view name) {
  GameObject& object = parent.CreateChild(std::string(name));
  object.AddComponent<ParticleEffect>(name);
  return object;
}

void ParticleEffect::Play() {
  // Switching off first makes OnDisable and OnEnable run again on an object that is already on.
  Node().SetActive(false);
  Node().SetActive(true);
}

float ParticleEffect::Duration() const {
  return m_Recipe.duration;
}

void ParticleEffect::Draw(DrawList& list) const {
  const Pose& pose = Node().WorldPose();
  if (!m_Cloud) {
    // Effects started in the same frame still differ by their slot.
    const auto seed = static_cast<std::uint32_t>(RoundToInt(m_StartTime * Time::kFramesPerSecond)) * 7919 + Id().slot;
    m_Cloud = std::make_unique<ParticleCloud>(m_Recipe, seed, pose);
  }
  m_Cloud->Advance(Time::Now() - m_StartTime, pose);
  m_Cloud->Draw(list, m_Tint);
}

void ParticleEffect::OnEnable() {
  Visual::OnEnable();
  m_StartTime = Time::Now();
  if (Duration() > 0) StartStep(DeactivateWhenOver());
}

void ParticleEffect::OnDisable() {
  Visual::OnDisable();
  // A wait left over from this play would cut the next one short.
  StopSteps();
  m_Cloud.reset();
}

TimedStep ParticleEffect::DeactivateWhenOver() {
  co_await Wait(Duration());
  if (m_DeactivatesItself) Node().SetActive(false);
}

}  // namespace clank
