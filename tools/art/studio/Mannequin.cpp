#include "art/studio/Mannequin.h"

#include "engine/animation/Clip.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"

namespace clank::art {
namespace {

constexpr std::string_view kSkeleton = "robots/Skeleton";
constexpr Vec3 kTreadLift{0, 0.5f, 0};

const std::map<EPartSlot, std::vector<std::string>> kPieces{
    {EPartSlot::Head, {"Head"}},
    {EPartSlot::Core, {"Chest", "Pelvis"}},
    {EPartSlot::Arm, {"Clavicle", "Shoulder", "Elbow", "Wrist"}},
    {EPartSlot::Leg, {"Leg", "Feet", "TankLeg"}}};

}  // namespace

Mannequin::Mannequin(GameObject& parent) : m_Skeleton(Model::Instantiate(parent, kSkeleton)) {}

void Mannequin::Wear(EPartSlot kind, std::string_view family, const Vec3& primaryTint, const Vec3& secondaryTint) {
  const Model& model = Model::Load("robots/" + std::string(family));
  for (const std::string& piece : kPieces.at(kind)) {
    for (const std::string side : {"C", "L", "R"}) {
      const Ref<GameObject> slot = m_Skeleton.TryFind(piece + "_" + side);
      if (!slot) continue;
      MeshRenderer& renderer = *slot->Find<MeshRenderer>("Mesh");
      renderer.SetMesh(model.FindMesh(model.FindMesh(piece + side) ? piece + side : piece));
      renderer.SetMaterials(model.root.materials);
      renderer.MaterialAt().primaryTint = primaryTint;
      renderer.MaterialAt().secondaryTint = secondaryTint;
    }
  }
  if (kind == EPartSlot::Leg && model.FindMesh("TankLeg")) {
    m_Skeleton.Find("TankLegGroup")->SetActive(true);
    m_Skeleton.Find("RootJoint")->SetLocalPosition(kTreadLift);
  }
}

void Mannequin::WearAll(std::string_view family) {
  for (const EPartSlot kind : kBodyKinds) Wear(kind, family);
}

void Mannequin::Strike(std::string_view clip, float time) {
  for (const Track& track : Clip::Load(clip).tracks) {
    GameObject& bone = *m_Skeleton.Find(track.bone);
    const BoneOffset offset = track.Sample(time);
    bone.SetLocalPose({bone.LocalPosition() + offset.shift, Euler(offset.turn)});
  }
}

}  // namespace clank::art
