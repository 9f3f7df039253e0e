#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/records/PlayerRecords.h"
#include "protocol/wire/Fields.h"

// What every download of another player's robots is made of.

namespace clank {

/// One key of a player's read-only data for each of three robots.
using RobotKeys = std::array<const char*, 3>;
inline constexpr RobotKeys kRobotKeys{"RobotData", "RobotData2", "RobotData3"};
inline constexpr RobotKeys kColorKeys{"RobotColorData", "RobotColorData2", "RobotColorData3"};
inline constexpr RobotKeys kMasteryRobotKeys{"MRobotData", "MRobotData2", "MRobotData3"};
inline constexpr RobotKeys kUGRobotKeys{"UGRobotData", "UGRobotData2", "UGRobotData3"};
inline constexpr RobotKeys kUGColorKeys{"UGRobotColorData", "UGRobotColorData2", "UGRobotColorData3"};

/// A slot is empty when nothing was published in it, or nothing that this version can read.
using PublishedRobots = std::array<std::optional<CustomMachineData>, 3>;

/// Asks for these keys of a player, and for the player's mastery level.
void DownloadRobots(const std::string& playfabID, std::initializer_list<RobotKeys> keys,
                    std::function<void(const protocol::TextMap& data)> onSuccess, std::function<void()> onError = {});

PublishedRobots ReadRobots(const protocol::TextMap& data, const RobotKeys& keys);
/// Replaces the record's robots. An empty slot becomes a robot without parts, so that the others keep their places.
void StoreRobots(PlayerCustomPlayfabData& record, const PublishedRobots& robots);

/// Stores a ladder player's base robots and mastery level at `index` of `list`, or in its last record when the index is
/// beyond it. Returns that record, or null for an empty list.
std::shared_ptr<PlayerCustomPlayfabData> UpdateUsersRobotData(
    const protocol::TextMap& data, const std::vector<std::shared_ptr<PlayerCustomPlayfabData>>& list, int index);

inline bool IsUsable(const CustomMachineData& robot) {
  return robot.ENMax != 0;
}
/// A robot without parts when there is none.
CustomMachineData FirstUsableRobot(const PlayerCustomPlayfabData& record);

/// A random robot in the form of a published one, but without energy totals.
CustomMachineData GenerateRobotRecord(int winAmount, int playerRank, EGameMode gameMode);

}  // namespace clank
