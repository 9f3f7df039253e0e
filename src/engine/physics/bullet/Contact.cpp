#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Volume.h"
#include "engine/physics/bullet/RoundedBox.h"

namespace clank {
namespace {

// Two volumes as Bullet's distance and penetration solvers want them.
class ShapePair {
 public:
  ShapePair(const Volume& a, const Volume& b)
      : m_ShapeA(a), m_ShapeB(b), m_PlaceA(ToBullet(a.center, a.rotation)), m_PlaceB(ToBullet(b.center, b.rotation)) {}

  // From the nearest point of b's box to that of a's, leaving the radii out. Zero when the boxes themselves meet.
  Vec3 Gap() const {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&m_ShapeA, m_PlaceA, &m_ShapeB, m_PlaceB, Guess(), found)) return Vec3{0};
    return FromBullet(found.witnesses[0] - found.witnesses[1]);
  }

  std::optional<Penetration> DeepPenetration() const {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(&m_ShapeA, m_PlaceA, &m_ShapeB, m_PlaceB, Guess(), found)) return std::nullopt;
    const Vec3 wayOut = FromBullet(found.witnesses[1] - found.witnesses[0]);
    return Penetration{Normalized(wayOut), glm::length(wayOut)};
  }

 private:
  // The solvers search in a's space.
  btVector3 Guess() const { return (m_PlaceA.getOrigin() - m_PlaceB.getOrigin()) * m_PlaceA.getBasis(); }

  RoundedBox m_ShapeA;
  RoundedBox m_ShapeB;
  btTransform m_PlaceA;
  btTransform m_PlaceB;
};

}  // namespace

bool Overlap(const Volume& a, const Volume& b) {
  return glm::length(ShapePair{a, b}.Gap()) <= a.radius + b.radius;
}

std::optional<Penetration> Penetrate(const Volume& mover, const Volume& obstacle) {
  const ShapePair pair{mover, obstacle};
  const Vec3 gap = pair.Gap();
  const Vec3 direction = Normalized(gap);
  if (direction == Vec3{0}) return pair.DeepPenetration();

  const float depth = mover.radius + obstacle.radius - glm::length(gap);
  if (depth <= 0) return std::nullopt;
  return Penetration{direction, depth};
}

}  // namespace clank
