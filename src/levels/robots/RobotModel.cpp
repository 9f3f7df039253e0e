/*
 * Builds the robot skeleton and the components that dress and animate it, in three layers.
 * BuildRobotModel makes an inactive model whose rig and weapon display are disabled.
 * BuildDisplayRobot adds running belts and switches the model on. BuildPlayerDisplayRobot also
 * enables the two components so that they follow a game mode. Bones are looked up by name once,
 * while the rig is built, and kept as references.
 */
#include "levels/robots/RobotModel.h"

#include "battle/rig/BeltUVOffsetLogic.h"
#include "battle/rig/BuildRobotDisplayMesh.h"
#include "battle/rig/RobotPartRig.h"
#include "battle/rig/RobotRigSetup.h"
#include "battle/rig/TankTreads.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleEffect.h"

namespace clank {
namespace {

// In texture lengths a second: an engine ticking over.
constexpr float kIdleBeltSpeed = 0.4f;

// Adds a RobotPartRig to each named bone and returns them in the order of the names. A bone should
// be named in one call only, since a second call would give it a second rig. The names must exist
// in the skeleton, because the result of Find is dereferenced unchecked.
RobotRigSetup::SlotList AddSlots(const GameObject& root, std::initializer_list<const char*> names) {
  RobotRigSetup::SlotList slots;
  for (const char* name : names) {
    GameObject& slot = *root.Find(name);
    slots.emplace_back(slot.AddComponent<RobotPartRig>(slot));
  }
  return slots;
}

BuildRobotDisplayMesh& AddWeaponDisplay(GameObject& root) {
  auto& display = root.AddComponent<BuildRobotDisplayMesh>();
  display.m_LWeapon = root.Find("LWeapon");
  display.m_RWeapon = root.Find("RWeapon");
  display.m_LShoulderWeapon = root.Find("LShoulderWeapon");
  display.m_RShoulderWeapon = root.Find("RShoulderWeapon");
  return display;
}

RobotRigSetup& AddRig(GameObject& root) {
  auto& rig = root.AddComponent<RobotRigSetup>();
  rig.m_HeadPartList = AddSlots(root, {"Head_C"});
  rig.m_CorePartList = AddSlots(root, {"Pelvis_C", "Chest_C"});
  rig.m_ArmPartList = AddSlots(
      root, {"Clavicle_L", "Shoulder_L", "Elbow_L", "Wrist_L", "Clavicle_R", "Shoulder_R", "Elbow_R", "Wrist_R"});
  rig.m_LegPartList = AddSlots(root, {"Leg_L", "Feet_L", "Leg_R", "Feet_R"});
  rig.m_TankPart = AddSlots(root, {"TankLeg_C"}).front();
  // These find the components that AddSlots has just added to the right-hand bones, so the part
  // lists must be filled first.
  rig.m_PartRig_ClavicleR = root.Find<RobotPartRig>("Clavicle_R");
  rig.m_PartRig_ShoulderR = root.Find<RobotPartRig>("Shoulder_R");
  rig.m_PartRig_ElbowR = root.Find<RobotPartRig>("Elbow_R");
  rig.m_PartRig_WristR = root.Find<RobotPartRig>("Wrist_R");
  rig.m_PartRig_LegR = root.Find<RobotPartRig>("Leg_R");
  rig.m_PartRig_FeetR = root.Find<RobotPartRig>("Feet_R");
  rig.m_TankLegGroup = root.Find("TankLegGroup");
  rig.m_RootJoint = root.Find("RootJoint");

  rig.m_PelvisBoosterFX = ParticleEffect::Instantiate(*root.Find("Booster"), "pelvisBooster");
  rig.m_PelvisBoosterFX->SetActive(false);
  rig.m_ShadowBlob = root.CreateChild("Shadow");
  rig.m_ShadowBlob->AddComponent<BlobShadow>();
  // Starts the list with the shadow alone. A fighter's body appends its ring later.
  rig.m_ObjectsBindedWithCore = {rig.m_ShadowBlob};
  return rig;
}

}  // namespace

RobotModel BuildRobotModel(GameObject& parent) {
  GameObject& root = Model::Instantiate(parent, "robots/Skeleton");
  // Switched off before any component is added, so that none of them wakes while its fields are
  // still empty.
  root.SetActive(false);
  // A braced list is evaluated from left to right, so the rig is complete before the animator and
  // the weapon display are made.
  const RobotModel model{root, AddRig(root), root.AddComponent<Animator>(StateMachine::Load("Robot"), root),
                         AddWeaponDisplay(root)};
  model.rig->m_WeaponDisplay = model.weaponDisplay;
  // Disabled, the two are deaf to the garage but can still be called.
  model.rig->SetEnabled(false);
  model.weaponDisplay->SetEnabled(false);
  return model;
}

RobotModel BuildDisplayRobot(GameObject& parent) {
  const RobotModel model = BuildRobotModel(parent);
  // The belts are added while the model is still inactive, and the speed, slot and renderer are
  // set before the activation below.
  auto& belts = model.rig->m_TankLegGroup->AddComponent<BeltUVOffsetLogic>();
  belts.m_MeshRend = model.rig->m_TankPart->Renderer();
  belts.m_BeltSlot = TankTreads::kBeltSlot;
  belts.m_Speed = kIdleBeltSpeed;
  model.root->SetActive(true);
  return model;
}

RobotModel BuildPlayerDisplayRobot(GameObject& parent, EGameMode gameMode) {
  const RobotModel model = BuildDisplayRobot(parent);
  // The mode is stored before the component is enabled, so that it never runs enabled with another
  // mode. The weapon display follows the same order.
  model.rig->m_GameMode = gameMode;
  model.rig->SetEnabled(true);
  model.weaponDisplay->m_GameMode = gameMode;
  model.weaponDisplay->SetEnabled(true);
  return model;
}

}  // namespace clank
