/*
 * Assembles a fighter inside a level. BuildFighter creates the root object, has BuildFighterBody
 * make the parts below it, then adds RobotCharacter to the root and CharacterMovement to the
 * body's movement object. Connect hands the body's parts to the character, and the last
 * assignments make the two components refer to each other. The caller gets back the character and
 * the body, so that it can add what the level itself owns.
 */
#include "levels/robots/Fighter.h"

#include "battle/fighter/CharacterMovement.h"
#include "battle/rig/BuildRobotDisplayMesh.h"

namespace clank {
namespace {

constexpr Color kOwnTeamRing{0.3f, 0.89f, 1, 1};
constexpr Color kOtherTeamRing{1, 0.3f, 0.25f, 1};

void Connect(RobotCharacter& robot, const FighterBody& body) {
  robot.m_Mesh = body.movement;
  robot.m_BodyDriver = body.ragdoll;
  robot.m_Animator = body.model.animator;
  robot.m_RobotRigMeshSetup = body.model.rig;
  robot.m_TankLeg = body.tankLeg;
  robot.m_CoreMesh = body.core;
  robot.m_CharacterRing = body.ring;
  robot.m_SmokingVFX = body.smoke;
  robot.m_NameText = body.nameText;

  robot.m_HeadJoint = body.headJoint;
  robot.m_LArmJoint = body.leftArmJoint;
  robot.m_RArmJoint = body.rightArmJoint;
  robot.m_BodyJoint = body.bodyJoint;

  // The mounts come from the display component, so BuildRobotModel must have filled its four
  // fields before this runs.
  const BuildRobotDisplayMesh& mounts = *body.model.weaponDisplay;
  robot.m_LWeapon = mounts.m_LWeapon;
  robot.m_RWeapon = mounts.m_RWeapon;
  robot.m_LShoulderWeapon = mounts.m_LShoulderWeapon;
  robot.m_RShoulderWeapon = mounts.m_RShoulderWeapon;
}

}  // namespace

Fighter BuildFighter(GameObject& level, std::string name, const FighterSetup& setup) {
  // Team 0 mirrors the x of kStartPlace and takes the own-team ring. Another number, not just 1,
  // gets the unmirrored place, the other ring and the turn to the left.
  const bool startsLeft = setup.team == 0;
  GameObject& root = level.CreateChild(std::move(name));
  // The root always faces right along the fight line. Only the body below it turns.
  root.SetLocalPose(
      {RobotCharacter::kStartPlace * Vec3(startsLeft ? -1 : 1, 1, 1), Euler(0, CharacterMovement::kFacingRight, 0)});
  const FighterBody body = BuildFighterBody(root, startsLeft ? kOwnTeamRing : kOtherTeamRing);
  if (!startsLeft) body.movement->SetRotation(Euler(0, CharacterMovement::kFacingLeft, 0));

  RobotCharacter& robot = root.AddComponent<RobotCharacter>();
  robot.m_IsPlayer = setup.isPlayer;
  robot.m_TeamIndex = setup.team;
  robot.m_PlayerMachineIndex = setup.machineIndex;
  Connect(robot, body);

  CharacterMovement& movement = body.movement->AddComponent<CharacterMovement>();
  movement.m_RobotCharacter = robot;
  movement.m_BoostFX = body.boostFlame;
  movement.m_IsAI = !setup.isPlayer;
  robot.m_Movement = movement;
  return {robot, body};
}

}  // namespace clank
