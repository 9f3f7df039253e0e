/*
 * Plays the garage by taps and drags at the places where its cards, slots and drop areas stand,
 * then compares the labels on screen with the stored parts, the equipped robot and the purse. The
 * Garage fixture opens a profile on a tab and supplies the gestures. RandomHands builds on it to
 * make seeded random moves, with a Holdings snapshot on either side of each one for
 * ExpectFairTrade to compare. Player data is static, so checks read it directly, while the
 * fixture's helpers need `garage` to be set first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "battle/match/CGameMode.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/app/GameInstance.h"
#include "core/parts/PartFixture.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/TouchArea.h"
#include "garage/cards/TuningInfo.h"
#include "garage/info/PartInfoScreen.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/slots/EquipSlots.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// A drop here fits nothing: a carried card returns to its row, and a part pulled from its slot
// comes off the robot.
constexpr Vec2 kNowhere{1000, 1000};

// Gives a reference to the live list of the BASE mode, so its contents change with the next drag.
// A test that wants the earlier state must copy it, as the underground test does.
PartList& Spares(EPartSlot kind) {
  return *InventoryBase::GetInventoryList(EGameMode::BASE).ListFor(kind);
}

Vec2 PlaceOf(const GameObject& object) {
  return Vec2(object.Position());
}

// `garage` is empty until Open sets it, or until a test looks up another garage itself. Card, At,
// Showing and Text all go through it.
class Garage : public testing::Test {
 protected:
  void Open(std::string_view profile, std::string_view tab) {
    OpenMenu(profile);
    garage = Scene::Level().Find<InventoryMainUI>("Garage");
    Tap("MainMenu/garage");
    Tap(tab);
  }
  // Returns the same part that the inventory now holds, so a test can change it afterwards or
  // compare it by identity. The frame lets the row take in the new card before Card asks for it.
  PartPtr Give(PartPtr part) {
    part->m_StarsAmount = 1;
    InventoryBase::AddPart(EGameMode::BASE, part);
    RunFrames(1);
    return part;
  }
  // Indexes the row of the tab that is open now. The position is read at the call, so it must be
  // asked for again once the row has scrolled or been rebuilt.
  Vec2 Card(int index) const { return PlaceOf(garage->Cards(garage->CurrentKind()).at(index)->Node()); }
  Vec2 At(std::string_view item) const { return PlaceOf(*garage->Find(item)); }
  bool Showing(std::string_view item) const { return garage->Find(item)->IsActiveInHierarchy(); }
  std::string Text(std::string_view item) const { return garage->Find<Label>(item)->Text(); }

  /// Lifts what is at `from` straight up, and holds it over `to`.
  static void Carry(Vec2 from, Vec2 to) {
    // The first move goes upwards because a sideways one along the row scrolls it instead of
    // lifting a card. The pointer stays down at the end, so the caller has to release it.
    PressAt(from);
    MoveTo(from + Vec2(0, 110));
    MoveTo(to);
  }
  static void Drag(Vec2 from, Vec2 to) {
    Carry(from, to);
    ReleaseAt(to);
    RunFrames(4);
  }

  Ref<InventoryMainUI> garage;
};

TEST_F(Garage, ThePreviewShowsWhatTheDropMakesTrue) {
  Open("veteran", "Garage/tabLeg");
  const PartPtr oldLegs = CPlayerData::Leg;
  const PartPtr heavyLegs = Spares(EPartSlot::Leg)[0];
  const std::string hpBefore = Text("totalHP");

  // Nothing is released yet, so the labels read below are the preview. They must change over the
  // slot, go back when the part leaves it, and match the real totals after the drop.
  Carry(Card(0), At("slotLeg"));
  const std::string hp = Text("totalHP");
  const std::string speed = Text("totalSpeed");
  EXPECT_NE(hp, hpBefore);
  EXPECT_EQ(garage->Find<Label>("totalWeight")->Tint(), Theme::ColorOf("danger"));
  MoveTo(kNowhere);
  EXPECT_EQ(Text("totalHP"), hpBefore);

  MoveTo(At("slotLeg"));
  ReleaseAt(At("slotLeg"));
  RunFrames(4);
  EXPECT_EQ(CPlayerData::Leg, heavyLegs);
  // The parts trade places: the legs taken off go to the end of the spares.
  EXPECT_EQ(Spares(EPartSlot::Leg).back(), oldLegs);
  EXPECT_EQ(FormatThousands(CPlayerData::m_HP), hp);
  EXPECT_EQ(Text("totalHP"), hp);
  EXPECT_EQ(Text("totalSpeed"), speed);
}

TEST_F(Garage, APartPulledOutAndLetGoInItsSlotGoesBackOn) {
  Open("starter", "Garage/tabLeg");
  const PartPtr legs = CPlayerData::Leg;
  Drag(At("slotLeg"), At("slotLeg"));
  EXPECT_EQ(CPlayerData::Leg, legs);
  EXPECT_FALSE(Showing("noEnergyScreen"));
}

TEST_F(Garage, ARefusedPartIsForgotten) {
  Open("starter", "Garage/tabWeapon");
  garage->m_CanEquipAnyWeaponAtAnySlot = false;
  const PartPtr axe = Give(Part(EWeapon::Axe));
  Drag(Card(0), At("slotLShoulderWeapon"));
  Tap("Garage/wrongPartScreen/confirm");

  // Had the refused axe still been remembered, this release over the right weapon slot would fit
  // it there. The axe must stay the one spare and the slot must stay empty.
  Drag(At("slotRShoulderWeapon"), At("slotRWeapon"));  // From an empty slot, so nothing is dragged.
  EXPECT_EQ(Spares(EPartSlot::Weapon), PartList{axe});
  EXPECT_FALSE(IsRealPart(CPlayerData::m_RWeapon));
}

TEST_F(Garage, AChipThatGetsPastTheCoverStillNeedsAHead) {
  Open("starter", "Garage/tabHead");
  Drag(At("slotHead"), kNowhere);
  Tap("Garage/tabChip");
  const PartPtr chip = Give(Part(EChip::Hook));

  // Calls the handlers in the order of a real drag, which is pick up, hover, release, so that
  // nothing lying over the chips can stop the gesture before the missing head is noticed.
  garage->OnDragWeaponUI(chip);
  garage->HoverToEquipSlotArea(EPartSlot::Chip);
  garage->OnReleasePartUI();
  RunFrames(4);
  EXPECT_TRUE(Showing("noHeadScreen"));
  EXPECT_NE(CPlayerData::m_Chip, chip);
  EXPECT_EQ(Spares(EPartSlot::Chip).back(), chip);
}

TEST_F(Garage, ThePanelNeverOffersAPartOfAnotherKindToFuseInto) {
  Open("veteran", "Garage/tabLeg");
  // This leaves a leg as the last part that was handled. After the change of tab the panel must
  // name the equipped head and not that leg.
  Drag(Card(0), At("slotLeg"));
  Tap("Garage/tabHead");
  RunFrames(60);
  EXPECT_EQ(Text("sidePanel/name"), CPlayerData::Head->GetName());
}

TEST_F(Garage, ChangingAnEquippedPartMarksTheRobotForTheCloud) {
  Open("veteran", "Garage/tabLeg");
  GameInstance::m_IsRobotDirtyList = {};
  Drag(Card(0), At("sidePanel"));
  // Reads the flag and clears it in one step, so the check after the salvage can't pass on what
  // the fuse left behind.
  EXPECT_TRUE(std::exchange(GameInstance::m_IsRobotDirtyList[0], false));
  Drag(At("slotLeg"), At("salvage"));
  EXPECT_FALSE(IsRealPart(CPlayerData::Leg));
  EXPECT_TRUE(GameInstance::m_IsRobotDirtyList[0]);
}

TEST_F(Garage, AFuseThatCoinsDoNotCoverIsPaidInGems) {
  Open("starter", "Garage/tabLeg");
  Give(Part(ELeg::Heavy));
  Give(Part(ELeg::Heavy));
  // The purse holds exactly one fee. The first fuse takes it to 0, and the second finds nothing to
  // pay with, so its card stays in the row until payGems is tapped and one gem is taken.
  Deliver(CEventPlayer_SetCoin{CPlayerData::Leg->GetCoinAmountRequiredToFuse(0)});
  const int gems = CPlayerData::m_GemAmount;
  Drag(Card(0), At("sidePanel"));
  EXPECT_EQ(CPlayerData::m_CoinAmount, 0);

  Drag(Card(0), At("sidePanel"));
  EXPECT_EQ(Spares(EPartSlot::Leg).size(), 1u);
  Tap("Garage/payGems");
  EXPECT_TRUE(Spares(EPartSlot::Leg).empty());
  EXPECT_EQ(CPlayerData::m_GemAmount, gems - 1);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 0);
}

TEST_F(Garage, AnEmptiedQuickFuseStartsAfreshAndKeepsTheQuickSellOut) {
  Open("starter", "Garage/tabLeg");
  Give(Part(ELeg::Heavy));
  Tap("Garage/quickFuse");
  const std::string price = "-" + FormatThousands(CPlayerData::Leg->GetCoinAmountRequiredToFuse(0));
  // Clicking the same card again takes it back out, so three clicks choose, clear and choose. The
  // total must return to one fee each time and not add up to two.
  for (const std::string& total : {price, std::string("0"), price}) {
    ClickAt(Card(0));
    EXPECT_EQ(Text("quickFuseScreen/total"), total);
  }
  garage->SetQuickSellEnable();
  EXPECT_FALSE(Showing("quickSellScreen"));
}

TEST_F(Garage, TheLastPartOfAKindAndLockedPartsCannotBeSalvaged) {
  Open("starter", "Garage/tabLeg");
  // The starter's one pair of legs is not sold but ends up among the spares, which is why the size
  // is 1 here and the locked part given next is Card(1).
  Drag(At("slotLeg"), At("salvage"));
  ASSERT_EQ(Spares(EPartSlot::Leg).size(), 1u);
  Give(Part(ELeg::Heavy))->m_IsLocked = true;
  Drag(Card(1), At("salvage"));
  Drag(Card(1), At("sidePanel"));
  EXPECT_EQ(Spares(EPartSlot::Leg).size(), 2u);
  // The locked part is turned away before any question of price, so the offer to pay in gems must
  // not appear either.
  EXPECT_FALSE(Showing("fuseWithGemScreen"));
}

TEST_F(Garage, EachSortPutsTheMostFirstThenTheLeastAndMarksWhichWayTheRowIs) {
  Open("starter", "Garage/tabCore");
  // Given in mixed order, so that the row depends on the sort and not on the order of arrival.
  for (const ECore core : {ECore::Light, ECore::Heavy, ECore::Medium}) Give(Part(core));
  const auto energies = [] {
    std::vector<int> values;
    for (const PartPtr& part : Spares(EPartSlot::Core)) values.push_back(part->GetEnergyTotal(false));
    return values;
  };
  Tap("Garage/sort");
  Tap("Garage/byEnergy");
  // Equal neighbours count as sorted in both directions, so parts with the same energy don't fail
  // either check.
  EXPECT_TRUE(std::ranges::is_sorted(energies(), std::greater<>()));
  EXPECT_TRUE(Showing("byEnergy/normalOrder"));
  EXPECT_FALSE(Showing("byEnergy/inverseOrder"));

  Tap("Garage/byEnergy");
  EXPECT_TRUE(std::ranges::is_sorted(energies()));
  EXPECT_FALSE(Showing("byEnergy/normalOrder"));
  EXPECT_TRUE(Showing("byEnergy/inverseOrder"));

  // Only the button that sorted last says how.
  Tap("Garage/byHP");
  EXPECT_FALSE(Showing("byEnergy/inverseOrder"));
  EXPECT_TRUE(Showing("byHP/normalOrder"));
  // The marks belong to the row that was sorted: the heads have not been sorted yet, so the mark
  // left by the cores must not show here.
  Tap("Garage/tabHead");
  Tap("Garage/sort");
  EXPECT_FALSE(Showing("byHP/normalOrder"));
}

TEST_F(Garage, ALongRowScrollsToItsEndByWheelAndBackByFinger) {
  Open("starter", "Garage/tabLeg");
  for (int i = 0; i < 40; ++i) Give(Part(ELeg::Heavy));
  const float rest = Card(0).x;
  // The starter has no spare legs, so the forty given ones are cards 0 to 39. The 180 frames let
  // the scroll come to rest before positions are compared.
  Send({.type = InputEvent::EType::Wheel, .wheel = -100});
  RunFrames(180);
  EXPECT_NEAR(Card(39).x, 1750, 1);
  // The last card must really take the touch at its own place, while the first, now far out of
  // view, keeps its node but has no children under it.
  EXPECT_TRUE(UiInspector::HitTest(Card(39))->Node().IsWithin(garage->Cards(EPartSlot::Leg)[39]->Node()));
  EXPECT_EQ(garage->Cards(EPartSlot::Leg)[0]->Node().ChildCount(), 0);

  for (int swipe = 0; swipe < 3; ++swipe) {
    PressAt({350, 130});
    MoveTo({1800, 130});
    // A sideways swipe that starts on a card must scroll the row and never pick the card up.
    EXPECT_FALSE(garage->m_IsDraggingPartUI);
    ReleaseAt({1800, 130});
  }
  RunFrames(180);
  EXPECT_NEAR(Card(0).x, rest, 1);
}

TEST_F(Garage, ALateCloudSaveRebuildsTheRowsAndEndsAQuickSell) {
  Open("veteran", "Garage/tabLeg");
  Tap("Garage/quickSell");
  Tap("Garage/quickSellScreen/selectAll");
  // Every leg in the row is marked for sale when this list replaces them. It holds a single part,
  // so Card(0) gives the Orca legs only if the row was rebuilt, and the sale must close because
  // its choices are gone.
  const auto restored = std::make_shared<InventoryPartData>();
  restored->m_LegPartList = {Part(ELeg::Orca)};
  InventoryBase::LoadPartData(EGameMode::BASE, restored);
  RunFrames(1);
  EXPECT_FALSE(Showing("quickSellScreen"));
  Drag(Card(0), At("slotLeg"));
  EXPECT_EQ(CPlayerData::Leg->m_LegIndex, ELeg::Orca);
}

TEST_F(Garage, TheUndergroundHasItsOwnPartsAndRobot) {
  OpenMenu("veteran");
  // Copies, taken before the switch of mode, so that the last two checks notice anything the
  // underground garage does to the base parts.
  const PartList baseSpares = Spares(EPartSlot::Core);
  const PartPtr baseCore = CPlayerData::m_Machine1.m_Core;
  Scene::Level().Find<CGameMode>("GameMode")->SetUGGameMode();
  RunFrames(5 * Time::kFramesPerSecond);
  garage = Scene::Level().Find<InventoryMainUI>("UGGarage");
  EXPECT_TRUE(garage->m_RobotRigSetup->Node().TryFind("IcePike"));
  Tap("UGMainMenu/garage");
  Tap("UGGarage/tabCore");
  GameInstance::m_IsRobotDirtyList = {};

  Drag(At("slotCore"), kNowhere);
  // Pulling the core out asks first. Once confirmed, the weapons row holds three cards, and the
  // core is back in its own row to be fitted again.
  Tap("UGGarage/dismantleCoreScreen/confirm");
  EXPECT_EQ(garage->Cards(EPartSlot::Weapon).size(), 3u);
  Drag(Card(0), At("slotCore"));
  EXPECT_EQ(CPlayerData::m_UGMachine1.m_Core->m_CoreIndex, ECore::Heavy);
  // Index 3 stands for the first underground machine, where the base robot's changes raise index
  // 0.
  EXPECT_TRUE(GameInstance::m_IsRobotDirtyList[3]);
  EXPECT_EQ(Spares(EPartSlot::Core), baseSpares);
  EXPECT_EQ(CPlayerData::m_Machine1.m_Core, baseCore);
}

TEST_F(Garage, ThePartSheetNamesTheKindOfDamageOrOfPartInTheChosenLanguage) {
  Open("veteran", "Garage/tabWeapon");
  std::vector<PartPtr> parts{Part(EHead::Medium), Part(ECore::Medium), Part(EArm::Medium), Part(ELeg::Medium),
                             Part(EChip::Hook)};
  std::set<EDamageType> damages;
  for (const EWeapon model : EnumValues<EWeapon>()) {
    const PartPtr weapon = Part(model);
    // insert reports true only for the first weapon with a given damage type, so the list gains
    // one weapon per type after the five other parts. The size check then proves that no type was
    // left out.
    if (damages.insert(weapon->GetDamageType()).second) parts.push_back(weapon);
  }
  EXPECT_EQ(damages.size(), kEnumCount<EDamageType>) << "each kind, and a shield that deals none";

  const auto typeOf = [this](const PartPtr& part) {
    garage->m_PartInfoScreen->OpenScreen(part);
    RunFrames(1);
    return TextOf("PartInfoScreen/type");
  };
  std::vector<std::string> english;
  for (const PartPtr& part : parts) english.push_back(typeOf(part));
  Localization::SetCurrentLanguageCode("ru");
  // Parts are compared one by one, so a single kind whose name stays the same in both languages
  // fails.
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_NE(typeOf(parts[i]), english[i]);
}

TEST(SalvagePrice, IsHalfAFuseAndMoreForTuning) {
  const PartPtr part = Part(ELeg::Medium);
  part->m_StarsAmount = 1;
  const int cost = part->GetCoinAmountRequiredToFuse(0);
  // The same part is changed step by step. With a fuse fee of 1000 the price would be 500 untuned,
  // 700 at tune level 4, and the full 1000 once it is also Rare with energy tuning.
  EXPECT_EQ(InventoryMainUI::CalculateSalvageCoinAmount(*part), cost / 2);
  part->m_TuneLevel = 4;
  EXPECT_EQ(InventoryMainUI::CalculateSalvageCoinAmount(*part), cost * 7 / 10);
  part->m_TuneType = ETuneType::Energy;
  part->m_PartRarity = EPartRarity::Rare;
  EXPECT_EQ(InventoryMainUI::CalculateSalvageCoinAmount(*part), cost);
}

TEST(TuningInfo, ShowsAShieldsPowerAndItsTuning) {
  StartHost();
  GameObject& sheet = Layout::Load(Scene::Level(), "garage/cards/PartSheet");
  auto& info = sheet.AddComponent<TuningInfo>(sheet);
  const PartPtr shield = Part(EWeapon::ENShield);
  shield->m_StarsAmount = 1;
  shield->m_TuneType = ETuneType::HP;
  shield->m_TuneLevel = 8;
  info.EvaluateStats(shield);
  EXPECT_TRUE(Shows("shield"));
  EXPECT_FALSE(Shows("damage") || Shows("hp"));
  // Level 8 reads as 40%, which is five percent a level.
  EXPECT_EQ(TextOf("tuneText"), "HP + 40%");
}

/// Every part that the player has, as it is now.
struct Holdings {
  // Walks the BASE spares and the slots of the machines, skipping slots without a real part.
  // emplace refuses a key that is already there, so a part that is both fitted and in a row, or
  // listed twice, fails here.
  Holdings() {
    const auto count = [this](const PartPtr& part) {
      if (!IsRealPart(part)) return;
      EXPECT_TRUE(parts.emplace(part, *part).second) << "A part is in two places";
    };
    for (const InventoryShelf& shelf : kInventoryShelves) std::ranges::for_each(Spares(shelf.kind), count);
    for (const MachineStruct* machine : CPlayerData::kMachines) {
      for (const auto slot : kMachineSlots) count(machine->*slot);
    }
  }

  // The key tells which part it is, and the value is a copy of its fields at that moment. Without
  // the copy, a later change of m_Exp could not be seen.
  std::map<PartPtr, BasePartDataStruct> parts;
  int coins = CPlayerData::m_CoinAmount;
  int gems = CPlayerData::m_GemAmount;
};

/// Parts leave only by being sold at their price, or fused for a fee into one of their kind. Returns how many did.
int ExpectFairTrade(const Holdings& before, const Holdings& after) {
  const BasePartDataStruct* fused = nullptr;
  // A part that is new since the snapshot means one was made from nothing. A change in m_Exp is
  // the sign of a fuse, and the part that shows it is the one that was fused into.
  for (const auto& [part, now] : after.parts) {
    EXPECT_TRUE(before.parts.contains(part));
    if (before.parts.at(part).m_Exp != now.m_Exp) fused = &now;
  }
  int gone = 0;
  int worth = 0;
  for (const auto& [part, then] : before.parts) {
    if (after.parts.contains(part)) continue;
    ++gone;
    // Priced from the earlier copy, as the part itself is gone from the later snapshot.
    worth += InventoryMainUI::CalculateSalvageCoinAmount(then);
    EXPECT_FALSE(then.m_IsLocked);
    EXPECT_TRUE(!fused || fused->m_PartType == then.m_PartType);
  }
  if (fused) {
    EXPECT_GT(gone, 0);
    // The two comparisons must differ, so exactly one currency went down: a fee paid in coins
    // leaves the gems alone, and one paid in gems leaves the coins alone.
    EXPECT_TRUE(after.coins <= before.coins && (after.coins < before.coins) != (after.gems < before.gems));
  } else {
    // This also covers moves that trade nothing: worth is then 0, and the purse must be unchanged.
    EXPECT_EQ(after.coins, before.coins + worth);
    EXPECT_EQ(after.gems, before.gems);
  }
  return gone;
}

// The parameter seeds the generator behind the choice of moves, so a failing seed can be run again
// by itself.
class RandomHands : public Garage, public testing::WithParamInterface<int> {
 protected:
  // Gives 0 to count - 1. The count must not be 0.
  std::size_t Below(std::size_t count) { return random() % count; }

  /// Somewhere on a control or card of the garage, or now and then anywhere. Never on a way out of the garage.
  Vec2 AnyPlace() {
    std::vector<Vec2> places{Vec2(Below(1920), 280 + Below(600)), At("salvage")};
    for (const Ref<TouchArea>& area : garage->Node().GetComponentsInChildren<TouchArea>()) {
      if (area->IsRunning() && IsOwn(PlaceOf(area->Node()))) places.push_back(PlaceOf(area->Node()));
    }
    const Vec2 place = places[Below(places.size())];
    // The first two places were added without a check, so the chosen one is tested here, and
    // kNowhere stands in when it belongs to something else.
    return IsOwn(place) ? place : kNowhere;
  }
  // Asks what would really take the touch, so a control covered by another screen doesn't count,
  // nor does a place where nothing is hit.
  bool IsOwn(Vec2 place) const {
    const Ref<TouchArea> hit = UiInspector::HitTest(place);
    return hit && hit->Node().IsWithin(garage->Node()) && hit->Node().Name() != "back" &&
           hit->Node().Name() != "partInfo";
  }

  std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomHands, NeverMakeOrLoseAnythingNorGetStuck) {
  Open("veteran", "Garage/tabWeapon");
  for (const InventoryShelf& shelf : kInventoryShelves) {
    // Of the equipped parts' grade, so that every fuse gives some EXP.
    for (int model = 1; model <= 12; ++model) Give(MakePart(shelf.kind, model))->m_PartGrade = 2;
  }
  int traded = 0;
  // Stops at the first failed move, as later ones would only repeat the damage. The trace gives
  // the number of that move.
  for (int move = 0; move < 600 && !HasFailure(); ++move) {
    SCOPED_TRACE(move);
    const Holdings before;
    // One move in three starts at a card's place in the row, at x 175, 455 and so on up to 1575.
    // The rest start wherever AnyPlace says.
    const Vec2 from = Below(3) == 0 ? Vec2(175 + 280 * Below(6), 134) : AnyPlace();
    if (Below(2) == 0) {
      ClickAt(from);
    } else {
      // The part is lifted before the target is chosen, so AnyPlace picks from the areas that are
      // running while something is held.
      Carry(from, kNowhere);
      const Vec2 to = AnyPlace();
      MoveTo(to);
      ReleaseAt(to);
    }
    RunFrames(3);
    traded += ExpectFairTrade(before, Holdings());
    EXPECT_FALSE(garage->m_IsDraggingPartUI || Showing("draggedCard"));
    EXPECT_GE(CPlayerData::m_Energy, 0);
  }
  // Guards against a run that passes because nothing happened: over all the moves, more than five
  // parts must have been sold or fused.
  EXPECT_GT(traded, 5);

  // Closes whatever the last move left open, skipping what isn't showing. Arriving at the main
  // menu proves that no screen traps the player.
  for (const char* wayOut : {"fuseWithGemScreen/close", "quickSellScreen/cancel", "quickFuseScreen/cancel",
                             "dismantleCoreScreen/cancel", "noCoreScreen/confirm", "noArmScreen/confirm",
                             "noHeadScreen/confirm", "noEnergyScreen/confirm", "back", "back"}) {
    if (Showing(wayOut)) Tap(std::string("Garage/") + wayOut);
  }
  EXPECT_TRUE(Shows("MainMenu/screenGroup"));
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomHands, testing::Values(1, 2, 3));

}  // namespace
}  // namespace clank::test
