/*
 * Turns the player's robots into encrypted texts and hands them to server functions. The
 * publishing methods check the login first, then fill a Publication, and the two SetUserReadOnly
 * methods send it, one for each mode. A slot left empty is still sent, as an empty text. Signing
 * works on the player's own machines and not on copies, so publishing also updates the owner's
 * name stored in them.
 */
#include "modes/opponents/RobotUpload.h"

#include "backend/gateway/Requests.h"
#include "backend/records/RobotExchange.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"

namespace clank {
namespace {

using RobotTexts = RobotUpload::RobotTexts;

// Both arrays start out with empty texts, so a slot that nobody writes stays empty. The same slot
// in robots and colors belongs to the same machine.
struct Publication {
  RobotTexts robots;
  RobotTexts colors;
};

// The name has to be set before the encryption, or the text would carry whatever owner the machine
// had before.
std::string SignAndWrite(MachineStruct& machine, EGameMode gameMode) {
  machine.m_OwnerName = CPlayerData::m_PlayerName;
  return RobotExchange::EncryptRobotDataToString(machine, gameMode);
}

// Writes only the machine in use and leaves the other two slots empty: a selection of 2 fills the
// third text alone.
Publication SelectedRobot(EGameMode gameMode, int selectedIndex) {
  MachineStruct& machine = CPlayerData::GetPlayerCurrentMachineRef(gameMode);
  Publication texts;
  // An index outside 1 and 2, such as -1 or 3, falls back to slot 0, which keeps the array access
  // in range.
  const int slot = selectedIndex > 0 && selectedIndex < std::ssize(texts.robots) ? selectedIndex : 0;
  texts.robots[slot] = SignAndWrite(machine, gameMode);
  texts.colors[slot] = RobotExchange::EncryptRobotColorDataToString(machine);
  return texts;
}

// Slot 0 goes under the name without a number, slot 1 under the name ending in 2. The server
// function is given these exact names, so they cannot change on this side alone.
protocol::ValueMap Arguments(const RobotTexts& robots, const RobotTexts& colors) {
  return {{"RobotDataString", robots[0]},       {"RobotDataString2", robots[1]},
          {"RobotDataString3", robots[2]},      {"RobotColorDataString", colors[0]},
          {"RobotColorDataString2", colors[1]}, {"RobotColorDataString3", colors[2]}};
}

}  // namespace

void RobotUpload::UpdatePlayerRobotData(bool isMasteryUpdate) {
  if (!Session::PlayerLoginIsValid()) return;
  Publication texts;
  if (isMasteryUpdate) {
    for (std::size_t slot = 0; slot < texts.robots.size(); ++slot) {
      texts.robots[slot] = SignAndWrite(*CPlayerData::kMachines[slot], EGameMode::BASE);
    }
  } else {
    texts = SelectedRobot(EGameMode::BASE, CPlayerData::m_CurrentSelectedMachineIndex);
  }
  SetUserReadOnlyRobotData(texts.robots, texts.colors, isMasteryUpdate);
}

void RobotUpload::UpdatePlayerUGRobotData() {
  if (!Session::PlayerLoginIsValid()) return;
  const Publication texts = SelectedRobot(EGameMode::UG, CPlayerData::m_CurrentSelectedUGMachineIndex);
  SetUserReadOnlyUGRobotData(texts.robots, texts.colors);
}

void RobotUpload::PublishLineUp(EGameMode gameMode) {
  if (!Session::PlayerLoginIsValid()) return;
  const bool isUnderground = gameMode == EGameMode::UG;
  Publication texts;
  for (std::size_t slot = 0; slot < texts.robots.size(); ++slot) {
    // The base robots take places 0 to 2 of kMachines and the underground ones 3 to 5, so
    // underground slot 1 is machine 4.
    MachineStruct& machine = *CPlayerData::kMachines[isUnderground ? slot + texts.robots.size() : slot];
    texts.robots[slot] = SignAndWrite(machine, isUnderground ? EGameMode::UG : EGameMode::BASE);
    texts.colors[slot] = RobotExchange::EncryptRobotColorDataToString(machine);
  }
  isUnderground ? SetUserReadOnlyUGRobotData(texts.robots, texts.colors)
                : SetUserReadOnlyRobotData(texts.robots, texts.colors, false);
}

void RobotUpload::SetUserReadOnlyRobotData(const RobotTexts& robotData, const RobotTexts& robotColorData,
                                           bool isMasteryUpdate) {
  protocol::ValueMap arguments = Arguments(robotData, robotColorData);
  // The flag travels as text, with -1 and not 0 for an ordinary update.
  arguments["MasteryUpdate"] = std::string(isMasteryUpdate ? "1" : "-1");
  CallServerFunction("UpdatePlayerReadOnlyData", std::move(arguments));
}

void RobotUpload::SetUserReadOnlyUGRobotData(const RobotTexts& robotData, const RobotTexts& robotColorData) {
  CallServerFunction("UpdatePlayerUGRobotReadOnlyData", Arguments(robotData, robotColorData));
}

void RobotUpload::RemovePlayerReadOnlyData(const std::vector<std::string>& keysToRemoveList,
                                           std::function<void()> onAnswer) {
  // Each handler holds its own copy of onAnswer, so the callback lasts until the answer comes. The
  // default, an empty function, is skipped.
  CallServerFunction(
      "RemovePlayerReadOnlyData", {{"KeysToRemove", keysToRemoveList}},
      [onAnswer](const FunctionResult&) {
        NimbusAnalytic::DebugLog("keys removed");
        if (onAnswer) onAnswer();
      },
      [onAnswer](const protocol::Error& error) {
        NimbusAnalytic::DebugLog(error.Report());
        if (onAnswer) onAnswer();
      });
}

}  // namespace clank
