/*
 * Reads the hand-made robots from JSON tables and checks the values on the way. Each table is
 * given a loader that knows its file and the game mode to stamp on its robots. Ladders pass the
 * count they expect and rival lists need only a minimum, then both go through ReadRobots, which
 * converts the rows one by one in file order.
 */
#include "core/generation/PresetRobots.h"

#include <fmt/core.h>

#include "core/parts/CrateGradeStar.h"
#include "core/parts/PartTables.h"
#include "engine/storage/Content.h"

namespace clank {
namespace {

constexpr int kMaxLevel = 99;
constexpr int kMaxStat = 999'999'999;
/// With fewer, a rival could come up twice within three fights.
constexpr std::size_t kMinRivalCount = 3;

ColorVector3 ReadTint(const ContentValue& tint) {
  const std::vector<ContentValue> channels = tint.Items(3);
  return {channels[0].InRange(-1.0f, 1.0f), channels[1].InRange(-1.0f, 1.0f), channels[2].InRange(-1.0f, 1.0f)};
}

/// Fills as many of the slots as the list has items.
template <class T>
void ReadSlots(const ContentValue& list, std::initializer_list<T*> slots, std::size_t maxCount) {
  const std::vector<ContentValue> items = list.Items();
  if (items.size() > maxCount) list.Fail(fmt::format("there is room for {}", maxCount));
  // Only maxCount bounds the index, so it must not exceed the number of slots passed in. Slots
  // beyond the end of the list keep their defaults.
  for (std::size_t i = 0; i < items.size(); ++i) *slots.begin()[i] = items[i].As<T>();
}

void ReadFixedStats(const ContentValue& stats, CustomMachineData& robot) {
  stats.AllowOnly({"hp", "energy", "energyMax", "attack", "damage"});
  robot.isRealPlayerData = true;
  robot.HP = stats["hp"].InRange(1, kMaxStat);
  robot.ENMax = stats["energyMax"].InRange(1, kMaxStat);
  // Read after energyMax, which is its upper limit: with a maximum of 300, energy may be 0 to 300.
  robot.EN = stats["energy"].InRange(0, robot.ENMax);
  robot.AtkTotal = stats["attack"].InRange(0, kMaxStat);
  ReadSlots(stats["damage"],
            {&robot.LWeaponAtk, &robot.RWeaponAtk, &robot.LShoulderWeaponAtk, &robot.RShoulderWeaponAtk}, 4);
}

CustomMachineData ReadRobot(const ContentValue& row, EGameMode gameMode) {
  row.AllowOnly({"name", "pilot", "tier", "level", "body", "weapons", "chips", "paint", "bonusHp", "stats"});
  CustomMachineData robot;
  robot.gameMode = gameMode;
  robot.m_Name = row["name"].As<std::string>();
  // A robot without a pilot is shown under its own name.
  robot.m_OwnerName = row.Get("pilot", robot.m_Name);
  robot.stars = row["tier"].InRange(1, CrateGradeStar::kMaxGradeStar);
  robot.level = row["level"].InRange(0, kMaxLevel);

  const std::vector<ContentValue> body = row["body"].Items(4);
  robot.head = body[0].As<EHead>();
  robot.core = body[1].As<ECore>();
  robot.arm = body[2].As<EArm>();
  robot.leg = body[3].As<ELeg>();
  if (robot.core == ECore::None) body[1].Fail("a robot needs a core");
  ReadSlots(row["weapons"], {&robot.LWeapon, &robot.RWeapon, &robot.LShoulderWeapon, &robot.RShoulderWeapon}, 4);
  // Needs the head read above, whose slot count limits the list: a head with one slot accepts no
  // chip or one, and a second fails the load.
  ReadSlots(row["chips"], {&robot.chip, &robot.chip2, &robot.chip3},
            PartTables::m_HeadData[robot.head].m_ChipSlotCount);

  // Tints in these files are fractions from -1 to 1, not channels of 0 to 255.
  robot.isUsingColorPercentage = true;
  if (row.Has("paint")) {
    const std::vector<ContentValue> tints = row["paint"].Items(2);
    robot.PaintAll(ReadTint(tints[0]), ReadTint(tints[1]));
  }
  if (row.Has("bonusHp")) robot.HP = row["bonusHp"].InRange(0, kMaxStat);
  // Comes last because it sets HP too: a row with bonusHp 50 and an hp of 400 in its stats ends up
  // with 400.
  if (row.Has("stats")) ReadFixedStats(row["stats"], robot);
  return robot;
}

std::vector<CustomMachineData> ReadRobots(const std::vector<ContentValue>& rows, EGameMode gameMode) {
  std::vector<CustomMachineData> robots;
  for (const ContentValue& row : rows) robots.push_back(ReadRobot(row, gameMode));
  return robots;
}

std::vector<CustomMachineData> ReadLadder(std::string_view path, std::size_t count, EGameMode gameMode) {
  return ReadRobots(Content::Load(path).Items(count), gameMode);
}

std::vector<CustomMachineData> ReadRivals(std::string_view path, EGameMode gameMode) {
  const ContentValue file = Content::Load(path);
  if (file.Items().size() < kMinRivalCount) file.Fail(fmt::format("expected at least {} robots", kMinRivalCount));
  return ReadRobots(file.Items(), gameMode);
}

using RobotTable = ContentTable<CustomMachineData>;

}  // namespace

RobotTable PresetRobots::m_CustomMachineData([] {
  return ReadLadder("tables/robots/Tournament.json", kTournamentCount, EGameMode::BASE);
});
RobotTable PresetRobots::m_BossCustomMachineData([] {
  return ReadLadder("tables/robots/Bosses.json", kBossCount, EGameMode::BASE);
});
RobotTable PresetRobots::m_BossMasteryCustomMachineData([] {
  return ReadLadder("tables/robots/MasteryBosses.json", kBossCount, EGameMode::MASTERY);
});
RobotTable PresetRobots::m_CustomInternalRobotData([] {
  return ReadRivals("tables/robots/MasteryRivals.json", EGameMode::MASTERY);
});
RobotTable PresetRobots::m_CustomInternalUGRobotData([] {
  return ReadRivals("tables/robots/UndergroundRivals.json", EGameMode::UG);
});

// Rows is called only to make each loader run. A table added above needs a line here as well, or
// its mistakes show up only when it is first used.
void PresetRobots::LoadPresetRobots() {
  m_CustomMachineData.Rows();
  m_BossCustomMachineData.Rows();
  m_BossMasteryCustomMachineData.Rows();
  m_CustomInternalRobotData.Rows();
  m_CustomInternalUGRobotData.Rows();
}

}  // namespace clank
