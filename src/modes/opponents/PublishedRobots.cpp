/*
 * Turns the text that players publish under their read-only keys into robot records, and builds
 * generated robots of the same type. DownloadRobots fetches the text, ReadRobots decodes it slot
 * by slot, and StoreRobots writes the result into a player's record. The slot number ties these
 * steps together, so the order of a RobotKeys array must match the robot places in the record.
 */
#include "modes/opponents/PublishedRobots.h"

#include <algorithm>

#include "backend/gateway/Requests.h"
#include "backend/records/RobotExchange.h"
#include "core/generation/CPartGenerator.h"
#include "protocol/api/PlayerData.h"

namespace clank {
namespace {

constexpr const char* kMasteryKey = "MasteryLevel";

}  // namespace

void DownloadRobots(const std::string& playfabID, std::initializer_list<RobotKeys> keys,
                    std::function<void(const protocol::TextMap& data)> onSuccess, std::function<void()> onError) {
  protocol::GetUserReadOnlyData request{playfabID, {kMasteryKey}};
  for (const RobotKeys& group : keys) request.Keys.insert(request.Keys.end(), group.begin(), group.end());
  SendRequest(
      std::move(request),
      [onSuccess = std::move(onSuccess)](const protocol::UserDataResult& result) { onSuccess(result.Data); },
      [onError = std::move(onError)](const protocol::Error&) {
        // The handler is optional, and calling an empty std::function would throw.
        if (onError) onError();
      });
}

PublishedRobots ReadRobots(const protocol::TextMap& data, const RobotKeys& keys) {
  PublishedRobots robots;
  for (int slot = 0; slot < std::ssize(keys); ++slot) {
    const std::string* text = FindText(data, keys[slot]);
    // Decoding gets the whole answer as well as this slot's text, so the keys requested with it
    // can matter.
    if (text) robots[slot] = RobotExchange::DecryptRobotStringDataToMachine(*text, data, slot);
  }
  return robots;
}

void StoreRobots(PlayerCustomPlayfabData& record, const PublishedRobots& robots) {
  record.machine1 = robots[0].value_or(CustomMachineData{});
  record.machine2 = robots[1].value_or(CustomMachineData{});
  record.machine3 = robots[2].value_or(CustomMachineData{});
  // The list always ends up with three entries, even if nothing was published. Test its robots
  // with IsUsable; a check for an empty list only finds records that were never filled.
  record.machineList = {record.machine1, record.machine2, record.machine3};
}

std::shared_ptr<PlayerCustomPlayfabData> UpdateUsersRobotData(
    const protocol::TextMap& data, const std::vector<std::shared_ptr<PlayerCustomPlayfabData>>& list, int index) {
  if (list.empty()) return nullptr;
  // With 3 records, index 1 picks the second, while 7 or -1 picks the last.
  const auto& record = index >= 0 && index < std::ssize(list) ? list[index] : list.back();
  // A missing or unreadable level keeps the old one.
  record->masteryLevel = FindNumber(data, kMasteryKey).value_or(record->masteryLevel);
  StoreRobots(*record, ReadRobots(data, kRobotKeys));
  return record;
}

CustomMachineData FirstUsableRobot(const PlayerCustomPlayfabData& record) {
  const auto found = std::ranges::find_if(record.machineList, IsUsable);
  return found == record.machineList.end() ? CustomMachineData{} : *found;
}

CustomMachineData GenerateRobotRecord(int winAmount, int playerRank, EGameMode gameMode) {
  MachineStruct machine;
  machine.CreateEmptyParts();
  CPartGenerator::CreateMachine(machine, winAmount, playerRank, gameMode);

  CustomMachineData robot = RobotExchange::DescribeParts(machine);
  // Attack and HP totals are copied only when the generator marked the machine as real player
  // data.
  if (machine.m_IsRealPlayerData) {
    robot.LWeaponAtk = machine.m_CustomLWeaponAtk;
    robot.RWeaponAtk = machine.m_CustomRWeaponAtk;
    robot.LShoulderWeaponAtk = machine.m_CustomLShoulderWeaponAtk;
    robot.RShoulderWeaponAtk = machine.m_CustomRShoulderWeaponAtk;
    robot.AtkTotal = machine.m_CustomAtkTotal;
    robot.HP = machine.m_CustomHP;
  }
  robot.m_Name = "Robo";
  robot.Tints() = machine.Tints();
  robot.isUsingColorPercentage = true;
  // Set whatever the generator reported, so this flag can't tell a generated record from a
  // published one.
  robot.isRealPlayerData = true;
  robot.gameMode = gameMode;
  return robot;
}

}  // namespace clank
