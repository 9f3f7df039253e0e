/*
 * A display robot is built in the level, given parts, and then read back joint by joint. Parts
 * reach it in three ways: by direct swaps on the rig, by a whole machine put on after a delay, and
 * by queued events, which need a frame or two to arrive. Expected meshes are loaded from the
 * family's model and compared as pointers, so a match means the very same shared mesh. Weapons are
 * checked by the names of the objects that hang on a mount.
 */
#include <gtest/gtest.h>

#include "battle/rig/BuildRobotDisplayMesh.h"
#include "battle/rig/RobotPartRig.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/parts/CustomMachineData.h"
#include "core/parts/PartTables.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Enum.h"
#include "engine/model/Model.h"
#include "engine/scene/Scene.h"
#include "levels/robots/RobotModel.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;

// The enumerator becomes a plain number, so the compiler does not notice a kind that does not fit
// the enum. Weapons pass EPartSlot::Weapon and get their mount separately.
template <class E>
PartPtr Part(EPartSlot kind, E model) {
  return MakePart(kind, static_cast<int>(model));
}

// Returns null when the family has no such piece. The caller shares ownership of the mesh, so it
// outlives the temporary model.
std::shared_ptr<const Mesh> Piece(std::string_view family, std::string_view piece) {
  return Model::Load("robots/" + std::string(family)).FindMesh(piece);
}

class Rig : public testing::Test {
 protected:
  MeshRenderer& Slot(std::string_view name) const { return m_Robot.root->Find<RobotPartRig>(name)->Renderer(); }

  // An empty string means an empty mount. A child named "Cradle" is not a weapon itself, so what
  // it holds is listed instead. Names are joined without a gap, so a leftover shows up as
  // "AxeSword" and fails the comparison.
  std::string Held(std::string_view mount) const {
    std::string names;
    for (const Ref<GameObject>& child : m_Robot.root->Find(mount)->Children()) {
      const std::vector<Ref<GameObject>> held = child->Name() == "Cradle" ? child->Children() : std::vector{child};
      for (const Ref<GameObject>& weapon : held) names += weapon->Name();
    }
    return names;
  }

  RobotModel m_Robot = BuildPlayerDisplayRobot(Scene::Level(), EGameMode::BASE);
  // Bound once from m_Robot, so it must be declared after it. It keeps pointing at the first rig
  // even if a test assigns another robot to m_Robot.
  RobotRigSetup& m_Rig = *m_Robot.rig;
};

TEST_F(Rig, StartsAsMediumAndPutsOnABuildAfterTheDelay) {
  MachineStruct machine;
  machine.m_Core = Part(EPartSlot::Core, ECore::Wolf);
  machine.m_Arm = Part(EPartSlot::Arm, EArm::Orca);
  machine.m_ArmColorTint = {0.25f, 0, -1};
  machine.m_ArmSecondaryColorTint = {0, 1, 0};
  m_Rig.BeginSetup(machine, 0.1f);
  // Three frames fall short of the 0.1 s delay, so the medium parts are still on. The six frames
  // that follow take it past the delay.
  RunFrames(3);
  EXPECT_EQ(Slot("Chest_C").SharedMesh(), Piece("Medium", "Chest"));

  RunFrames(6);
  EXPECT_EQ(Slot("Chest_C").SharedMesh(), Piece("Wolf", "Chest"));
  EXPECT_EQ(Slot("Elbow_L").SharedMesh(), Piece("Orca", "Elbow"));
  EXPECT_EQ(Slot("Wrist_R").MaterialAt().primaryTint, Vec3(0.25f, 0, -1));
  EXPECT_EQ(Slot("Wrist_R").MaterialAt().secondaryTint, Vec3(0, 1, 0));
  // The arm's tint must stay on the arm: the core was given none, and its colour stays zero.
  EXPECT_EQ(Slot("Chest_C").MaterialAt().primaryTint, Vec3(0));
  // Slots that the machine leaves empty lose their medium mesh instead of keeping it.
  EXPECT_FALSE(Slot("Head_C").SharedMesh());
  EXPECT_FALSE(Slot("Feet_R").SharedMesh());
  EXPECT_TRUE(m_Rig.m_PelvisBoosterFX->IsActive()) << "a core without legs hovers";

  m_Rig.SwapCore(ECore::None);
  EXPECT_FALSE(Slot("Pelvis_C").SharedMesh());
  EXPECT_FALSE(m_Rig.m_PelvisBoosterFX->IsActive());
  EXPECT_FALSE(m_Rig.m_ShadowBlob->IsActive());
}

TEST_F(Rig, ARightSidePieceReplacesTheMirroredOneOnThatSideOnly) {
  int ownPieces = 0;
  for (const EArm family : EnumValues<EArm>()) {
    if (family == EArm::None) continue;
    m_Rig.SwapArm(family);
    // The cast relies on arms and legs numbering their families alike. Wearing both from one
    // family lets all six pieces be looked up in the same model.
    m_Rig.SwapLeg(static_cast<ELeg>(family), 0);
    for (const std::string kind : {"Clavicle", "Shoulder", "Elbow", "Wrist", "Leg", "Feet"}) {
      const auto left = Piece(EnumName(family), kind);
      // Pieces made for the right side carry an extra "R", as in "ElbowR". Null means that the
      // family has none and the left piece serves both sides.
      const auto right = Piece(EnumName(family), kind + "R");
      ownPieces += right != nullptr;
      EXPECT_EQ(Slot(kind + "_L").SharedMesh(), left);
      EXPECT_EQ(Slot(kind + "_R").SharedMesh(), right ? right : left);
    }
  }
  // Without at least one such piece, the loop would have tested nothing but mirroring.
  EXPECT_GT(ownPieces, 0);
}

