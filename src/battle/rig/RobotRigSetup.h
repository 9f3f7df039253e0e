#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Behaviour.h"
#include "core/parts/MachineStruct.h"

namespace clank {

class BuildRobotDisplayMesh;
class PartModel_ScriptableObject;
class RobotPartRig;
struct CEventPlayer_OnEquipPart;
struct CustomMachineData;

/// Dresses a robot's skeleton in the meshes and tints of a build. It shows the Medium family until it is told
/// otherwise, and while it is enabled it follows what the player equips in its game mode.
class RobotRigSetup final : public Behaviour {
 public:
  using SlotList = std::vector<Ref<RobotPartRig>>;

  /// How far treads lift the robot, and its shadow's object.
  static constexpr Vec3 kTankRootLift{0, 0.5f, 0};
  static constexpr Vec3 kTankShadowLift{0, 2, 0};

  /// Applies the build's body and tints, but not its weapons, after `delay` seconds and no sooner than the next frame.
  /// Does nothing while the object is inactive.
  void BeginSetup(const MachineStruct& machineData, float delay);

  // Each of these applies one part at once, in the rig's current tints.
  void SwapCore(ECore coreIndex);
  void SwapArm(EArm armIndex);
  void SwapHead(EHead headIndex);
  /// `legType` is the leg's GetLegType().
  void SwapLeg(ELeg legIndex, int legType);

  // These repaint at once, and last until that part is next swapped.
  void SetHeadTintColor(const ColorVector3& color, bool isSecondary);
  void SetCoreTintColor(const ColorVector3& color, bool isSecondary);
  void SetArmTintColor(const ColorVector3& color, bool isSecondary);
  void SetLegTintColor(const ColorVector3& color, bool isSecondary);
  void SetTankTintColor(const ColorVector3& color, bool isSecondary);

  /// Takes the robot's tints for the next swaps, without repainting.
  void SetColor(const CustomMachineData& customMachineData);

  /// Shows or hides the body and the weapon mounts.
  void SetVisibility(bool isVisible);

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  Ref<RobotPartRig> m_PartRig_ClavicleR;
  Ref<RobotPartRig> m_PartRig_ShoulderR;
  Ref<RobotPartRig> m_PartRig_ElbowR;
  Ref<RobotPartRig> m_PartRig_WristR;
  Ref<RobotPartRig> m_PartRig_LegR;
  Ref<RobotPartRig> m_PartRig_FeetR;
  /// Shown only while a core is fitted.
  std::vector<Ref<GameObject>> m_ObjectsBindedWithCore;
  /// Holds up a robot that has no legs.
  Ref<GameObject> m_PelvisBoosterFX;
  SlotList m_HeadPartList;
  SlotList m_CorePartList;
  SlotList m_ArmPartList;
  SlotList m_LegPartList;
  Ref<BuildRobotDisplayMesh> m_WeaponDisplay;
  Ref<GameObject> m_TankLegGroup;
  Ref<RobotPartRig> m_TankPart;
  Ref<GameObject> m_RootJoint;
  Ref<GameObject> m_ShadowBlob;

  // What it wears now.
  ECore m_CurrentCoreIndex = ECore::None;
  ELeg m_CurrentLegIndex = ELeg::None;
  bool m_IsTankLeg = false;

 private:
  void Awake() override;
  void CPlayer_OnEquipPart(const CEventPlayer_OnEquipPart& event);
  TimedStep DelayInitPart(MachineStruct machineData, float delay);

  /// Gathers the slots and dresses them as Medium, once. A screen may swap parts before the rig has ever been shown.
  void Prepare();
  void TakeAsset(std::string_view partName);
  void SetupPartMesh(RobotPartRig& robotPartRig) const;
  /// Dresses the slot of that kind, or with `mirrorChecking` both. False when they were emptied or are not there.
  bool SetMeshAndMaterial(std::string_view partType, bool mirrorChecking) const;
  /// Gives a right-hand slot its own piece, if the family has one.
  void SetMeshAndMaterialRSide(RobotPartRig& slot) const;
  void FitTreads(bool isTankLeg);
  void RefreshPelvisBooster() const;

  /// The family being applied; null for an empty part.
  const PartModel_ScriptableObject* m_Asset = nullptr;
  SlotList m_RobotPartRigList;
  Vec3 m_ShadowOriginPos{0};
  RobotTints m_Tints;
};

}  // namespace clank
