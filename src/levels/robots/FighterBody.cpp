/*
 * Builds the physical and visible half of a fighter. BuildFighterBody makes a movement object with
 * the character controller, hangs a robot model below it, and then adds hit volumes, ragdoll,
 * effects, ring, name label, treads and gait to that model. The helpers read what earlier steps
 * stored in the FighterBody, so the controller and the model must be there before the treads and
 * the gait are wired. AddFinalBossLogic is a separate step for a body that is already built.
 */
#include "levels/robots/FighterBody.h"

#include "battle/rig/PhysicsLayers.h"
#include "battle/rig/RobotCharacterFinalBoss.h"
#include "battle/rig/RobotGait.h"
#include "battle/rig/RobotPartRig.h"
#include "battle/rig/RobotRigSetup.h"
#include "battle/rig/RobotTankLegLogic.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"

namespace clank {
namespace {

// Two fighters that touch stand 1 apart, and an up boost just clears another's head.
constexpr float kCapsuleRadius = 0.5f;
constexpr float kCapsuleHeight = 2;
// The ground test is a sphere of radius 0.1. From here it lets a fighter hover by 0.01 at most.
constexpr Vec3 kGroundChecker{0, 0.09f, 0};

// On the chest.
constexpr Vec3 kCore{0, 0.3f, 0};
constexpr Vec3 kSmoke{0, 0.55f, -0.15f};
constexpr Vec3 kBoostNozzle{0, 0.25f, -0.35f};

/// Above the root joint, which treads lift.
constexpr Vec3 kNameLabel{0, 2.95f, 0};

constexpr Vec3 kTreadSize{1.3f, 1.1f, 1.4f};
constexpr float kTreadMass = 60;

struct Limb {
  const char* bone;
  Volume shape;
  RagdollBone::Settings settings;
};

// Gives nine bones a passive collider on the hurt layer and a ragdoll bone with the same index in
// the table. Shapes are in the bone's own space, so the left and right legs mirror their x offset
// while both arms can share one capsule. Find is dereferenced at once: a name that the skeleton
// lacks has no fallback.
void AddLimbs(const GameObject& skeleton) {
  const Volume upperArm = Volume::Capsule(0.19f, {0, 0.04f, 0}, {0, -0.28f, 0});
  const Volume forearm = Volume::Capsule(0.16f, {0, 0, 0.02f}, {0, 0, 0.48f});
  const Vec3 legSize{0.34f, 0.88f, 0.4f};
  const Limb limbs[] = {
      {"Pelvis", Volume::Box({0.55f, 0.3f, 0.42f}), {.mass = 12, .swing = 0, .give = 0.25f}},
      {"Chest", Volume::Box({0.84f, 0.62f, 0.6f}, {0, 0.31f, 0}), {.mass = 20, .swing = 35, .give = 0.8f}},
      {"Head", Volume::Sphere(0.22f, {0, 0.18f, 0}), {.mass = 4, .swing = 40, .give = 1.2f}},
      {"ShoulderL", upperArm, {.mass = 5, .swing = 95, .give = 0.8f}},
      {"ShoulderR", upperArm, {.mass = 5, .swing = 95, .give = 0.8f}},
      {"ElbowL", forearm, {.mass = 5, .swing = 70, .give = 0.8f}},
      {"ElbowR", forearm, {.mass = 5, .swing = 70, .give = 0.8f}},
      {"LegL", Volume::Box(legSize, {-0.05f, -0.44f, 0.03f}), {.mass = 8, .swing = 70, .give = 0.3f}},
      {"LegR", Volume::Box(legSize, {0.05f, -0.44f, 0.03f}), {.mass = 8, .swing = 70, .give = 0.3f}},
  };
  for (const Limb& limb : limbs) {
    GameObject& bone = *skeleton.Find(limb.bone);
    bone.SetLayer(kHurtLayer);
    bone.AddComponent<Collider>(limb.shape, ECollider::Passive);
    bone.AddComponent<RagdollBone>(limb.settings);
  }
}

GameObject& AddPoint(GameObject& parent, std::string name, const Vec3& position) {
  GameObject& point = parent.CreateChild(std::move(name));
  point.SetLocalPosition(position);
  return point;
}

// The effect is left inactive, so it shows nothing until other code switches its object on.
GameObject& AddEffect(GameObject& parent, std::string_view name, const Pose& pose) {
  GameObject& effect = ParticleEffect::Instantiate(parent, name);
  effect.SetLocalPose(pose);
  effect.SetActive(false);
  return effect;
}

GameObject& AddRing(GameObject& parent, const Color& color) {
  GameObject& ring = Model::Instantiate(parent, "markers/FighterRing");
  MeshRenderer& renderer = *ring.GetComponent<MeshRenderer>();
  // The ring's colour is carried by the glow of its material, which is how the sides are told
  // apart.
  renderer.MaterialAt().glow = color;
  renderer.SetCastsShadow(false);
  return ring;
}

// Fills the fields of the TankTreads base, which the tank legs and the final boss share. The rig
// must already have its tank part and the body its controller.
void WireTreads(TankTreads& treads, const FighterBody& body) {
  treads.m_TankTread = body.model.rig->m_TankPart->Renderer();
  treads.m_CharacterController = body.controller;
}

RobotTankLegLogic& AddTankLeg(const FighterBody& body) {
  GameObject& group = *body.model.rig->m_TankLegGroup;
  auto& tankLeg = group.AddComponent<RobotTankLegLogic>();
  WireTreads(tankLeg, body);
  tankLeg.m_Rigidbody = group.AddComponent<RigidBody>(kTreadMass);
  // The box is centred half its height up, at 1.1 / 2 = 0.55, so that its underside lies at the
  // origin of the group and not below it.
  tankLeg.m_Collision =
      group.AddComponent<Collider>(Volume::Box(kTreadSize, kUp * (kTreadSize.y / 2)), ECollider::Passive);
  // The tread box starts switched off, so it takes no part in collisions until something enables
  // it.
  tankLeg.m_Collision->SetEnabled(false);
  return tankLeg;
}

void AddGait(const FighterBody& body) {
  auto& gait = body.model.root->AddComponent<RobotGait>();
  gait.m_CharacterController = body.controller;
  gait.m_Animator = body.model.animator;
  gait.m_Rig = body.model.rig;
}

}  // namespace

FighterBody BuildFighterBody(GameObject& fighter, const Color& ringColor) {
  FighterBody body;
  body.movement = fighter.CreateChild("Movement");
  body.controller = body.movement->AddComponent<CharacterController>(kCapsuleRadius, kCapsuleHeight);
  AddPoint(*body.movement, "GroundChecker", kGroundChecker);

  // The model arrives with its root inactive. The components added below it until the SetActive at
  // the end therefore wake with their fields already filled in.
  body.model = BuildRobotModel(*body.movement);
  GameObject& skeleton = *body.model.root;
  RobotRigSetup& rig = *body.model.rig;
  AddLimbs(skeleton);
  body.ragdoll = rig.m_RootJoint->AddComponent<Ragdoll>();
  body.headJoint = skeleton.Find("Head");
  body.leftArmJoint = skeleton.Find("ShoulderL");
  body.rightArmJoint = skeleton.Find("ShoulderR");
  body.bodyJoint = skeleton.Find("Chest");

  body.core = AddPoint(*body.bodyJoint, "Core", kCore);
  body.smoke = AddEffect(*body.bodyJoint, "damageSmoke", {kSmoke});
  // Half a turn of yaw points the flame along the chest's -z, away from the robot's front, and the
  // nozzle sits 0.35 behind the chest joint.
  body.boostFlame =
      AddEffect(*body.bodyJoint, "boostFlame", {kBoostNozzle, Euler(0, 180, 0)}).GetComponent<ParticleEffect>();
  body.ring = AddRing(*body.movement, ringColor);
  // The label hangs from the root joint and not from the movement object, so it rises with the
  // robot when treads lift that joint.
  body.nameText = AddPoint(*rig.m_RootJoint, "Name", kNameLabel).AddComponent<WorldText>();
  // BuildRobotModel has already put the shadow in this list. Appending keeps it there, where an
  // assignment would drop it.
  rig.m_ObjectsBindedWithCore.push_back(body.ring);

  body.tankLeg = AddTankLeg(body);
  AddGait(body);
  // This has to stay the last step on the skeleton: activating it earlier would wake the tank legs
  // and the gait before their references are set.
  skeleton.SetActive(true);
  return body;
}

// Needs a body from BuildFighterBody, as it reads the controller and the rig's joint, tank part
// and shadow. The logic goes on the movement object, beside the controller.
RobotCharacterFinalBoss& AddFinalBossLogic(const FighterBody& body) {
  auto& boss = body.movement->AddComponent<RobotCharacterFinalBoss>();
  WireTreads(boss, body);
  boss.m_RootJoint = body.model.rig->m_RootJoint;
  boss.m_ShadowBlob = body.model.rig->m_ShadowBlob;
  return boss;
}

}  // namespace clank
