/*
 * Pins down the arithmetic of single parts and whole robots with fixed numbers: multipliers, HP,
 * attack, energy, experience, fusing, random stats, tuning and sorting. A test takes a part from
 * the fixture, sets it up through Graded and asks for a total. Skill bonuses come from the static
 * list in CPlayerData, so Train changes the totals of parts that already exist. Random results are
 * judged by the ranges asked of a scripted generator or by many draws from a seeded one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/parts/PartFixture.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Enum.h"
#include "support/ScriptedRandom.h"

namespace clank::test {
namespace {

using enum EGameMode;
using testing::ElementsAre;
using Range = ScriptedRandom::Range;
using PartTest = PartFixture;

// Changes the given part itself and returns the same pointer. A later call on one part therefore
// overwrites the earlier settings, with stars and level back at 1 and 0 unless they are passed.
PartPtr Graded(PartPtr part, EGameMode mode, int grade, int stars = 1, int level = 0) {
  part->m_GameMode = mode;
  part->m_PartGrade = grade;
  part->m_StarsAmount = stars;
  part->m_Level = level;
  return part;
}

void Train(int skill, int level) {
  CPlayerData::m_SkillPoint.resize(CPlayerData::kSkillCount);
  CPlayerData::m_SkillPoint[skill] = level;
}

TEST_F(PartTest, GradeAndModeScaleTheTable) {
  // BASE grades 6 and -1 lie outside the table and fall back to 1. In MASTERY reincarnations raise
  // the multiplier: one lifts the weapon from 53 to 55 and the body from 150 to 165, and 30 end at
  // the values of UG.
  const struct {
    EGameMode mode;
    int grade, reincarnations, weapon, body;
  } cases[] = {{BASE, 0, 0, 1, 1},        {BASE, 1, 0, 5, 5},       {BASE, 2, 0, 10, 20},     {BASE, 3, 0, 20, 60},
               {BASE, 4, 0, 50, 150},     {BASE, 5, 0, 120, 400},   {BASE, 6, 0, 1, 1},       {BASE, -1, 0, 1, 1},
               {UG, 0, 0, 100, 500},      {MASTERY, 0, 0, 53, 150}, {MASTERY, 0, 1, 55, 165}, {MASTERY, 4, 3, 61, 207},
               {MASTERY, 0, 30, 100, 500}};
  for (const auto& c : cases) {
    CPlayerData::m_ReincarnationCount = c.reincarnations;
    EXPECT_EQ(Graded(Part(EWeapon::Sword), c.mode, c.grade)->GetPartGradeMultiplier(), c.weapon);
    EXPECT_EQ(Graded(Part(EHead::Medium), c.mode, c.grade)->GetPartGradeMultiplier(), c.body);
  }
}

TEST_F(PartTest, HpFollowsItsCurveUpToTheCap) {
  const PartPtr head = Part(EHead::Medium);
  // The values fit 2 * level * level + level: level 10 gives 200 + 10 and level 26 gives 1352 +
  // 26. Level 27 would give 1485 and is held at 1400.
  for (const auto& [level, hp] : std::map<int, int>{{0, 0}, {1, 3}, {10, 210}, {26, 1378}, {27, 1400}, {60, 1400}}) {
    EXPECT_EQ(head->GetHpLevelUpAmount(level), hp) << level;
  }
  EXPECT_EQ(Part(EChip::Hook)->GetHpLevelUpAmount(1), 5);

  Graded(head, BASE, 1, 1, 10)->m_HP = 7;
  EXPECT_EQ(head->GetHPTotal(), 7 + 200 + 1050);
  // Head HP grows by 2 % a level, so 25 levels multiply the 1257 by 1.5.
  Train(2, 25);
  EXPECT_EQ(head->GetHPTotal(), 1886);  // 1885.5 goes to the even neighbour.
  EXPECT_EQ(Part(ECore::Medium)->GetHPTotal(), 100);
}

TEST_F(PartTest, AttackAddsGradeLevelSkillsAndTuning) {
  const PartPtr sword = Part(EWeapon::Sword);
  EXPECT_EQ(sword->GetAtkPowerBasedOnWeight(), 77);
  EXPECT_EQ(sword->GetAtkPowerTotalBasedOnWeight(0), 25);
  EXPECT_EQ(sword->GetAtkPowerTotalBasedOnWeight(10), 25 + 47);

  Graded(sword, BASE, 2, 1, 10);
  sword->m_MinDamage = sword->m_MaxDamage = 3;
  EXPECT_EQ(sword->GetMinDamageTotal(), 280 + 465);
  Train(0, 10);   // Melee, 10 %.
  Train(13, 10);  // Slash, 30 %.
  sword->m_TuneAtkAddMultiplier = 1;
  // The two percentages are summed before they are applied: 745 * 1.4 = 1043, where one after the
  // other would give about 1065. The tuning of 1 then adds the same amount again to the minimum,
  // 2086.
  EXPECT_EQ(sword->GetAtkPowerTotalBasedOnWeight(0), 1043);
  EXPECT_EQ(sword->GetMinDamageTotal(), 2086);
  EXPECT_EQ(sword->GetMaxDamageTotal(), 1113);

  const PartPtr missile = Part(EWeapon::HeatMissle);
  EXPECT_EQ(missile->GetAtkPowerTotalBasedOnWeight(0), 50);
  EXPECT_EQ(missile->GetMinDamageTotal(), 25);
  EXPECT_EQ(missile->GetShieldPowerTotalBasedOnWeight(), 0);
  EXPECT_EQ(Part(EWeapon::ENShield)->GetAtkPowerTotalBasedOnWeight(0), 0);
  EXPECT_EQ(Part(EWeapon::ENShield)->GetShieldPowerTotalBasedOnWeight(), 25);
}

TEST_F(PartTest, OnlyCoresAndChipsImproveTheirEnergy) {
  Train(9, 3);
  EXPECT_EQ(Graded(Part(ECore::Medium), BASE, 4, 1, 10)->GetEnergyTotal(false), 40 + 10 + 3);
  EXPECT_EQ(Part(ECore::None)->GetEnergyTotal(false), 0);
  EXPECT_EQ(Graded(Part(EArm::Medium), BASE, 0, 1, 49)->GetEnergyTotal(false), -4);
  EXPECT_EQ(Graded(Part(EWeapon::Sword), BASE, 0, 1, 49)->GetEnergyTotal(true), 5);
  EXPECT_EQ(Graded(Part(EChip::Hook), BASE, 0, 1, 20)->GetEnergyTotal(false), -1);
  // A chip's cost shrinks with its level but ends at 0, so a high level does not turn it into a
  // source of energy.
  EXPECT_EQ(Graded(Part(EChip::Hook), BASE, 0, 1, 90)->GetEnergyTotal(false), 0);
}

TEST_F(PartTest, ExpCarriesOverLevelsAndStopsAtTheLast) {
  const PartPtr part = Graded(Part(EArm::Medium), BASE, 1, 2);
  EXPECT_EQ(part->GetVisualizedEXP(600, 0, 0, BASE, 0).m_LevelAdd, 2);
  EXPECT_EQ(part->m_Exp, 0);
  part->AddEXP(600, 0, 0, BASE, 0);
  EXPECT_EQ(part->m_Level, 2);
  // The first level costs 200 and the second 350. The 50 left over are a tenth of the 500 that the
  // third costs.
  EXPECT_EQ(part->m_CurrentExp, 600 - 200 - 350);
  EXPECT_FLOAT_EQ(part->m_EXPRatio, 0.1f);

  part->m_Level = 48;
  part->AddEXP(1'000'000'000, 0, 0, BASE, 0);
  EXPECT_EQ(part->m_Level, 148);
  // This copies the values and not the pointer, so the comparison can notice a change made at the
  // last level.
  const BasePartDataStruct before = *part;
  part->AddEXP(500, 0, 0, BASE, 0);
  EXPECT_EQ(*part, before);
}

TEST_F(PartTest, FusingGivesAndCostsByGrade) {
  const PartPtr part = Graded(Part(EArm::Medium), BASE, 4);
  EXPECT_EQ(part->GetPartAddAmount(4, 0, BASE, 0), 150);
  EXPECT_EQ(part->GetPartAddAmount(2, 0, BASE, 0), 18);
  EXPECT_EQ(part->GetPartAddAmount(0, 0, BASE, 101), 50);
  EXPECT_EQ(Graded(part, BASE, 0)->GetPartAddAmount(0, 0, MASTERY, 0), 400);

  EXPECT_EQ(Graded(part, BASE, 0)->GetCoinAmountRequiredToFuse(0), 250);
  EXPECT_EQ(Graded(part, BASE, 2, 3, 4)->GetCoinAmountRequiredToFuse(1), 10'020);
  EXPECT_EQ(Graded(part, UG, 0, 2)->GetCoinAmountRequiredToFuse(0), 33'080);
  EXPECT_EQ(Graded(part, MASTERY, 4)->GetCoinAmountRequiredToFuse(0), 40'240);
}

TEST_F(PartTest, StarsBecomeStatPoints) {
  const struct {
    EGameMode mode;
    std::vector<Range> draws;
    int points;
  } cases[] = {
      {BASE, {{9, 11}, {10, 19}}, 19}, {UG, {{9, 11}, {10, 33}}, 19}, {MASTERY, {{9, 11}, {9, 14}, {24, 39}}, 33}};
  for (const auto& c : cases) {
    // The script must be in place before the stars are drawn. Part and Graded must not draw
    // numbers themselves, because the recorded ranges are compared from the first one on.
    const ScriptedRandom& random = ScriptedRandom::Install();
    const PartPtr sword = Graded(Part(EWeapon::Sword), c.mode, 2);
    sword->EvaluatePartStars(13, false);
    EXPECT_TRUE(std::equal(c.draws.begin(), c.draws.end(), random.ranges.begin()));
    EXPECT_EQ(sword->GetRarity(), 13);
    EXPECT_EQ(sword->m_MinDamage, 3 * c.points);
    EXPECT_EQ(sword->m_MaxDamage, 3 * c.points);
  }

  // Of two points the first is lost, and the second gives the most that it can.
  ScriptedRandom::Install({2, 90, 90, 90, 89, 19});
  const PartPtr core = Part(ECore::Medium);
  core->EvaluatePartStars(1, false);
  EXPECT_EQ(core->m_HP, 19);
  ScriptedRandom::Install();
  const PartPtr preset = Part(ECore::Medium);
  preset->EvaluatePartStars(5, true);
  EXPECT_EQ(preset->m_HP, 22 * 10);
}

TEST_F(PartTest, RarityDecidesTheTuning) {
  const struct {
    EPartRarity rarity;
    int rank, bagSize, lowest, highest;
  } cases[] = {{EPartRarity::Uncommon, 6, 283, 1, 4},
               {EPartRarity::Rare, 7, 315, 7, 11},
               {EPartRarity::Legendary, 7, 323, 14, 20},
               {EPartRarity::Ultimate, 7, 327, 21, 39},
               {EPartRarity::Omega, 7, 327, 41, 99}};
  for (const auto& c : cases) {
    CPlayerData::m_PlayerRank = c.rank;
    const ScriptedRandom& random = ScriptedRandom::Install();
    Part(EArm::Medium)->EvaluateTuneTypeLevel(c.rarity);
    // The last draw picks from the bag with an inclusive upper bound, so a bag of 283 is asked for
    // 0 to 282.
    EXPECT_EQ(random.ranges.back(), Range(0, c.bagSize - 1));

    // A seeded generator takes over here, since the bounds below show only when the levels vary.
    // The fixed seed makes the 2000 draws repeatable.
    Random::Seed(1);
    std::map<bool, std::set<int>> levels;
    for (int i = 0; i < 2000; ++i) {
      BasePartDataStruct part;
      part.EvaluateTuneTypeLevel(c.rarity);
      levels[part.m_TuneType == ETuneType::Energy].insert(part.m_TuneLevel);
    }
    // Energy tuning has a single level, the number of the rarity itself. The other types span a
    // range, whose bounds are the first and last items of the ordered set.
    EXPECT_THAT(levels[true], ElementsAre(static_cast<int>(c.rarity)));
    EXPECT_EQ(Range(*levels[false].begin(), *levels[false].rbegin()), Range(c.lowest, c.highest));
  }
  BasePartDataStruct common;
  common.EvaluateTuneTypeLevel(EPartRarity::Common);
  EXPECT_EQ(common, BasePartDataStruct());
}

PartList Sorted(PartList parts, ESortMethod method) {
  // SortParts is told the method by the parts, so they must agree on it. The list is a copy and
  // the caller's order stays, but the parts are shared and keep the method until the next call.
  for (const PartPtr& part : parts) part->m_SortMethod = method;
  SortParts(parts);
  return parts;
}

TEST_F(PartTest, SortsByTheChosenMethod) {
  const PartPtr sword = Graded(Part(EWeapon::Sword), BASE, 0, 5, 1);
  const PartPtr missile = Graded(Part(EWeapon::HeatMissle), BASE, 0, 1, 3);
  const PartPtr shield = Graded(Part(EWeapon::ENShield), BASE, 1, 1, 2);
  const PartList parts{sword, missile, shield};
  EXPECT_THAT(Sorted(parts, ESortMethod::Index_Ascending), ElementsAre(missile, sword, shield));
  EXPECT_THAT(Sorted(parts, ESortMethod::Atk_Ascending), ElementsAre(shield, sword, missile));
  EXPECT_THAT(Sorted(parts, ESortMethod::Level_Descending), ElementsAre(missile, shield, sword));
  // Grade goes before stars: the shield of grade 1 with one star leads the sword of grade 0 with
  // five. In UG, below, rarity goes before both.
  EXPECT_THAT(Sorted(parts, ESortMethod::Stars_Descending), ElementsAre(shield, sword, missile));

  missile->m_PartRarity = EPartRarity::Uncommon;
  for (const PartPtr& part : parts) part->m_GameMode = UG;
  EXPECT_THAT(Sorted(parts, ESortMethod::Stars_Descending), ElementsAre(missile, shield, sword));
}

TEST_F(PartTest, ContradictoryOrdersLoseNoPart) {
  Random::Seed(2);
  PartList parts;
  for (int i = 0; i < 200; ++i) {
    // Parts made without a model, two modes and random grades are mixed so that comparisons can
    // contradict each other. A sort that relies on a consistent order could then drop or double a
    // part.
    parts.push_back(
        Graded(i % 3 == 0 ? MakePart() : Part(EArm::Medium), i % 2 == 0 ? BASE : MASTERY, Random::Int(0, 4)));
    parts.back()->m_TuneLevel = Random::Int(0, 20);
  }
  for (const ESortMethod method : EnumValues<ESortMethod>()) {
    EXPECT_TRUE(std::ranges::is_permutation(Sorted(parts, method), parts)) << EnumName(method);
  }
}

TEST_F(PartTest, RobotTotalsIncludeTuning) {
  MachineStruct robot = FullRobot();
  const auto tune = [](const PartPtr& part, ETuneType type, int level) {
    part->m_TuneType = type;
    part->m_TuneLevel = level;
  };
  const auto totals = [&robot] {
    const MachineStatStruct stat = robot.GetMachineStat();
    return std::vector{stat.m_HP, stat.m_AtkPower, stat.m_Energy, stat.m_EnergyMax, robot.GetWeightTotal()};
  };
  EXPECT_THAT(totals(), ElementsAre(275, 150, 6, 40, 7));

  tune(robot.m_Head, ETuneType::HP, 3);
  tune(robot.m_Arm, ETuneType::HP, 4);
  tune(robot.m_Leg, ETuneType::CoreHP, 1);
  tune(robot.m_Core, ETuneType::Energy, 3);
  tune(robot.m_Chip, ETuneType::AllDamage, 10);
  tune(robot.m_Chip2, ETuneType::Elemental, 2);
  tune(robot.m_LWeapon, ETuneType::Slash, 6);
  tune(robot.m_Chip3, static_cast<ETuneType>(99), 50);
  // Tuning gives 5 % a level, summed over the robot. HP levels 3 and 4 make 35 %: the head goes
  // from 40 to 54, arm and leg from 60 to 81, a chip from 5 to 7. CoreHP lifts the core by 5 %
  // more, from 100 to 140. Two weapons gain 50 % + 30 %, from 25 to 45, and two gain 50 % + 10 %,
  // from 50 to 80. The unknown type 99 adds nothing.
  EXPECT_THAT(totals(), ElementsAre(54 + 140 + 81 + 81 + 3 * 7, 2 * 45 + 2 * 80, 9, 43, 7));
  // This weapon has no tuning of its own, yet its damage includes that of the other parts once the
  // stats have been asked for.
  EXPECT_EQ(robot.m_RWeapon->GetMinDamageTotal(), 45);

  robot.CreateEmptyParts();
  EXPECT_THAT(totals(), ElementsAre(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace clank::test
