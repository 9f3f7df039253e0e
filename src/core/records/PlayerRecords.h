#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/parts/CustomMachineData.h"

// What the game keeps about other players, and its own player's place among them.

namespace clank {

/// The order of ranking rows: negative when the first has more wins, and so goes first.
constexpr int CompareWinCounts(int first, int second) {
  return first > second ? -1 : first < second ? 1 : 0;
}

/// Another player's published robots.
struct PlayerCustomPlayfabData {
  std::string playfabID;
  std::string playerName;
  CustomMachineData machine1;
  CustomMachineData machine2;
  CustomMachineData machine3;
  std::vector<CustomMachineData> machineList;
  int masteryLevel = 0;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("playfabID", playfabID);
    visit("playerName", playerName);
    visit("machine1", machine1);
    visit("machine2", machine2);
    visit("machine3", machine3);
    visit("machineList", machineList);
    visit("masteryLevel", masteryLevel);
  }
};

/// One row of a championship bracket or of the global ladder.
struct ChampionshipPlayerData {
  /// Empty until the robots are downloaded.
  std::shared_ptr<PlayerCustomPlayfabData> playfabData;
  std::string name;
  /// Empty for a computer rival.
  std::string playfabID;
  /// Wins in this round, or a ladder's points.
  int winCount = 0;
  /// The place in the sorted list, from 0.
  int ranking = 0;
  bool isPlayer = false;
  int masteryLevel = 0;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("playfabData", playfabData);
    visit("name", name);
    visit("playfabID", playfabID);
    visit("winCount", winCount);
    visit("ranking", ranking);
    visit("isPlayer", isPlayer);
    visit("masteryLevel", masteryLevel);
  }

  int CompareTo(const ChampionshipPlayerData& other) const { return CompareWinCounts(winCount, other.winCount); }
};

/// One row of the tag-team ranking.
struct TagTeamData {
  std::string name;
  int winCount = 0;
  bool isPlayer = false;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("name", name);
    visit("winCount", winCount);
    visit("isPlayer", isPlayer);
  }

  int CompareTo(const TagTeamData& other) const { return CompareWinCounts(winCount, other.winCount); }
};

struct PlayFabNameID {
  std::string playfabID;
  std::string playerName;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("playfabID", playfabID);
    visit("playerName", playerName);
  }
};

}  // namespace clank
