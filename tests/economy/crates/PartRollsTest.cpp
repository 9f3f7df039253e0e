/*
 * Checks how crates roll a part's stars, which models their pools hold, and how a rolled part
 * reaches the inventory. Draws come from a script installed before the roll, so exact results can
 * be expected. Rank, skills and progress are static fields set ahead of the calls that read them,
 * and later steps in a test build on earlier ones.
 */
#include <gmock/gmock.h>

#include "core/app/GameInstance.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/CrateGradeStar.h"
#include "core/profile/CPlayerData.h"
#include "economy/crates/CrateBox.h"
#include "modes/championship/Championship.h"
#include "support/ScriptedRandom.h"

namespace clank::test {
namespace {

using enum EGameMode;
using testing::ElementsAre;

/// A 30 % chance.
void TrainExtraStar() {
  // Sized first, because writing by index does not grow the list.
  CPlayerData::m_SkillPoint.resize(CPlayerData::kSkillCount);
  CPlayerData::m_SkillPoint[11] = 10;
}

TEST(TierRoll, StaysWithinRankAndGrade) {
  TrainExtraStar();
  // The draws are used in order. In the first two rows a second draw of 29 wins the extra star and
  // 30 does not, which is the 30 % edge. A first draw of -2 still gives 1, and a draw of 20 at
  // rank 8 ends at 9, one above the rank.
  const struct {
    EGameMode mode;
    int rank, tier;
    std::deque<int> draws;
    int value;
    bool isExtra;
  } cases[] = {
      {BASE, 1, 1, {-2, 30}, 1, false},     {BASE, 1, 1, {-2, 29}, 2, true},     {BASE, 12, 12, {10, 0}, 10, false},
      {MASTERY, 12, 12, {11, 0}, 12, true}, {BASE, 8, 20, {20, 0}, 9, true},     {BASE, 23, 23, {23, 0}, 23, true},
      {UG, 1, 0, {5, 0, 1, 0}, 5, false},   {UG, 1, 0, {6, 0, 0, 99}, 4, false}, {UG, 1, 0, {39, 2, 1, 99}, 2, false},
      {UG, 1, 0, {70, 2, 0, 0}, 2, true},
  };
  for (const auto& c : cases) {
    CPlayerData::m_PlayerRank = c.rank;
    ScriptedRandom::Install(c.draws);
    CrateGradeStar roll;
    roll.RandomizeGradeStar(c.mode, c.tier, true, 3, 2);
    EXPECT_EQ(std::pair(roll.m_GradeStar, roll.m_IsExtraStarSkill), std::pair(c.value, c.isExtra)) << &c - cases;
    // Grade and stars must add up to the flat value, five to a grade: 12 is 5 * 2 + 2.
    EXPECT_EQ(5 * roll.m_Grade + roll.m_Stars, c.value);
  }
}

TEST(TierRoll, UndergroundChancesTakeTheBestHit) {
  TrainExtraStar();
  CrateGradeStar roll;
  ScriptedRandom::Install({1000, 999, 0, 0});
  EXPECT_FALSE(roll.UGRandomizeGradeStar(5, 10, 10, 10, 10, 10, false));
  EXPECT_EQ(roll.m_Stars, 4);
  EXPECT_TRUE(roll.UGRandomizeGradeStar(3, 10, 10, 10, 10, 10, false));
  // With all five chances at zero the roll still leaves 2 stars; a first chance of 1 alone makes
  // it 1.
  roll.UGRandomizeGradeStar(5, 0, 0, 0, 0, 0, false);
  EXPECT_EQ(roll.m_Stars, 2);
  roll.UGRandomizeGradeStar(5, 1, 0, 0, 0, 0, false);
  EXPECT_EQ(roll.m_Stars, 1);

  // The reference gives access to the ranges that were asked for, so the last one can be checked
  // too.
  const ScriptedRandom& random = ScriptedRandom::Install({0, 0, 0, 0, 99, 29});
  EXPECT_FALSE(roll.UGRandomizeGradeStar(4, 10, 10, 10, 10, 10, true));
  EXPECT_EQ(roll.m_Stars, 5);
  EXPECT_EQ(random.ranges.back(), std::pair(0, 199));
}

TEST(UnlockPools, OpenWithProgressAndAreNeverEmpty) {
  Championship::m_ChampionshipTier = 0;
  EXPECT_EQ(UnlockPools::EvaluateUnlockedWeapon(BASE).size(), 7u);
  EXPECT_EQ(UnlockPools::EvaluateUnlockedChip(BASE).size(), 5u);

  CPlayerData::m_CurrentStoryIndex = 3;
  // Heavy is already open, Wolf comes twice and None is no model, so the list adds a single Wolf,
  // and only underground.
  CPlayerData::m_UnlockedPartListLeg = {ELeg::Wolf, ELeg::Heavy, ELeg::None, ELeg::Wolf};
  EXPECT_THAT(UnlockPools::EvaluateUnlockedLeg(BASE), ElementsAre(ELeg::Light, ELeg::Medium, ELeg::Heavy, ELeg::Ronin));
  EXPECT_THAT(UnlockPools::EvaluateUnlockedLeg(UG),
              ElementsAre(ELeg::Light, ELeg::Medium, ELeg::Heavy, ELeg::Ronin, ELeg::Wolf));

  // The championship tier is still 0, so these larger pools do not depend on promotion.
  CPlayerData::m_ReincarnationCount = 1;
  EXPECT_EQ(UnlockPools::EvaluateUnlockedWeapon(MASTERY).size(), 32u);
  EXPECT_EQ(UnlockPools::EvaluateUnlockedChip(MASTERY).size(), 18u);
  EXPECT_EQ(UnlockPools::EvaluateUnlockedHead(MASTERY).size(), 8u);
}

TEST(PartMakers, RollTheKindAndFileThePart) {
  GameInstance::Instance();
  const PartQuality quality{.stars = 3, .grade = 2, .rarity = EPartRarity::Rare, .isExtraStarSkill = true};
  // 74 and 75 lie on either side of the border between chip and weapon, 719 and 720 between arm
  // and head.
  for (const auto& [draw, kind] : {std::pair{74, EPartSlot::Chip},
                                   {75, EPartSlot::Weapon},
                                   {440, EPartSlot::Core},
                                   {719, EPartSlot::Arm},
                                   {720, EPartSlot::Head},
                                   {999, EPartSlot::Leg}}) {
    ScriptedRandom::Install({draw});
    EXPECT_EQ(CrateBox::GetRandomGeneratedPart(UG, quality)->m_PartType, kind);
  }

  const Ref<CrateBox> box = Scene::Persistent().CreateChild("Rack").AddComponent<CrateBox>();
  // 75 picks a weapon, as above, and 6 picks its model.
  ScriptedRandom::Install({75, 6});
  box->GenerateRandomPart(UG, quality);
  ASSERT_EQ(box->m_PartGainList.size(), 1u);
  EXPECT_EQ(InventoryBase::GetInventoryList(UG).m_WeaponPartList, box->m_PartGainList);
  const BasePartDataStruct& part = *box->m_PartGainList[0];
  EXPECT_EQ(part.m_WeaponIndex, EWeapon::SpikeBall);
  EXPECT_EQ(part.m_GameMode, UG);
  // Made from grade and stars, 5 * 2 + 3, not from EPartRarity.
  EXPECT_EQ(part.GetRarity(), 13);
  EXPECT_EQ(part.m_StatPointAmount, 9 + 10);
  EXPECT_EQ(part.m_TuneLevel, 7);
  EXPECT_TRUE(part.m_IsExtraStarSkill);
}

}  // namespace
}  // namespace clank::test
