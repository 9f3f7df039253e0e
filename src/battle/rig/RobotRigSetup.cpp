/*
 * Dresses the skeleton by finding a part's family under its enum name and giving the matching
 * slots that family's meshes. Each swap takes the same path: TakeAsset puts the family in m_Asset,
 * the slot helpers read it, and Paint lays on the colours from m_Tints. So m_Tints must be set
 * before a swap, and m_Asset stands only until the next TakeAsset. Whole builds come in through
 * BeginSetup, single parts through the equip event.
 */
#include "battle/rig/RobotRigSetup.h"

#include "battle/rig/BuildRobotDisplayMesh.h"
#include "battle/rig/RobotPartRig.h"
#include "core/app/GameInstance.h"
#include "core/assets/PartModel_ScriptableObject.h"
#include "core/events/PartEvents.h"
#include "core/parts/CustomMachineData.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Enum.h"

namespace clank {
namespace {

constexpr int kTreadLegType = 1;

Vec3 ColorVectorToVector(const ColorVector3& color) {
  return {color.x, color.y, color.z};
}

void Tint(const RobotRigSetup::SlotList& slots, const ColorVector3& color, bool isSecondary) {
  for (const Ref<RobotPartRig>& slot : slots) {
    slot->Renderer().MaterialAt().SetVector(isSecondary ? "_TintColor2" : "_TintColor",
                                            {ColorVectorToVector(color), 0});
  }
}

void Paint(const RobotRigSetup::SlotList& slots, const ColorVector3& primary, const ColorVector3& secondary) {
  Tint(slots, primary, false);
  Tint(slots, secondary, true);
}

}  // namespace

void RobotRigSetup::Awake() {
  ListenWhileEnabled(&RobotRigSetup::CPlayer_OnEquipPart);
  Prepare();
}

void RobotRigSetup::Prepare() {
  // The slot list doubles as the mark that this has run. It is filled before TakeAsset, which
  // calls back here and must find it filled to return at once.
  if (!m_RobotPartRigList.empty()) return;
  m_RobotPartRigList = Node().GetComponentsInChildren<RobotPartRig>();
  // Kept from before treads are fitted, since FitTreads measures the shadow's place from it.
  m_ShadowOriginPos = m_ShadowBlob->LocalPosition();
  TakeAsset(EnumName(ECore::Medium));
  for (const Ref<RobotPartRig>& slot : m_RobotPartRigList) SetupPartMesh(*slot);
}

void RobotRigSetup::BeginSetup(const MachineStruct& machineData, float delay) {
  if (Node().IsActiveInHierarchy()) StartStep(DelayInitPart(machineData, delay));
}

// The build is taken by value, because the caller's object may be gone when the wait ends.
TimedStep RobotRigSetup::DelayInitPart(MachineStruct machineData, float delay) {
  co_await Wait(delay);
  m_Tints = machineData.Tints();
  SwapCore(machineData.m_Core ? machineData.m_Core->m_CoreIndex : ECore::None);
  SwapArm(machineData.m_Arm ? machineData.m_Arm->m_ArmIndex : EArm::None);
  SwapHead(machineData.m_Head ? machineData.m_Head->m_HeadIndex : EHead::None);
  const PartPtr& leg = machineData.m_Leg;
  SwapLeg(leg ? leg->m_LegIndex : ELeg::None, leg ? leg->GetLegType() : 0);
}

void RobotRigSetup::CPlayer_OnEquipPart(const CEventPlayer_OnEquipPart& event) {
  if (event.m_GameMode != m_GameMode || !event.m_PartData) return;
  // Refreshed before the swap, which paints with them.
  m_Tints = CPlayerData::CurrentTints();
  const BasePartDataStruct& part = *event.m_PartData;
  switch (part.m_PartType) {
    case EPartSlot::Head:
      return SwapHead(part.m_HeadIndex);
    case EPartSlot::Core:
      return SwapCore(part.m_CoreIndex);
    case EPartSlot::Arm:
      return SwapArm(part.m_ArmIndex);
    case EPartSlot::Leg:
      return SwapLeg(part.m_LegIndex, part.GetLegType());
    default:
      return;
  }
}

void RobotRigSetup::SwapCore(ECore coreIndex) {
  TakeAsset(EnumName(coreIndex));
  SetMeshAndMaterial("Pelvis", false);
  // The result is false for an empty core, and then the objects bound to the core are hidden.
  const bool hasChest = SetMeshAndMaterial("Chest", false);
  for (const Ref<GameObject>& object : m_ObjectsBindedWithCore) object->SetActive(hasChest);
  m_CurrentCoreIndex = coreIndex;
  RefreshPelvisBooster();
  // Dressing a slot replaces its materials, so the tints go on last.
  Paint(m_CorePartList, m_Tints.m_CoreColorTint, m_Tints.m_CoreSecondaryColorTint);
}

void RobotRigSetup::SwapArm(EArm armIndex) {
  TakeAsset(EnumName(armIndex));
  // Both sides get the shared mesh first, and then the right one takes its own if there is one. In
  // the other order the shared mesh would overwrite it.
  for (const auto& right : {m_PartRig_ClavicleR, m_PartRig_ShoulderR, m_PartRig_ElbowR, m_PartRig_WristR}) {
    SetMeshAndMaterial(right->m_PartType, true);
    SetMeshAndMaterialRSide(*right);
  }
  Paint(m_ArmPartList, m_Tints.m_ArmColorTint, m_Tints.m_ArmSecondaryColorTint);
}

void RobotRigSetup::SwapHead(EHead headIndex) {
  TakeAsset(EnumName(headIndex));
  SetMeshAndMaterial("Head", false);
  Paint(m_HeadPartList, m_Tints.m_HeadColorTint, m_Tints.m_HeadSecondaryColorTint);
}

void RobotRigSetup::SwapLeg(ELeg legIndex, int legType) {
  TakeAsset(EnumName(legIndex));
  for (const auto& right : {m_PartRig_LegR, m_PartRig_FeetR}) {
    SetMeshAndMaterial(right->m_PartType, true);
    SetMeshAndMaterialRSide(*right);
  }
  m_CurrentLegIndex = legIndex;
  // The booster depends on the core and the leg together, so each swap stores its index before
  // refreshing it.
  RefreshPelvisBooster();
  // Treads need a real leg: type 1 together with None leaves them off.
  FitTreads(legType == kTreadLegType && legIndex != ELeg::None);
  Paint(m_LegPartList, m_Tints.m_LegColorTint, m_Tints.m_LegSecondaryColorTint);
}

void RobotRigSetup::FitTreads(bool isTankLeg) {
  m_IsTankLeg = isTankLeg;
  m_TankLegGroup->SetActive(isTankLeg);
  m_RootJoint->SetLocalPosition(isTankLeg ? kTankRootLift : Vec3{0});
  // Measured from the stored origin, so fitting treads twice running still lifts the shadow by 2,
  // not 4.
  m_ShadowBlob->SetLocalPosition(m_ShadowOriginPos + (isTankLeg ? kTankShadowLift : Vec3{0}));
  if (!isTankLeg) return;
  // This reads m_Asset, which still holds the leg family that SwapLeg took.
  SetupPartMesh(*m_TankPart);
  Paint({m_TankPart}, m_Tints.m_LegColorTint, m_Tints.m_LegSecondaryColorTint);
}

void RobotRigSetup::RefreshPelvisBooster() const {
  m_PelvisBoosterFX->SetActive(m_CurrentCoreIndex != ECore::None && m_CurrentLegIndex == ELeg::None);
}

void RobotRigSetup::TakeAsset(std::string_view partName) {
  // Must come before the lookup. A first Prepare leaves Medium in m_Asset, which would otherwise
  // replace the family asked for.
  Prepare();
  const auto found = GameInstance::m_PartModelList.find(partName);
  m_Asset = found == GameInstance::m_PartModelList.end() ? nullptr : &found->second;
}

void RobotRigSetup::SetupPartMesh(RobotPartRig& robotPartRig) const {
  if (!m_Asset) return robotPartRig.SetMesh(nullptr, {});
  robotPartRig.SetMesh(m_Asset->FindMesh(robotPartRig.m_PartType), m_Asset->Materials());
}

bool RobotRigSetup::SetMeshAndMaterial(std::string_view partType, bool mirrorChecking) const {
  // Counts the slots still to be dressed, so the search stops at the first match, or at the second
  // for a mirrored pair. If only one of a pair exists it is dressed, but the result is false.
  int wanted = mirrorChecking ? 2 : 1;
  for (const Ref<RobotPartRig>& slot : m_RobotPartRigList) {
    if (slot->m_PartType != partType) continue;
    SetupPartMesh(*slot);
    if (--wanted == 0) return m_Asset != nullptr;
  }
  return false;
}

void RobotRigSetup::SetMeshAndMaterialRSide(RobotPartRig& slot) const {
  if (!m_Asset) return;
  // The right-hand piece is looked up as the kind with an R added. When the family has none, the
  // shared mesh stays on.
  if (auto mesh = m_Asset->FindMesh(slot.m_PartType + "R")) slot.SetMesh(std::move(mesh), m_Asset->Materials());
}

void RobotRigSetup::SetHeadTintColor(const ColorVector3& color, bool isSecondary) {
  Tint(m_HeadPartList, color, isSecondary);
}

void RobotRigSetup::SetCoreTintColor(const ColorVector3& color, bool isSecondary) {
  Tint(m_CorePartList, color, isSecondary);
}

void RobotRigSetup::SetArmTintColor(const ColorVector3& color, bool isSecondary) {
  Tint(m_ArmPartList, color, isSecondary);
}

void RobotRigSetup::SetLegTintColor(const ColorVector3& color, bool isSecondary) {
  Tint(m_LegPartList, color, isSecondary);
}

void RobotRigSetup::SetTankTintColor(const ColorVector3& color, bool isSecondary) {
  Tint({m_TankPart}, color, isSecondary);
}

void RobotRigSetup::SetColor(const CustomMachineData& customMachineData) {
  m_Tints = customMachineData.Tints();
}

void RobotRigSetup::SetVisibility(bool isVisible) {
  for (const SlotList* slots : {&m_HeadPartList, &m_CorePartList, &m_ArmPartList, &m_LegPartList}) {
    for (const Ref<RobotPartRig>& slot : *slots) slot->SetVisibility(isVisible);
  }
  m_TankPart->SetVisibility(isVisible);
  for (const Ref<GameObject>& mount : m_WeaponDisplay->Mounts()) mount->SetActive(isVisible);
}

}  // namespace clank
