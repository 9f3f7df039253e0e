/*
 * Turns a robot into the two texts that other players read, and back. Writing collects models and
 * attacks through DescribeParts and then adds energy, names and mastery, while the colours become
 * a separate row of numbers. Reading parses the robot text, refuses unknown models, and only then
 * looks for colours, since the game mode found in the robot text decides which key holds them.
 */
#include "backend/records/RobotExchange.h"

#include <array>

#include "core/generation/RobotText.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace clank {
namespace {

constexpr std::array kBaseColorKeys{"RobotColorData", "RobotColorData2", "RobotColorData3"};
constexpr std::array kUGColorKeys{"UGRobotColorData", "UGRobotColorData2", "UGRobotColorData3"};
/// Older texts lack the legs' secondary tint.
constexpr std::size_t kRequiredChannels = 21;

// Index 0 in BASE reads RobotColorData and index 2 in UG reads UGRobotColorData3; other modes and
// indexes give an empty view. The view points into the map and must not outlive it.
std::string_view FindColorText(const std::map<std::string, std::string>& data, EGameMode gameMode, int index) {
  const bool hasColors = gameMode == EGameMode::BASE || gameMode == EGameMode::UG;
  if (!hasColors || index < 0 || index >= std::ssize(kBaseColorKeys)) return {};
  const auto found = data.find((gameMode == EGameMode::UG ? kUGColorKeys : kBaseColorKeys)[index]);
  return found != data.end() ? found->second : std::string_view{};
}

/// A text that is too short leaves the factory colours.
void ReadColors(std::string_view text, RobotTints& tints) {
  const std::vector<std::string_view> pieces = Split(text, '_');
  if (pieces.size() < kRequiredChannels) return;
  RobotTints::ComponentList channels{};
  // Either all channels are read or just the first 21, so a text of a length in between is cut and
  // the remaining channels stay 0.
  const std::size_t count = pieces.size() >= channels.size() ? channels.size() : kRequiredChannels;
  for (std::size_t i = 0; i < count; ++i) channels[i] = static_cast<float>(ParseInt(pieces[i]).value_or(0));
  tints.SetComponents(channels);
}

}  // namespace

CustomMachineData RobotExchange::DescribeParts(MachineStruct machine) {
  // The machine is a copy, so filling its empty slots leaves the caller's as they were. Without
  // this the reads below would meet null parts.
  for (const auto slot : kMachineSlots) {
    if (!(machine.*slot)) machine.*slot = MakePart();
  }
  CustomMachineData robot;
  // This comes first because it gives the weapons their tuning, which a part fresh from the cloud save lacks.
  robot.AtkTotal = machine.GetAtkTotal();
  robot.core = machine.m_Core->m_CoreIndex;
  robot.head = machine.m_Head->m_HeadIndex;
  robot.arm = machine.m_Arm->m_ArmIndex;
  robot.leg = machine.m_Leg->m_LegIndex;
  robot.LWeapon = machine.m_LWeapon->m_WeaponIndex;
  robot.RWeapon = machine.m_RWeapon->m_WeaponIndex;
  robot.LShoulderWeapon = machine.m_LShoulderWeapon->m_WeaponIndex;
  robot.RShoulderWeapon = machine.m_RShoulderWeapon->m_WeaponIndex;
  robot.chip = machine.m_Chip->m_ChipIndex;
  robot.chip2 = machine.m_Chip2->m_ChipIndex;
  robot.chip3 = machine.m_Chip3->m_ChipIndex;
  robot.LWeaponAtk = machine.m_LWeapon->GetMinDamageTotal();
  robot.RWeaponAtk = machine.m_RWeapon->GetMinDamageTotal();
  robot.LShoulderWeaponAtk = machine.m_LShoulderWeapon->GetMinDamageTotal();
  robot.RShoulderWeaponAtk = machine.m_RShoulderWeapon->GetMinDamageTotal();
  robot.HP = machine.GetHPTotal();
  return robot;
}

std::string RobotExchange::EncryptRobotDataToString(MachineStruct machine, EGameMode gameMode) {
  if (!machine.HasCore()) return {};
  CustomMachineData robot = DescribeParts(machine);
  // The energy is read from this function's own machine, whose empty slots are still empty, since
  // DescribeParts filled a copy.
  robot.EN = machine.GetEnergyTotal();
  robot.ENMax = machine.GetEnergyMaxTotal();
  robot.m_Name = machine.m_Name;
  robot.m_OwnerName = machine.m_OwnerName;
  // This comes from the local profile and not from the machine.
  robot.masteryLevel = CPlayerData::m_ReincarnationCount;
  robot.gameMode = gameMode;
  return WriteRobotText(robot);
}

std::string RobotExchange::EncryptRobotColorDataToString(const MachineStruct& machine) {
  if (!machine.HasCore()) return {};
  std::string text;
  // An underscore follows each number, the last one too: components 1 and 0.5 give 255_127_.
  for (const float component : machine.Components()) text += std::to_string(PercentToColorValue(component)) + '_';
  return text;
}

int RobotExchange::PercentToColorValue(float percent) {
  // The fraction is dropped, so 0.5 gives 127.5 and then 127.
  return FloorToInt(percent * 100 * 255 / 100);
}

std::optional<CustomMachineData> RobotExchange::DecryptRobotStringDataToMachine(
    std::string_view robotData, const std::map<std::string, std::string>& publishedData, int index) {
  std::optional<CustomMachineData> robot = ReadRobotText(robotData);
  if (!robot || !HasOnlyKnownModels(*robot)) return std::nullopt;
  // Missing or short colours do not refuse the robot.
  ReadColors(FindColorText(publishedData, robot->gameMode, index), *robot);
  return robot;
}

}  // namespace clank
