/*
 * Stands a display robot under a parent and lets the caller dress, paint and pose it by hand. The
 * constructor turns off the animator and leaves the robot bare, so Wear or WearAll must follow for
 * body parts to show. Strike sets the bones directly and may be called again for another pose.
 */
#include "art/studio/Mannequin.h"

#include <stdexcept>

#include "battle/rig/RobotRigSetup.h"
#include "core/parts/PartTables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/base/Enum.h"
#include "engine/render/BlobShadow.h"

namespace clank::art {

Mannequin::Mannequin(GameObject& parent) : m_Model(BuildDisplayRobot(parent)) {
  m_Model.animator->SetEnabled(false);
  // Commands that want a shadow add their own BlobShadow to the node.
  m_Model.rig->m_ShadowBlob->GetComponent<BlobShadow>()->SetEnabled(false);
  Node().Find("Booster")->SetActive(false);
  for (const EPartSlot kind : kBodyKinds) Wear(kind, ECore::None);
}

void Mannequin::Wear(EPartSlot kind, ECore family) {
  RobotRigSetup& rig = *m_Model.rig;
  // The casts rely on the head, arm and leg enums numbering the families as ECore does.
  if (kind == EPartSlot::Head) rig.SwapHead(static_cast<EHead>(family));
  if (kind == EPartSlot::Core) rig.SwapCore(family);
  if (kind == EPartSlot::Arm) rig.SwapArm(static_cast<EArm>(family));
  if (kind == EPartSlot::Leg) rig.SwapLeg(static_cast<ELeg>(family), PartTables::m_LegData[family].m_LegTypeIndex);
}

void Mannequin::WearAll(std::string_view name) {
  const std::optional<ECore> family = ParseEnum<ECore>(name);
  if (!family) throw std::invalid_argument("There is no robot family " + std::string(name));
  for (const EPartSlot kind : kBodyKinds) Wear(kind, *family);
}

void Mannequin::Paint(const ColorVector3& primary, const ColorVector3& secondary) {
  RobotRigSetup& rig = *m_Model.rig;
  for (const auto setTint :
       {&RobotRigSetup::SetHeadTintColor, &RobotRigSetup::SetCoreTintColor, &RobotRigSetup::SetArmTintColor,
        &RobotRigSetup::SetLegTintColor, &RobotRigSetup::SetTankTintColor}) {
    (rig.*setTint)(primary, false);
    (rig.*setTint)(secondary, true);
  }
}

void Mannequin::Strike(std::string_view clip, float time) {
  // Bones without a track in this clip keep the pose they had.
  for (const Track& track : Clip::Load(clip).tracks) {
    GameObject& bone = *Node().Find(track.bone);
    const BoneOffset offset = track.Sample(time);
    // The position from the first call is kept, so shifts do not add up: a bone at rest height 1
    // with a shift of 0.2 stands at 1.2 however often it is struck.
    const Vec3& rest = m_RestPositions.emplace(track.bone, bone.LocalPosition()).first->second;
    bone.SetLocalPose({rest + offset.shift, Euler(offset.turn)});
  }
}

}  // namespace clank::art
