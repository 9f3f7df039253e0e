/*
 * Covers the queue of earned parts, the marks on inventories and the random names. The state is
 * static, so each test sets the profile fields it depends on and then reads the results from
 * GameInstance. Parts are unlocked between two evaluations to show which rewards drop out of the
 * queue.
 */
#include "core/app/GameInstance.h"

#include <gmock/gmock.h>

#include "core/profile/CPlayerData.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank::test {
namespace {

/// The queue as "Head14 Core14 ...". Empties it.
std::string TakeEarnedParts() {
  GameInstance::EvaluatePartsToBeUnlocked();
  std::string parts;
  // The exchange leaves the queue empty and hands its old content to the loop, so the next call
  // reports only new entries.
  for (const PartPtr& part : std::exchange(GameInstance::m_PartsToBeUnlocked, {})) {
    parts += fmt::format("{}{} ", EnumName(part->m_PartType), part->ModelIndex());
  }
  return parts;
}

TEST(GameInstance, QueuesEarnedPartsThatAreStillLocked) {
  CPlayerData::m_HasFinishedTutorial = true;
  CPlayerData::m_ReincarnationCount = 3;
  CPlayerData::m_HighestUGLeagueRankReached = 7;
  CPlayerData::m_CollectedSpectrePartsAmount = 3;
  CPlayerData::m_Warhulk2Purchased = true;
  TitleMatches::m_UGTitleMatchLocalDefAmountList = {1, 0, 2};
  // All other conditions are met by now, but nothing is earned until the mode itself is unlocked.
  EXPECT_EQ(TakeEarnedParts(), "");

  CPlayerData::m_HasUnlockedUGMode = true;
  EXPECT_EQ(TakeEarnedParts(),
            "Head14 Core14 Arm14 Leg14 Leg11 Arm11 Head11 Weapon36 Weapon37 Weapon47 Weapon54 Weapon55 "
            "Head18 Core18 Arm18 Leg18 Weapon69 Weapon70 Weapon71 ");
  EXPECT_TRUE(GameInstance::m_IsDataDirtyList[14]);

  for (const int head : {14, 18, 18}) CPlayerData::AddPartsUnlocked(EPartSlot::Head, head);
  CPlayerData::AddPartsUnlocked(EPartSlot::Arm, 11);
  CPlayerData::AddPartsUnlocked(EPartSlot::Weapon, 37);
  CPlayerData::AddPartsUnlocked(EPartSlot::LWeapon, 36);
  // Owning head 14 or 18 drops that whole set, weapons 69 to 71 included. The parts numbered 11
  // are checked one by one, so only the arm goes. Weapon 36 stays because it was unlocked as an
  // LWeapon, not as a Weapon.
  EXPECT_EQ(TakeEarnedParts(), "Leg11 Head11 Weapon36 Weapon47 Weapon54 Weapon55 ");
  // Head 18 was added twice but is listed once.
  EXPECT_EQ(CPlayerData::m_UnlockedPartListHead.size(), 2u);
  EXPECT_TRUE(GameInstance::m_IsDataDirtyList[3]);
  EXPECT_FALSE(GameInstance::m_IsDataDirtyList[2]);
}

TEST(GameInstance, MarksOnlyTheInventoryThatChanged) {
  const GameInstance::InventoryMarks arms{false, false, true};
  GameInstance::EvaluateInventoryEmptyMark(0, 2, EGameMode::UG);
  // Neither the other mode nor an index outside the list may leave a mark.
  GameInstance::EvaluateInventoryEmptyMark(0, 1, EGameMode::MASTERY);
  for (const int index : {-1, 7}) GameInstance::EvaluateInventoryEmptyMark(0, index, EGameMode::BASE);
  EXPECT_EQ(GameInstance::m_IsUGInventoryEmptyList, arms);
  EXPECT_EQ(GameInstance::m_IsUGInventoryDirtyList, arms);
  EXPECT_THAT(GameInstance::m_IsBaseInventoryDirtyList, testing::Each(false));
}

TEST(GameInstance, RandomNamesAreTwoWordsAndSometimesANumber) {
  int numbered = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = GameInstance::GetRandomName();
    ASSERT_THAT(name, testing::MatchesRegex("([A-Z][a-z]+){2}([1-9][0-9]?)?"));
    if (std::isdigit(name.back())) ++numbered;
  }
  // 31 % of 2,000 is 620. The margin of 60 is nearly three standard deviations.
  EXPECT_NEAR(numbered, 2000 * 0.31, 60);
}

}  // namespace
}  // namespace clank::test
