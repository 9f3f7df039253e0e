/*
 * Simulates debris in one Bullet world that the loose bodies share: the first creates it, and it
 * goes with the last. Bodies enter it on construction, and may then be jointed or given velocity.
 * StepAll brings the scenery up to date before it steps, and CurrentPose reads the result. Debris
 * collides with scenery but not with other debris.
 */
#include "engine/physics/LooseBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/RoundedBox.h"

namespace clank {
namespace {

constexpr float kFriction = 0.8f;
// Limbs are capsules, and would roll for ever without it.
constexpr float kRollingFriction = 0.03f;
constexpr float kBounce = 0.55f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.4f;
// A body that stays below both of these for a while falls asleep, which lets AnyMoving turn false.
constexpr float kRestSpeed = 0.3f;
constexpr float kRestSpin = 1.0f;
constexpr float kTwistShare = 0.4f;
constexpr int kSolverIterations = 8;

// Bullet's contacts are steadiest on edges that are a little rounded.
constexpr float kLeastRounding = 0.03f;

constexpr int kSceneryGroup = btBroadphaseProxy::StaticFilter;
constexpr int kDebrisGroup = btBroadphaseProxy::DebrisFilter;

// Trades box size for radius, so the outside stays put: radius 0 and half size 0.5 become 0.03 and
// 0.47. A half size smaller than the added radius stops at zero, and that side comes out slightly
// thicker.
Volume Rounded(Volume volume) {
  const float added = std::max(kLeastRounding - volume.radius, 0.0f);
  volume.radius += added;
  volume.halfSize = glm::max(volume.halfSize - added, Vec3{0});
  return volume;
}

// The object keeps a pointer to the shape beside it, so an Obstacle must not move once built. The
// deque keeps to that, as it only grows at its end or is cleared whole.
struct Obstacle {
  explicit Obstacle(const Volume& from) : volume(from), shape(Rounded(from)) {
    object.setCollisionShape(&shape);
    object.setFriction(kFriction);
    object.setRestitution(kBounce);
  }

  Volume volume;
  RoundedBox shape;
  btCollisionObject object;
};

btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPairs = 256;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
  return info;
}

// Exists only while there is debris, so that no fight inherits anything from the one before.
class World {
 public:
  World() {
    dynamics.setGravity(ToBullet(Physics::kGravity));
    dynamics.getSolverInfo().m_numIterations = kSolverIterations;
  }

  static std::weak_ptr<World>& Current() {
    static std::weak_ptr<World> current;
    return current;
  }

  static std::shared_ptr<World> Share() {
    std::shared_ptr<World> world = Current().lock();
    // The local strong pointer keeps the new world alive until the caller holds it, which Current
    // alone would not.
    if (!world) Current() = world = std::make_shared<World>();
    return world;
  }

  void PlaceScenery(std::span<const Volume> scenery) {
    const auto sameShape = [](const Volume& volume, const Obstacle& obstacle) {
      return volume.halfSize == obstacle.volume.halfSize && volume.radius == obstacle.volume.radius;
    };
    // Only sizes and their count are compared. Obstacles that merely moved keep their objects and
    // get a new transform below.
    const bool rebuild = !std::equal(scenery.begin(), scenery.end(), m_Obstacles.begin(), m_Obstacles.end(), sameShape);
    if (rebuild) {
      for (Obstacle& obstacle : m_Obstacles) dynamics.removeCollisionObject(&obstacle.object);
      m_Obstacles.clear();
      for (const Volume& volume : scenery) m_Obstacles.emplace_back(volume);
    }
    for (std::size_t i = 0; i < scenery.size(); ++i) {
      btCollisionObject& object = m_Obstacles[i].object;
      object.setWorldTransform(ToBullet(scenery[i].center, scenery[i].rotation));
      if (rebuild) dynamics.addCollisionObject(&object, kSceneryGroup, kDebrisGroup);
    }
  }

 private:
  // Declared before the dynamics world, and so destroyed after it, because that world holds plain
  // pointers to these objects and to the parts below.
  std::deque<Obstacle> m_Obstacles;
  btDefaultCollisionConfiguration m_Configuration{SmallPools()};
  btCollisionDispatcher m_Dispatcher{&m_Configuration};
  btDbvtBroadphase m_Broadphase;
  btSequentialImpulseConstraintSolver m_Solver;

