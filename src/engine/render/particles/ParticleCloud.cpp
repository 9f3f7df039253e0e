/*
 * Plays an effect by making particles at their due times and working out their place and look from
 * their age. Advance counts what each emitter owes by the clock, emits the new ones, drops the
 * dead and keeps the time and pose. Draw then reads that time and pose to turn the living
 * particles into sprites and to add the light, so Advance goes first. Particles point into the
 * recipe's emitters, so the recipe must outlive the cloud and its emitters must stay in place.
 */
#include "engine/render/particles/ParticleCloud.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace clank {
namespace {

// What falls on the floor comes to rest this far above it.
constexpr float kRestHeight = 0.04f;
// Seconds over which a particle's motion is measured.
constexpr float kInstant = 0.01f;

// The colours are spaced evenly over progress 0 to 1: of three colours, 0.75 gives place 1.5,
// halfway between the second and the third. The min keeps index + 1 inside the list when progress
// reaches 1.
Color ColorAt(const std::vector<Color>& colors, float progress) {
  const float place = progress * static_cast<float>(colors.size() - 1);
  const std::size_t index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
  return Lerp(colors[index], colors[index + 1], place - static_cast<float>(index));
}

// The x scale stands for all three axes. Its sign is dropped so that a mirrored source does not
// give negative sizes.
float SizeOf(const Pose& pose) {
  return std::abs(pose.scale.x);
}

/// How many particles an emitter owes by `time`, counting its burst first.
std::int64_t DueBy(const Emitter& emitter, double time) {
  double running = time - emitter.delay;
  if (running < 0) return 0;
  if (emitter.time) running = std::min<double>(running, *emitter.time);
  // The 1 is the particle born the moment the delay ends. A burst of 3 and a rate of 10 owe 3 + 1
  // + 2 = 6 after 0.25 seconds.
  return emitter.burst + (emitter.rate > 0 ? 1 + static_cast<std::int64_t>(running * emitter.rate) : 0);
}

// The counterpart of DueBy: with a burst of 3 and a rate of 10, index 3 is born as the delay ends
// and index 5 comes 0.2 seconds later. DueBy yields indices past the burst only for a rate above
// 0, so the division has a divisor.
double BirthOf(const Emitter& emitter, std::int64_t index) {
  return emitter.delay + (index < emitter.burst ? 0 : static_cast<double>(index - emitter.burst) / emitter.rate);
}

}  // namespace

ParticleCloud::ParticleCloud(const EffectRecipe& recipe, std::uint32_t seed, const Pose& pose)
    : m_Recipe(recipe), m_Dice(seed), m_Emitted(recipe.emitters.size()), m_Pose(pose) {
  m_Dice.discard(2);  // The first rolls of neighbouring seeds are much alike.
}

void ParticleCloud::Advance(double time, const Pose& pose) {
  for (std::size_t i = 0; i < m_Emitted.size(); ++i) {
    const Emitter& emitter = m_Recipe.emitters[i];
    // Those that would have come and gone since the last picture are never made.
    const std::int64_t first = std::max(m_Emitted[i], DueBy(emitter, time - emitter.life.high));
    m_Emitted[i] = DueBy(emitter, time);
    for (std::int64_t index = first; index < m_Emitted[i]; ++index) {
      const double birth = BirthOf(emitter, index);
      // Places the source where it was at the birth, so that a fast one leaves an even trail and
      // not a clump per frame. Between 1.0 and 1.1 seconds, a birth at 1.025 gives a share of
      // 0.25. Rotation and scale are taken from the new pose as they are.
      const float share = time > m_Time ? static_cast<float>((birth - m_Time) / (time - m_Time)) : 1;
      Emit(emitter, birth, {Lerp(m_Pose.position, pose.position, share), pose.rotation, pose.scale});
    }
  }
  // This follows the emitting because a particle's own life may be shorter than life.high, and so
  // be over already.
  std::erase_if(m_Particles, [&](const Particle& particle) { return time - particle.birth >= particle.life; });
  m_Time = time;
  m_Pose = pose;
}

void ParticleCloud::Draw(DrawList& list, const Color& tint) const {
  const Pose& eye = list.camera->Node().WorldPose();
  for (const Particle& particle : m_Particles) {
    list.sprites.emplace_back(SpriteOf(particle, eye)).color *= tint;
  }
  if (const std::optional<EffectLight>& light = m_Recipe.light) {
    const float left = light->time ? 1 - static_cast<float>(m_Time) / *light->time : 1;
    // A light inside a body would reach none of the faces that are seen.
    const Vec3 position = m_Pose.position + Normalized(eye.position - m_Pose.position) * (light->range / 4);
    // A timed light fades in a straight line: 0.5 seconds into 2 leaves 0.75 of its intensity.
    // Once nothing is left, no flash is added.
    if (left > 0) list.flashes.push_back({position, light->color * tint, light->intensity * left, light->range});
  }
}

