#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/particles/EffectRecipe.h"

namespace clank {

struct DrawList;

/// The particles of one playing of an effect. A particle's state is worked out from its age, so the picture does not
/// depend on how often it is drawn. The cloud has dice of its own and leaves the game's alone.
class ParticleCloud {
 public:
  ParticleCloud(const EffectRecipe& recipe, std::uint32_t seed, const Pose& pose);

  /// Brings the cloud to `time` seconds after its start, when its source is at `pose`.
  void Advance(double time, const Pose& pose);
  void Draw(DrawList& list, const Color& tint) const;

 private:
  struct Particle {
    const Emitter* emitter;
    double birth;
    float life;
    /// The source's pose at birth, in whose space the next two are.
    Pose source;
    Vec3 start;
    Vec3 velocity;
    float size;
    float angle;
    float spin;
  };

  void Emit(const Emitter& emitter, double birth, const Pose& source);
  float Roll(Span span);
  const Pose& SourceOf(const Particle& particle) const;
  Vec3 PositionAt(const Particle& particle, float age) const;
  Sprite SpriteOf(const Particle& particle, const Pose& eye) const;

  const EffectRecipe& m_Recipe;
  std::minstd_rand m_Dice;
  std::vector<Particle> m_Particles;
  /// For each emitter, how many particles have been due so far.
  std::vector<std::int64_t> m_Emitted;
  double m_Time = 0;
  Pose m_Pose;
};

}  // namespace clank
