/*
 * Checks how opponents are built: core tiers, part levels, weapon counts, preset rivals and robots
 * described by data. The fixture sets a known player and a seeded random source, and Generate
 * rebuilds one shared robot that the tests then inspect. Where a single roll matters,
 * ScriptedRandom supplies the numbers. Several tests change the static player data or preset
 * tables halfway, so the order of their steps matters.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "core/generation/CPartGenerator.h"
#include "core/generation/EditorPopulateCustomInternalMachine.h"
#include "core/generation/PresetRobots.h"
#include "core/parts/PartFixture.h"
#include "core/profile/CPlayerData.h"
#include "modes/underground/UndergroundLeague.h"
#include "support/ScriptedRandom.h"

namespace clank::test {
namespace {

using enum EGameMode;
using testing::ElementsAre;

class GeneratorTest : public PartFixture {
 protected:
  // Tutorial index 11 and rank 17 are the baseline that the expected tiers rest on; tests that
  // need another player overwrite them.
  GeneratorTest() {
    Random::Seed(7);
    CPlayerData::m_TutorialIndex = 11;
    CPlayerData::m_PlayerRank = 17;
    robot.CreateEmptyParts();
  }

  // Starts from a blank robot, so nothing remains of the previous build. The returned reference is
  // the member itself, and the next call overwrites it.
  MachineStruct& Generate(int wins, EGameMode mode) {
    robot = {};
    robot.CreateEmptyParts();
    CPartGenerator::CreateMachine(robot, wins, CPlayerData::m_PlayerRank, mode);
    return robot;
  }

  // Gathers the tiers of 200 builds. The callers expect the exact set, so a tier that never comes
  // up fails just like one out of range.
  std::set<int> CoreTiers(int wins, EGameMode mode) {
    std::set<int> tiers;
    for (int i = 0; i < 200; ++i) tiers.insert(Generate(wins, mode).m_Core->GetRarity());
    return tiers;
  }

  // Adds up booleans, one per slot. The slots must hold at least empty parts, because each pointer
  // is dereferenced.
  int WeaponCount() const {
    return !robot.m_LWeapon->IsEmptyPart() + !robot.m_RWeapon->IsEmptyPart() + !robot.m_LShoulderWeapon->IsEmptyPart() +
           !robot.m_RShoulderWeapon->IsEmptyPart();
  }

  MachineStruct robot;
};

TEST_F(GeneratorTest, OpponentsCloseInOnThePlayersTier) {
  // At rank 17 no wins allow tiers 15 to 17, one win 16 and 17, and two wins only 17.
  EXPECT_THAT(CoreTiers(0, BASE), ElementsAre(15, 16, 17));
  EXPECT_THAT(CoreTiers(1, BASE), ElementsAre(16, 17));
  EXPECT_THAT(CoreTiers(2, MASTERY), ElementsAre(17));
  EXPECT_THAT(CoreTiers(2, UG), ElementsAre(1, 2, 3, 4, 5));
  // One tutorial step earlier, even five wins bring only tier 1.
  CPlayerData::m_TutorialIndex = 10;
  EXPECT_THAT(CoreTiers(5, BASE), ElementsAre(1));

  // The pairs sit on the edges of the steps: rank 9 still gives 5 and rank 10 gives 4, then 24 and
  // 25, and 34 and 35.
  for (const auto& [rank, reduction] : {std::pair{9, 5}, {10, 4}, {24, 3}, {25, 2}, {34, 1}, {35, 0}}) {
    UndergroundLeague::m_UGLeagueRank = rank;
    EXPECT_EQ(CPartGenerator::GetStarReductionMinAmount(0, UG), reduction);
  }
}

TEST_F(GeneratorTest, RandomBuildsKeepToPoolsSlotsAndLevels) {
  std::set<int> levels;
  for (int i = 0; i < 300; ++i) {
    Generate(6, BASE);
    levels.insert(robot.m_Leg->m_Level);
    EXPECT_THAT(robot.m_Head->m_HeadIndex, testing::AnyOf(EHead::Medium, EHead::Heavy));
    EXPECT_NE(robot.m_LWeapon->m_WeaponIndex, EWeapon::Ball);
    // PartFixture gives the Heavy head one chip slot and the Medium head three, so the third chip
    // is empty exactly when the head is Heavy.
    EXPECT_EQ(robot.m_Chip3->IsEmptyPart(), robot.m_Head->m_HeadIndex == EHead::Heavy);
    EXPECT_EQ(robot.m_HeadColorTint, robot.m_LegColorTint);
    EXPECT_NE(robot.m_HeadColorTint, robot.m_HeadSecondaryColorTint);
  }
  // The set is sorted, so its ends are the lowest and highest level seen; both 2 and 17 must
  // really occur within the 300 builds.
  EXPECT_EQ(std::pair(*levels.begin(), *levels.rbegin()), std::pair(2, 17));

  // The two scripts differ only in the last number: 6 is still Legendary and 7 is not, which pins
  // the edge of that chance.
  ScriptedRandom::Install({60, 19, 6});
  EXPECT_EQ(CPartGenerator::GeneratePartRarity(6, 0), EPartRarity::Legendary);
  ScriptedRandom::Install({60, 19, 7});
  EXPECT_EQ(CPartGenerator::GeneratePartRarity(6, 0), EPartRarity::Uncommon);
  CPlayerData::m_PlayerRank = 4;
  EXPECT_EQ(Generate(9, BASE).m_Core->m_Level, 0);
  EXPECT_EQ(robot.m_Core->m_PartRarity, EPartRarity::Common);
}

TEST_F(GeneratorTest, RankArmsAnOpponentAsFarAsItsCoreAllows) {
  // A higher rank brings more weapons until energy runs short: at rank 16 a core with 0 energy
  // gets three, one with -50 only one.
  for (const auto& [rank, energy, weapons] : {std::tuple{3, 0, 0}, {4, 0, 1}, {11, 0, 2}, {16, 0, 3}, {16, -50, 1}}) {
    ScriptedRandom::Install();
    robot.CreateEmptyParts();
    robot.m_Core = Part(ECore::Medium);
    robot.m_Core->m_Energy = energy;
    CPartGenerator::CreateRobotWeapons(robot, 0, rank, BASE);
    EXPECT_EQ(WeaponCount(), weapons) << rank;
  }
  // The robot still holds the -50 core from the last row, yet in UG all four slots are filled.
  CPartGenerator::CreateRobotWeapons(robot, 40, 16, UG);
  EXPECT_EQ(WeaponCount(), 4);
}

TEST_F(GeneratorTest, VeteransOnAStreakMeetRivalsWithoutRepeats) {
  auto& rivals = PresetRobots::m_CustomInternalRobotData.Rows();
  rivals = {{.m_Name = "A", .HP = 1000, .AtkTotal = 100}, {.m_Name = "B"}, {.m_Name = "C"}};
  CPlayerData::m_InternalWinStreak = 10;
  // Five reincarnations are one too few, so no rival appears and the name stays empty. With six, a
  // roll of 60 still misses, while the 59 used below hits.
  CPlayerData::m_ReincarnationCount = 5;
  ScriptedRandom::Install();
  EXPECT_EQ(Generate(0, MASTERY).m_Name, "");
  CPlayerData::m_ReincarnationCount = 6;
  ScriptedRandom::Install({60});
  EXPECT_EQ(Generate(0, MASTERY).m_Name, "");

  // The script is the same each time, but rivals already met drop out: the pick goes to B among A,
  // B and C, then to C among A and C, and A remains.
  for (const char* expected : {"B", "C", "A"}) {
    ScriptedRandom::Install({59, 1});
    EXPECT_EQ(Generate(0, MASTERY).m_Name, expected);
  }
  // A came last, and its preset 1000 HP and 100 attack arrive cut to four fifths.
  EXPECT_EQ(robot.m_CustomHP, 800);
  EXPECT_EQ(robot.m_CustomAtkTotal, 80);

  // With no rivals left to choose from, an ordinary robot must still be generated.
  rivals.clear();
  EXPECT_TRUE(Generate(0, MASTERY).HasCore());
}

TEST_F(GeneratorTest, ADescribedRobotGetsRealParts) {
  CustomMachineData preset{.level = 4,
                           .stars = 13,
                           .core = ECore::Medium,
                           .head = EHead::Heavy,
                           .arm = static_cast<EArm>(-3),
                           .leg = static_cast<ELeg>(19),
                           .RWeapon = EWeapon::Sword,
                           .chip = EChip::Hook,
                           .chip2 = EChip::Hook};
  preset.m_ArmColorTint = {255, 51, 0};
  CPartGenerator::CreateCustomMachine(robot, preset);
  EXPECT_EQ(robot.m_RWeapon->GetRarity(), 13);
  EXPECT_EQ(robot.m_RWeapon->m_Level, 4);
  // Arm -3 and leg 19 become empty parts instead of failing. The second chip is dropped because
  // the Heavy head has a single slot.
  EXPECT_TRUE(robot.m_Arm->IsEmptyPart() && robot.m_Leg->IsEmptyPart() && robot.m_Chip2->IsEmptyPart());
  // Preset colours run from 0 to 255 and are scaled to 0 to 1, so 51 becomes 0.2.
  EXPECT_EQ(robot.m_ArmColorTint, (ColorVector3{1, 0.2f, 0}));

  // With this flag the weapon stays as MakePart returns it, without the preset's stars and level,
  // while the core still takes level 4.
  preset.isRealPlayerData = true;
  CPartGenerator::CreateCustomMachine(robot, preset);
  EXPECT_EQ(*robot.m_RWeapon, *Part(EWeapon::Sword));
  EXPECT_EQ(robot.m_Core->m_Level, 4);
}

TEST_F(GeneratorTest, NumbersFromADamagedFileStillGiveARobot) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  EXPECT_EQ(CPartGenerator::CreateCustomCorePart({.stars = kHuge, .core = ECore::Medium})->m_PartGrade, 5);

  // The largest int as a win count must neither overflow the sums nor leave a robot without HP.
  CPartGenerator::CreateMachine(robot, kHuge, 17, BASE);
  EXPECT_EQ(robot.m_Core->m_PartRarity, EPartRarity::Legendary);
  EXPECT_GT(robot.GetHPTotal(), 0);
}

TEST_F(GeneratorTest, APastedRobotJoinsTheRivalsOnce) {
  auto& rivals = PresetRobots::m_CustomInternalRobotData.Rows();
  rivals.clear();
  const int undergroundCount = PresetRobots::m_CustomInternalUGRobotData.Count();
  auto& importer = Scene::Persistent().CreateChild("Importer").AddComponent<EditorPopulateCustomInternalMachine>();
  // The x where a number belongs does not stop the import. 120 and 110 become the weapon attacks,
  // 900 the HP, 230 the attack total, and the last two numbers mastery level 7 and the MASTERY
  // mode.
  importer.m_MachineDataString = "1_2_3_4_5_6_0_x_1_0_0_120_110_0_0_900_40_60_230_Robo_Kim_7_2";
  // Breaks off after twelve fields, so it must add nothing to the underground list.
  importer.m_UGMachineDataString = "1_2_3_4_5_6_0_0_1_0_0_120";
  // Switches the importer on twice; the rival must still be listed only once.
  for (const bool enabled : {false, true, false, true}) importer.SetEnabled(enabled);
  const CustomMachineData expected{.core = ECore::Medium,
                                   .head = EHead::Heavy,
                                   .arm = EArm::Light,
                                   .leg = ELeg::Bumblebee,
                                   .LWeapon = EWeapon::Rocket,
                                   .RWeapon = EWeapon::MiniMissle,
                                   .chip = EChip::LeftPunch,
                                   .LWeaponAtk = 120,
                                   .RWeaponAtk = 110,
                                   .HP = 900,
                                   .EN = 40,
                                   .ENMax = 60,
                                   .AtkTotal = 230,
                                   .isRealPlayerData = true,
                                   .masteryLevel = 7,
                                   .gameMode = MASTERY};
  EXPECT_THAT(rivals, ElementsAre(expected));
  EXPECT_EQ(PresetRobots::m_CustomInternalUGRobotData.Count(), undergroundCount);
}

}  // namespace
}  // namespace clank::test