void ParticleCloud::Emit(const Emitter& emitter, double birth, const Pose& source) {
  // The cosine is rolled and not the angle, which spreads headings evenly over the sphere; even
  // angles would crowd around the direction.
  const float along = Roll({std::cos(glm::radians(emitter.spread.low)), std::cos(glm::radians(emitter.spread.high))});
  // Rounding can take the difference just below 0, and its root would not be a number.
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float turn = glm::radians(Roll({0, 360}));
  const Vec3 heading = LookRotation(emitter.direction) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
  const Vec3 inBox = emitter.box * Vec3{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
  // Braces evaluate their items in order, so a seed gives the same rolls each time. Moving a roll
  // changes the look of every seed.
  m_Particles.push_back({.emitter = &emitter,
                         .birth = birth,
                         .life = Roll(emitter.life),
                         .source = source,
                         .start = inBox + heading * emitter.radius,
                         .velocity = heading * Roll(emitter.speed),
                         .size = Roll(emitter.size),
                         .angle = Roll(emitter.angle),
                         .spin = Roll(emitter.spin)});
}

// The ends may come in either order: Emit passes two cosines with the larger one first.
float ParticleCloud::Roll(Span span) {
  return Lerp(span.low, span.high, static_cast<float>(m_Dice()) / static_cast<float>(std::minstd_rand::max()));
}

const Pose& ParticleCloud::SourceOf(const Particle& particle) const {
  return particle.emitter->attached ? m_Pose : particle.source;
}

Vec3 ParticleCloud::PositionAt(const Particle& particle, float age) const {
  const Emitter& emitter = *particle.emitter;
  const Pose& source = SourceOf(particle);
  // With drag the speed decays exponentially, and this is its sum over time. It nears 1 / drag, so
  // a drag of 2 carries a particle no further than half a second at full speed.
  const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
  const Vec3 offset =
      AngleAxis(emitter.orbit * age, emitter.direction) * (particle.start + particle.velocity * coasted);
  Vec3 position = source.Apply(emitter.at + offset);
  // Gravity acts after the source's pose is applied, so it pulls down in the world however the
  // source is turned.
  position.y -= emitter.gravity * SizeOf(source) * age * age / 2;
  // The floor is at y 0. An effect that starts below it is left to fall.
  if (emitter.gravity > 0 && source.position.y >= 0) position.y = std::max(position.y, kRestHeight);
  return position;
}

Sprite ParticleCloud::SpriteOf(const Particle& particle, const Pose& eye) const {
  const Emitter& emitter = *particle.emitter;
  const Pose& source = SourceOf(particle);
  // Rounding in BirthOf can put a birth a hair after m_Time.
  const float age = std::max(static_cast<float>(m_Time - particle.birth), 0.0f);
  const float progress = age / particle.life;
  // Growth is quick at first: halfway through its life a particle has done 0.75 of it.
  const float eased = 1 - (1 - progress) * (1 - progress);
  const float radius = particle.size / 2 * SizeOf(source) * Lerp(1.0f, emitter.grow, eased);

  Sprite sprite{.shape = emitter.sprite,
                .center = PositionAt(particle, age),
                .color = ColorAt(emitter.colors, progress),
                .glow = Lerp(emitter.glow.low, emitter.glow.high, progress)};
  const Vec3 toEye = Normalized(eye.position - sprite.center);
  if (emitter.facing == EFacing::Motion) {
    // Measured from two positions, the motion includes drag, orbit, gravity and the stop at the
    // floor.
    const Vec3 velocity = (PositionAt(particle, age + kInstant) - sprite.center) / kInstant;
    // Takes away the part along the line of sight, so a particle flying at the eye is hardly
    // stretched.
    const Vec3 seen = velocity - toEye * glm::dot(velocity, toEye);
    const Vec3 along = Normalized(seen);
    sprite.right = glm::cross(toEye, along) * radius;
    // The sprite reaches this far both ways from its centre, hence the half: a seen speed of 4
    // with a stretch of 0.1 adds 0.4 to the whole length.
    sprite.up = along * (radius * emitter.aspect) + seen * (emitter.stretch / 2);
  } else {
    const Quat plane = emitter.facing == EFacing::Camera ? eye.rotation
                       : emitter.facing == EFacing::Up   ? source.rotation * Euler(90, 0, 0)
                                                         : source.rotation;
    const Quat turned = plane * AngleAxis(particle.angle + particle.spin * age, kForward);
    sprite.right = turned * kRight * radius;
    sprite.up = turned * kUp * (radius * emitter.aspect);
  }
  sprite.center += toEye * (emitter.front * SizeOf(source));
  return sprite;
}

}  // namespace clank
