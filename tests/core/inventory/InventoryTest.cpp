/*
 * Follows parts between the robot, the spare lists and the garage screen, and checks the robot's
 * totals after each change. The fixture equips a full robot and registers a Garage that records
 * what it is told. Cards reach it by direct call, but announcements come through the event queue,
 * so tests must run frames before they read those.
 */
#include <gmock/gmock.h>

#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/inventory/DebugAddPart.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/PartFixture.h"
#include "core/profile/CPlayerData.h"
#include "support/Frames.h"

namespace clank::test {
namespace {

using enum EGameMode;
using testing::ElementsAre;
using testing::IsEmpty;

class Garage final : public InventoryScreen {
 public:
  PartList cards;
  PartList announced;

  void AddToPartInventoryUI(const PartPtr& part) override { cards.push_back(part); }

 private:
  void Awake() override { ListenWhileEnabled(&Garage::OnEquipPart); }
  void OnEquipPart(const CEventPlayer_OnEquipPart& event) { announced.push_back(event.m_PartData); }
};

/// The second base robot is fully built and selected.
class InventoryTest : public PartFixture {
 protected:
  // The members are initialised before this body runs, so the garage exists when it is registered.
  // The totals are calculated last, once the robot is in place and selected.
  InventoryTest() {
    GameInstance::Instance();
    InventoryBase::InitMainUI(BASE, garage);
    CPlayerData::m_CurrentSelectedMachineIndex = 1;
    robot = built;
    CPlayerData::UpdateRobotDataDisplay(BASE);
    InventoryBase::CalculateAllRobotStat(BASE);
  }

  static std::vector<int> Totals() {
    return {CPlayerData::HP(), CPlayerData::AtkPower(), CPlayerData::Energy(), CPlayerData::EnergyMax(),
            CPlayerData::Speed()};
  }

