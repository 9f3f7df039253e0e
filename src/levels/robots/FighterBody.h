#pragma once

#include "levels/robots/RobotModel.h"

namespace clank {

class CharacterController;
class ParticleEffect;
class Ragdoll;
class RobotCharacterFinalBoss;
class RobotTankLegLogic;
class WorldText;

/// All of a fighter that can be seen or hit, without its mind. The comments name the fields that each one is for.
struct FighterBody {
  /// m_Mesh: the object that moves and turns. It has the controller and the child "GroundChecker", and is where
  /// CharacterMovement belongs. Everything else lies below it.
  Ref<GameObject> movement;
  Ref<CharacterController> controller;
  /// m_RobotRigMeshSetup, m_Animator and the four weapon mounts.
  RobotModel model;

  /// m_BodyDriver. The hurt colliders and the mounts are all below its object.
  Ref<Ragdoll> ragdoll;
  Ref<GameObject> headJoint;
  Ref<GameObject> leftArmJoint;
  Ref<GameObject> rightArmJoint;
  Ref<GameObject> bodyJoint;

  /// m_CoreMesh: the middle of the chest.
  Ref<GameObject> core;
  /// m_SmokingVFX, inactive.
  Ref<GameObject> smoke;
  /// m_BoostFX. It jets backwards at local pitch 0, and a positive pitch turns it down.
  Ref<ParticleEffect> boostFlame;
  /// m_CharacterRing.
  Ref<GameObject> ring;
  /// m_NameText.
  Ref<WorldText> nameText;
  /// m_TankLeg.
  Ref<RobotTankLegLogic> tankLeg;
};

/// Builds a body at the origin of `fighter`, facing its +z. `ringColor` tells the sides apart.
FighterBody BuildFighterBody(GameObject& fighter, const Color& ringColor);

/// Makes the body that of the last story boss.
RobotCharacterFinalBoss& AddFinalBossLogic(const FighterBody& body);

}  // namespace clank
