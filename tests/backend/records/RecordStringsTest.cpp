/*
 * Converts parts, robots and colours to text and back, and checks what damaged text turns into.
 * ProfileRecords covers the saved form and RobotExchange the published one, where the colours
 * travel in a text of their own. A single part replaces unusable fields with defaults, while a
 * robot's text is refused as a whole when it cannot be read. The last test feeds randomly damaged
 * texts to both readers and passes the results to Use, which runs the game's formulas on them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "backend/records/RobotExchange.h"
#include "core/generation/CPartGenerator.h"
#include "core/parts/PartFixture.h"
#include "core/profile/CPlayerData.h"
#include "core/records/ProfileRecords.h"
#include "engine/base/Format.h"
#include "engine/scene/Random.h"

namespace clank::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using RecordStrings = PartFixture;

TEST_F(RecordStrings, APartKeepsEveryCarriedField) {
  // Nearly every field has its own value, so a reader that swaps two fields is caught. The
  // experience ratio is not among them: it is worked out on reading, and 0.26 fits 130 points out
  // of 500.
  const std::string text = "5_1_2_3_4_13_6_7_12_10_11_-12_130_2_1_2_8_18_3_0_1_1_";
  const PartPtr part = ProfileRecords::ConvertStringToBasePart(text);
  const BasePartDataStruct expected{.m_PartType = EPartSlot::Weapon,
                                    .m_CoreIndex = ECore::Medium,
                                    .m_HeadIndex = EHead::Heavy,
                                    .m_ArmIndex = EArm::Light,
                                    .m_LegIndex = ELeg::Bumblebee,
                                    .m_WeaponIndex = EWeapon::Sword,
                                    .m_WeaponSlot = EPartSlot::RWeapon,
                                    .m_ChipSlot = EPartSlot::Chip2,
                                    .m_ChipIndex = EChip::RightPunch,
                                    .m_HP = 10,
                                    .m_MinDamage = 11,
                                    .m_Energy = -12,
                                    .m_CurrentExp = 130,
                                    .m_EXPRatio = 0.26f,
                                    .m_Level = 2,
                                    .m_PartGrade = 1,
                                    .m_StarsAmount = 2,
                                    .m_IsNew = false,
                                    .m_TuneType = ETuneType::AllDamage,
                                    .m_TuneLevel = 18,
                                    .m_PartRarity = EPartRarity::Legendary,
                                    .m_GameMode = EGameMode::UG,
                                    .m_IsLocked = true};
  EXPECT_EQ(*part, expected);
  EXPECT_EQ(ProfileRecords::ConvertBasePartToString(part), text);

  // Empty text gives a default part and not a null pointer, which is why the result can be
  // dereferenced directly.
  EXPECT_EQ(*ProfileRecords::ConvertStringToBasePart(""), BasePartDataStruct());
  // The indices -1, 19 and 72 are out of range and x is no number, so all four become 0, while the
  // valid 5, 1 and 9 stay in place. The text stops after ten fields, and the remaining twelve are
  // written as 0.
  EXPECT_EQ(ProfileRecords::ConvertBasePartToString(ProfileRecords::ConvertStringToBasePart("5_-1_19_x_1_72_0_0_0_9")),
            "5_0_0_0_1_0_0_0_0_9_0_0_0_0_0_0_0_0_0_0_0_0_");
}

TEST_F(RecordStrings, AListPutsTreasuredPartsFirstAndCapsTheRest) {
  PartList parts;
  // The level doubles as the part's identity, so the lists of levels below show which parts
  // survived and in what order.
  for (int i = 0; i < 8; ++i) parts.emplace_back(Part(EArm::Medium))->m_Level = i;
  parts[3]->m_PartRarity = EPartRarity::Omega;
  parts[5]->m_IsLocked = true;
  parts[6]->m_PartRarity = EPartRarity::Rare;
  parts[7]->m_PartRarity = EPartRarity::Legendary;
  const auto levelsKept = [&parts](int cap) {
    // The list starts with one part in it, which must be gone afterwards: reading replaces the
    // contents and does not append.
    PartList read{MakePart()};
    ProfileRecords::ReadPartList(ProfileRecords::GenerateInventoryPartString(parts, cap), read);
    std::vector<int> levels;
    for (const PartPtr& part : read) levels.push_back(part->m_Level);
    return levels;
  };
  // The locked 5, the rare 6 and the legendary 7 come first, followed by plain parts in list
  // order. With a cap of 1 those three still stay, so the cap cannot push out treasured parts. The
  // Omega part at 3 is not moved ahead.
  EXPECT_THAT(levelsKept(4), ElementsAre(5, 6, 7, 0, 1));
  EXPECT_THAT(levelsKept(1), ElementsAre(5, 6, 7));

  // Empty text leaves the list alone, so a missing record does not wipe out the eight parts.
  ProfileRecords::ReadPartList("", parts);
  EXPECT_EQ(parts.size(), 8u);
  EXPECT_EQ(ProfileRecords::ConvertIntListToString({3, -1}), "3,-1,");
  // An entry that is no number becomes 0 and keeps its place. The final 4 is dropped because an
  // entry counts only once its closing comma is there.
  EXPECT_THAT(ProfileRecords::ConvertStringToIntList("3,x,-1,4"), ElementsAre(3, 0, -1));
}

TEST_F(RecordStrings, ARobotIsReadWholeOrNotAtAll) {
  MachineStruct robot = FullRobot();
  // The name contains both separators of the text formats. They are turned into spaces on writing,
  // since they would otherwise split the name into several fields.
  robot.m_Name = "Red_Fox,2";
  robot.m_Chip3 = nullptr;
  robot.m_HeadSecondaryColorTint = {1, 0.125f, -0.001f};
  robot.m_LegSecondaryColorTint.z = -0.5f;
  const std::string text = ProfileRecords::ConvertMachineToString(robot);

  MachineStruct read;
  // One missing character at the end is enough for a refusal, and the target must then be
  // untouched: its core is still null.
  EXPECT_FALSE(ProfileRecords::ReadMachine(text.substr(0, text.size() - 1), read));
  EXPECT_FALSE(read.m_Core);
  ASSERT_TRUE(ProfileRecords::ReadMachine(text, read));
  EXPECT_EQ(read.m_Name, "Red Fox 2");
  EXPECT_EQ(read.m_LShoulderWeapon->m_WeaponIndex, EWeapon::HeatMissle);
  EXPECT_EQ(read.GetHPTotal(), 270);

  const std::string colours = ProfileRecords::ConvertMachineColorToString(robot);
  // Tints are written with two decimals: 0.125 becomes 0.13, and -0.001 becomes 0.00 without a
  // minus sign.
  EXPECT_THAT(colours, StartsWith("0.00_0.00_0.00_1.00_0.13_0.00_"));
  EXPECT_EQ(ProfileRecords::ConvertStringToMachineColor(colours).value().m_LegSecondaryColorTint.z, -0.5f);
  // Cutting five characters removes exactly the first "0.00_". The rest is still well formed but
  // one value short, and is refused because every later value would land in the wrong place.
  EXPECT_FALSE(ProfileRecords::ConvertStringToMachineColor(colours.substr(5)));
}

TEST_F(RecordStrings, APublishedRobotComesBackWithItsColours) {
  CPlayerData::m_ReincarnationCount = 3;
  MachineStruct robot = FullRobot();
  robot.m_Name = "Red_Fox,2";
  robot.m_OwnerName = "Kim";
  robot.m_Core->m_TuneType = ETuneType::Slash;
  robot.m_Core->m_TuneLevel = 4;
  robot.m_CoreColorTint = {1, 0.5f, -0.5f};
  robot.m_LegSecondaryColorTint.x = 1;
  const std::string text = RobotExchange::EncryptRobotDataToString(robot, EGameMode::UG);
  EXPECT_EQ(text, "1_1_1_1_13_13_21_21_3_3_3_30_30_25_25_275_6_40_160_Red Fox 2_Kim_3_1_");

  const std::string colours = RobotExchange::EncryptRobotColorDataToString(robot);
  // The key ends in 3 while the index counts from zero, so only index 2 finds these colours. With
  // 1 or 3 the robot is still read, but with default tints.
  const auto read = [&text](const std::string& colourText, int index) {
    return RobotExchange::DecryptRobotStringDataToMachine(text, {{"UGRobotColorData3", colourText}}, index).value();
  };
  EXPECT_EQ(read(colours, 2).m_OwnerName, "Kim");
  // Published tints come back on a scale of 255 and are rounded down: 0.5 gives 127.5 and so 127,
  // and -0.5 gives -127.5 and so -128.
  EXPECT_EQ(read(colours, 2).m_CoreColorTint, (ColorVector3{255, 127, -128}));
  EXPECT_EQ(read(colours, 2).m_LegSecondaryColorTint.x, 255);
  // Damaged colours do not cost the player the robot. Without its last characters the text loses
  // the final tint, and at 30 characters all tints fall back to the defaults.
  EXPECT_EQ(read(colours.substr(0, colours.size() - 4), 2).m_LegSecondaryColorTint.x, 0);
  EXPECT_EQ(read(colours.substr(0, 30), 2).Tints(), RobotTints());
  EXPECT_EQ(read(colours, 1).Tints(), RobotTints());
  EXPECT_EQ(read(colours, 3).Tints(), RobotTints());

  // The robot's own text is treated more strictly: if it is cut short, or its first index is 19 or
  // -1, nothing is returned. A single saved part would have replaced such an index with 0.
  for (const std::string& bad : {text.substr(0, 40), "19" + text.substr(1), "-1" + text.substr(1)}) {
    EXPECT_FALSE(RobotExchange::DecryptRobotStringDataToMachine(bad, {}, 0)) << bad;
  }
  // A robot without a core is not published. Joining both texts checks in one comparison that each
  // of them is empty.
  robot.m_Core = Part(ECore::None);
  EXPECT_EQ(RobotExchange::EncryptRobotDataToString(robot, EGameMode::BASE) +
                RobotExchange::EncryptRobotColorDataToString(robot),
            "");
}

// Damages a text field by field and sometimes cuts it off as well. The junk covers empty fields,
// extra separators that shift what follows, words, indices out of range, the limits of a 32-bit
// integer and numbers beyond them, and 1e39, which is too large for a float.
std::string Mutated(const std::string& text) {
  constexpr std::array kJunk{"",     "_",   ",",    "x",          "-1",          "2",          "72",
                             "-100", "nan", "1e39", "2147483647", "-2147483648", "99999999999"};
  std::string mutated;
  for (const std::string_view field : Split(text, '_')) {
    mutated += Random::Int(0, 5) == 0 ? kJunk[Random::IntBelow(0, kJunk.size())] : field;
    mutated += '_';
  }
  if (Random::Int(0, 9) == 0) mutated.resize(Random::IntBelow(0, static_cast<int>(mutated.size())));
  return mutated;
}

/// Runs every formula that a screen or a fight would.
void Use(MachineStruct& robot) {
  robot.GetMachineStat();
  robot.GetWeightTotal();
  PartList parts;
  for (const auto slot : kMachineSlots) {
    // This reference points into the list and holds only until the next emplace_back, which may
    // move the elements.
    const PartPtr& part = parts.emplace_back(robot.*slot);
    // Each part gets its own sort method, so SortParts has to cope with a list whose parts
    // disagree about the order.
    part->m_SortMethod = static_cast<ESortMethod>(Random::Int(0, 12));
    part->GetDescription();
    part->GetMaxDamageTotal();
    part->GetShieldPowerTotalBasedOnWeight();
    part->GetCoinAmountRequiredToFuse(1);
    // The ratio is worked out from fields that may be damaged, and a division by zero there would
    // leave an infinity or a NaN for later formulas.
    EXPECT_TRUE(std::isfinite(part->m_EXPRatio));
    part->AddEXP(0, robot.m_Core->m_PartGrade, 0, robot.m_Core->m_GameMode, robot.m_Core->m_CurrentExp);
  }
  SortParts(parts);
  RobotExchange::EncryptRobotDataToString(robot, EGameMode::BASE);
  RobotExchange::EncryptRobotColorDataToString(robot);
}

// Most of its worth is in the sanitizer build.
TEST_F(RecordStrings, DamagedTextsAreSafeToUse) {
  // A fixed seed repeats the same damage in each run, so a failure can be reproduced.
  Random::Seed(3);
  const std::string saved = ProfileRecords::ConvertMachineToString(FullRobot());
  const std::string published = RobotExchange::EncryptRobotDataToString(FullRobot(), EGameMode::BASE);
  const std::string colours = RobotExchange::EncryptRobotColorDataToString(FullRobot());
  int usable = 0;
  for (int i = 0; i < 2000; ++i) {
    MachineStruct robot = ProfileRecords::ConvertStringToMachineColor(Mutated(colours)).value_or(MachineStruct());
    // Fills the slots first, because a refused text leaves the robot as it was and Use
    // dereferences every slot.
    robot.CreateEmptyParts();
    usable += ProfileRecords::ReadMachine(Mutated(saved), robot) ? 1 : 0;
    Use(robot);
    if (const auto other = RobotExchange::DecryptRobotStringDataToMachine(Mutated(published),
                                                                          {{"RobotColorData", Mutated(colours)}}, 0)) {
      CPartGenerator::CreateCustomMachine(robot, *other);
      Use(robot);
    }
  }
  // More than half of the 2000 texts must still be accepted. Otherwise the loop would mostly test
  // refusals and hardly run the formulas on damaged values.
  EXPECT_GT(usable, 1000);
}

}  // namespace
}  // namespace clank::test