 public:
  btDiscreteDynamicsWorld dynamics{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
};

btRigidBody::btRigidBodyConstructionInfo Describe(const Volume& volume, float mass, btCollisionShape& shape) {
  btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, &shape};
  shape.calculateLocalInertia(mass, info.m_localInertia);
  info.m_startWorldTransform = ToBullet(volume.center, volume.rotation);
  info.m_friction = kFriction;
  info.m_rollingFriction = kRollingFriction;
  info.m_spinningFriction = kRollingFriction;
  info.m_restitution = kBounce;
  info.m_linearDamping = kLinearDamping;
  info.m_angularDamping = kAngularDamping;
  info.m_linearSleepingThreshold = kRestSpeed;
  info.m_angularSleepingThreshold = kRestSpin;
  return info;
}

}  // namespace

struct LooseBody::State {
  State(const Volume& volume, float mass) : shape(Rounded(volume)), body(Describe(volume, mass, shape)) {}

  // Comes first so that it is destroyed last, after the joint, body and shape. The shape precedes
  // the body, which is built from it.
  std::shared_ptr<World> world = World::Share();
  RoundedBox shape;
  btRigidBody body;
  std::unique_ptr<btConeTwistConstraint> joint;
};

LooseBody::LooseBody(const Volume& volume, float mass) : m_State(std::make_unique<State>(volume, mass)) {
  m_State->body.setUserPointer(this);
  m_State->world->dynamics.addRigidBody(&m_State->body, kDebrisGroup, kSceneryGroup);
}

LooseBody::~LooseBody() {
  // A joint belongs to its second body, which is this one or one that hangs on it.
  btRigidBody& body = m_State->body;
  // Each Unjoin takes one reference away, so index 0 is a new joint every time: a body with a
  // parent and two children needs three passes.
  while (body.getNumConstraintRefs() > 0) {
    static_cast<LooseBody*>(body.getConstraintRef(0)->getRigidBodyB().getUserPointer())->Unjoin();
  }
  m_State->world->dynamics.removeRigidBody(&body);
}

Pose LooseBody::CurrentPose() const {
  return FromBullet(m_State->body.getWorldTransform());
}

void LooseBody::AddVelocity(const Vec3& linear, const Vec3& angular) {
  btRigidBody& body = m_State->body;
  body.setLinearVelocity(body.getLinearVelocity() + ToBullet(linear));
  body.setAngularVelocity(body.getAngularVelocity() + ToBullet(angular));
  // New velocity alone does not wake a sleeping body.
  body.activate();
}

void LooseBody::JoinTo(LooseBody& parent, const Vec3& pivot, float swingDegrees) {
  Unjoin();
  btRigidBody& upper = parent.m_State->body;
  btRigidBody& lower = m_State->body;

  // The joint twists about its x axis, which is laid along the limb.
  const btTransform frame = ToBullet(pivot, LookRotation(CurrentPose().position - pivot) * Euler(0, -90, 0));
  // One world frame is expressed in each body's space, so the present pose counts as unbent. This
  // body must come second, as the destructor looks there for the joint's owner.
  m_State->joint = std::make_unique<btConeTwistConstraint>(upper, lower, upper.getWorldTransform().inverseTimes(frame),
                                                           lower.getWorldTransform().inverseTimes(frame));
  const float swing = btRadians(swingDegrees);
  // A swing of 45 degrees allows 18 of twist.
  m_State->joint->setLimit(swing, swing, swing * kTwistShare);
  m_State->world->dynamics.addConstraint(m_State->joint.get(), true);
}

void LooseBody::Unjoin() {
  if (!m_State->joint) return;
  // The world holds a plain pointer, so the joint leaves it before being freed.
  m_State->world->dynamics.removeConstraint(m_State->joint.get());
  m_State->joint.reset();
}

bool LooseBody::AnyMoving() {
  const std::shared_ptr<World> world = World::Current().lock();
  if (!world) return false;
  const auto& bodies = world->dynamics.getNonStaticRigidBodies();
  for (int i = 0; i < bodies.size(); ++i) {
    if (bodies[i]->isActive()) return true;
  }
  return false;
}

void LooseBody::StepAll(float seconds, std::span<const Volume> scenery) {
  const std::shared_ptr<World> world = World::Current().lock();
  if (!world) return;
  world->PlaceScenery(scenery);
  // With zero substeps Bullet advances once by exactly `seconds`, without saving up leftover time.
  world->dynamics.stepSimulation(seconds, 0);
}

}  // namespace clank