TEST_F(Rig, TreadsLiftTheBodyOnceAndHideWithIt) {
  CustomMachineData paint;
  paint.m_LegColorTint = {1, 0, 0};
  // The paint is set before the treads are put on, so they have to take it from what the rig
  // remembers.
  m_Rig.SetColor(paint);
  m_Rig.SwapLeg(ELeg::Max, 1);
  // The same swap again must not lift the body twice: the root stays at 0.5 rather than 1.
  m_Rig.SwapLeg(ELeg::Max, 1);
  RunFrames(2);
  EXPECT_EQ(Slot("TankLeg_C").SharedMesh(), Piece("Max", "TankLeg"));
  EXPECT_EQ(Slot("TankLeg_C").MaterialAt().primaryTint, Vec3(1, 0, 0));
  // The second material scrolls its texture while frames run, so its offset has moved by now.
  EXPECT_GT(Slot("TankLeg_C").MaterialAt(1).textureOffset.y, 0);
  EXPECT_EQ(m_Rig.m_RootJoint->Position().y, 0.5f);
  EXPECT_EQ(m_Rig.m_ShadowBlob->Position().y, 2);

  m_Rig.SetVisibility(false);
  for (const auto& renderer : m_Robot.root->GetComponentsInChildren<MeshRenderer>())
    EXPECT_FALSE(renderer->IsRunning());

  m_Rig.SwapLeg(ELeg::Light, 0);
  EXPECT_FALSE(m_Rig.m_IsTankLeg || m_Rig.m_TankLegGroup->IsActive());
  // The lift of 0.5 and the shadow's 2 are both taken back. If either remained, the sum would not
  // be 0.
  EXPECT_EQ(m_Rig.m_RootJoint->Position().y + m_Rig.m_ShadowBlob->Position().y, 0);
}

TEST_F(Rig, KeepsPartsThatWereSwappedBeforeItWasFirstShown) {
  GameObject& screen = Scene::Level().CreateChild("screen");
  // While the screen is inactive the robot built under it has not been shown, so the swap comes
  // before its first frame. The medium start must not overwrite it afterwards.
  screen.SetActive(false);
  m_Robot = BuildDisplayRobot(screen);
  // Goes through m_Robot, since m_Rig still refers to the robot that the fixture built.
  m_Robot.rig->SwapHead(EHead::Viper);
  screen.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(Slot("Head_C").SharedMesh(), Piece("Viper", "Head"));
}

TEST_F(Rig, FollowsWhatIsEquippedInItsOwnGameMode) {
  const PartPtr axe = Part(EPartSlot::Weapon, EWeapon::Axe);
  // The part is made as a plain weapon; this tells the rig which mount it goes on.
  axe->m_WeaponSlot = EPartSlot::RWeapon;
  const auto equipIn = [&](EGameMode mode) {
    // The empty pointer at the end is an event without a part, which has to pass without harm.
    for (const PartPtr& part : {Part(EPartSlot::Head, EHead::Ronin), axe, PartPtr{}}) {
      CEventManager::QueueEvent(CEventPlayer_OnEquipPart{.m_GameMode = mode, .m_PartData = part});
    }
    RunFrames(2);
  };
  equipIn(EGameMode::UG);
  EXPECT_EQ(Slot("Head_C").SharedMesh(), Piece("Medium", "Head"));
  EXPECT_EQ(Held("RWeapon"), "");
  equipIn(EGameMode::BASE);
  EXPECT_EQ(Slot("Head_C").SharedMesh(), Piece("Ronin", "Head"));
  EXPECT_EQ(Held("RWeapon"), "Axe");
}

TEST_F(Rig, LoadingLeavesEmptyMountsAloneAndASwitchClearsThem) {
  MachineStruct& machine = CPlayerData::GetPlayerCurrentMachineRef(EGameMode::BASE);
  // Every mount of the profile's machine is emptied first, so its right hand has nothing to load.
  machine = {};
  machine.m_LWeapon = Part(EPartSlot::Weapon, EWeapon::Mortar);
  machine.m_LShoulderWeapon = Part(EPartSlot::Weapon, EWeapon::Mortar);
  m_Robot.weaponDisplay->DisplayLWeapon(EWeapon::Axe);
  m_Robot.weaponDisplay->DisplayRWeapon(EWeapon::Sword);

  CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
  RunFrames(2);
  // Loading replaces the axe on the left but leaves the sword alone, because the machine has
  // nothing for the right hand. Only the switch of machines below clears that hand.
  EXPECT_EQ(Held("LWeapon"), "Mortar");
  EXPECT_EQ(Held("RWeapon"), "Sword");
  EXPECT_EQ(m_Robot.root->Find("LWeapon/Mortar")->LocalRotation(), Euler(0, -75, -75));
  EXPECT_GT(glm::dot(m_Robot.root->Find("LWeapon/Mortar")->Forward(), m_Robot.root->Find("LWeapon")->Forward()),
            0.999f);
  EXPECT_EQ(m_Robot.root->Find("LShoulderWeapon/Mortar")->LocalPosition(),
            PartTables::m_Data[EWeapon::Mortar].m_ShoulderPositionOffset);

  CEventManager::QueueEvent(CEventPlayer_OnSwitchMachine{});
  RunFrames(2);
  EXPECT_EQ(Held("LWeapon"), "Mortar");
  EXPECT_EQ(Held("RWeapon"), "");
}

}  // namespace
}  // namespace clank
