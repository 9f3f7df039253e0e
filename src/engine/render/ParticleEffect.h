#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Visual.h"

namespace clank {

struct EffectRecipe;
class ParticleCloud;

/// Plays the recipe content/effects/<name>.json at its object, from the start each time it is enabled. It follows game
/// time, but its particles exist only in the picture: without a window it does no work.
class ParticleEffect : public Visual {
 public:
  /// A bad recipe throws a ContentError.
  explicit ParticleEffect(std::string_view name);
  ~ParticleEffect() override;

  /// Adds a child of `parent`, named `name`, that carries the effect.
  static GameObject& Instantiate(GameObject& parent, std::string_view name);

  /// Switches the object on and starts afresh, even in mid-play.
  void Play();

  /// Seconds until the last particle is gone; 0 for an effect that goes on until it is disabled.
  float Duration() const;
  /// Whether an effect with a duration switches its object off when that is over. It does unless told otherwise.
  void SetDeactivatesItself(bool deactivates) { m_DeactivatesItself = deactivates; }
  /// Multiplies the colours of the recipe.
  void SetTint(const Color& tint) { m_Tint = tint; }

  void Draw(DrawList& list) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  TimedStep DeactivateWhenOver();

  const EffectRecipe& m_Recipe;
  Color m_Tint = kWhite;
  double m_StartTime = 0;
  bool m_DeactivatesItself = true;
  mutable std::unique_ptr<ParticleCloud> m_Cloud;
};

}  // namespace clank