  Ref<Garage> garage = Scene::Persistent().CreateChild("Garage").AddComponent<Garage>();
  // Copying it into robot copies pointers, so both refer to the same parts and tests can compare
  // them by identity.
  const MachineStruct built = FullRobot();
  // A reference to the static player data, so the tests see what the inventory does to the
  // equipped robot.
  MachineStruct& robot = CPlayerData::m_Machine2;
  InventoryPartData& spare = InventoryBase::GetInventoryList(BASE);
};

TEST_F(InventoryTest, EquippingStoresThePartAndLeavesTheListsToTheCaller) {
  EXPECT_THAT(Totals(), ElementsAre(275, 150, 6, 40, 75));
  const PartPtr shield = Part(EWeapon::ENShield);
  InventoryBase::Equip_RShoulderWeapon(BASE, shield, false);
  RunFrames(2);
  EXPECT_EQ(robot.m_RShoulderWeapon, shield);
  EXPECT_EQ(CPlayerData::m_RShoulderWeapon, shield);
  EXPECT_EQ(shield->m_WeaponSlot, EPartSlot::RShoulderWeapon);
  EXPECT_FALSE(shield->m_IsNew);
  EXPECT_THAT(garage->announced, ElementsAre(shield));
  EXPECT_TRUE(GameInstance::m_IsBaseInventoryDirtyList[4]);
  // The shield adds no attack and replaces a launcher worth 50, so 150 falls to 100.
  EXPECT_EQ(CPlayerData::AtkPower(), 100);

  // With true the removed weapon is not put in the spare list, with false it is. The second call
  // for the right hand finds an empty slot and must not add the weapon again.
  InventoryBase::Equip_LWeapon(BASE, nullptr, true);
  EXPECT_THAT(spare.m_WeaponPartList, IsEmpty());
  InventoryBase::Equip_RWeapon(BASE, nullptr, false);
  InventoryBase::Equip_RWeapon(BASE, nullptr, false);
  EXPECT_THAT(spare.m_WeaponPartList, ElementsAre(built.m_RWeapon));
}

TEST_F(InventoryTest, TakingOutTheCoreReturnsEveryPartOnce) {
  // The core goes back to the list of its own mode, not to that of the robot it was taken from.
  built.m_Core->m_GameMode = UG;
  InventoryBase::Equip_Core(BASE, nullptr, false);
  RunFrames(2);
  EXPECT_THAT(garage->cards,
              ElementsAre(built.m_Core, built.m_Chip, built.m_Chip2, built.m_Chip3, built.m_LWeapon, built.m_RWeapon,
                          built.m_LShoulderWeapon, built.m_RShoulderWeapon, built.m_Head, built.m_Arm, built.m_Leg));
  EXPECT_THAT(InventoryBase::GetInventoryList(UG).m_CorePartList, ElementsAre(built.m_Core));
  EXPECT_EQ(spare.m_WeaponPartList.size(), 4u);
  // There are eleven slots but 18 announcements, so some slots are announced repeatedly, while
  // each part still yields a single card.
  EXPECT_EQ(garage->announced.size(), 11u + 3 + 4);
  EXPECT_EQ(garage->announced.back(), robot.m_Core);
  EXPECT_THAT(Totals(), ElementsAre(0, 0, 0, 0, -1));
  EXPECT_FALSE(InventoryBase::m_IsIgnoreRobotStatCalculation);
}

TEST_F(InventoryTest, HeadsAndArmsDropWhatTheyCannotCarry) {
  InventoryBase::Equip_Head(BASE, Part(EHead::Heavy), false);
  EXPECT_THAT(spare.m_ChipPartList, ElementsAre(built.m_Chip2, built.m_Chip3));
  // The Heavy head has one chip slot, so two chips of -2 energy each leave and 6 becomes 10.
  EXPECT_EQ(CPlayerData::Energy(), 10);
  // An arm of the same model keeps all four weapons; having no arm sends all four back.
  InventoryBase::Equip_Arm(BASE, Part(EArm::Medium), false);
  EXPECT_THAT(spare.m_WeaponPartList, IsEmpty());
  InventoryBase::Equip_Arm(BASE, nullptr, false);
  EXPECT_EQ(spare.m_WeaponPartList.size(), 4u);
}

TEST_F(InventoryTest, AWeakerCoreStripsTheRobotAndItsTotals) {
  InventoryBase::Equip_Core(BASE, Part(ECore::Light), false);
  // Everything but the core and the head comes off: three chips, four weapons, the arm and the
  // leg.
  EXPECT_EQ(garage->cards.size(), 9u);
  EXPECT_EQ(robot.m_Head, built.m_Head);
  // What is left is 80 HP from the Light core plus 40 from the head, with all 20 energy unspent.
  EXPECT_THAT(Totals(), ElementsAre(80 + 40, 0, 20, 20, 100));
  EXPECT_EQ(robot.m_CustomHP, 120);
}

TEST_F(InventoryTest, FusingUsesUpOnePartAndUpdatesTheRobot) {
  InventoryBase::AddPart(BASE, Part(EHead::Medium));
  EXPECT_FALSE(GameInstance::m_IsBaseInventoryEmptyList[1]);
  spare.m_HeadPartList[0]->m_Exp = 60;
  InventoryBase::UpgradePart(BASE, robot.m_Head, spare.m_HeadPartList[0]);
  // The head starts with 25 and gains half of the 60 held by the part that is used up.
  EXPECT_EQ(robot.m_Head->m_Exp, 25 + 30);
  EXPECT_EQ(CPlayerData::HP(), 275 + 3);
  EXPECT_EQ(CPlayerData::m_PartFusedAmount, 1);
  EXPECT_THAT(spare.m_HeadPartList, IsEmpty());
  EXPECT_TRUE(GameInstance::m_IsBaseInventoryEmptyList[1]);
}

TEST_F(InventoryTest, PartsAreKeptWhenThereIsNoGarage) {
  garage->Destroy();
  // The destruction has to take effect before parts are added, so that AddPart really runs without
  // a screen.
  RunFrames(1);
  const PartPtr leg = Part(ELeg::Medium);
  InventoryBase::AddPart(MASTERY, leg);
  // Parts added for MASTERY land in the BASE list, so the two modes share their spares.
  EXPECT_THAT(spare.m_LegPartList, ElementsAre(leg));

  const Ref<DebugAddPart> adder = Scene::Persistent().CreateChild("Adder").AddComponent<DebugAddPart>();
  adder->m_DataDebugSpawn = *leg;
  adder->AddPartDebug(UG);
  EXPECT_EQ(InventoryBase::GetInventoryList(UG).m_LegPartList.at(0)->m_LegIndex, ELeg::Medium);
}

TEST_F(InventoryTest, OnlyAModeWithoutAnyCoreGetsStarters) {
  InventoryBase::CreateDefaultInventoryPartIfEmpty(BASE);
  // The robot still wears a core, and that is enough to withhold starters although the spare list
  // has none.
  EXPECT_THAT(spare.m_CorePartList, IsEmpty());
  InventoryBase::LoadPartData(UG, nullptr);
  InventoryBase::CreateDefaultInventoryPartIfEmpty(UG);
  for (const InventoryShelf& shelf : kInventoryShelves) {
    // Each shelf holds a pointer to a list member, so the loop reaches every kind of part. The
    // size check is fatal because the first element is read next.
    const PartList& parts = InventoryBase::GetInventoryList(UG).*shelf.parts;
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts[0]->IsEmptyPart());
    EXPECT_EQ(parts[0]->m_GameMode, UG);
  }
}

}  // namespace
}  // namespace clank::test
