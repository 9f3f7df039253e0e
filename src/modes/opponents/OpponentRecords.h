#pragma once

#include "core/records/PlayerRecords.h"

namespace clank {

/// The gateway's records of whom the next fight of each kind is against.
struct OpponentRecords {
  // Fights against one robot: its owner, and the robot.
  static inline PlayerCustomPlayfabData m_QuickFightPlayerData;
  static inline CustomMachineData m_QuickFightMachineData;
  static inline PlayerCustomPlayfabData m_ChampionshipOpponentPlayerData;
  static inline CustomMachineData m_ChampionshipMachineData;
  static inline PlayerCustomPlayfabData m_GlobalSingleFightPlayerData;
  static inline CustomMachineData m_GlobalSingleFightMachineData;

  /// The player's partner in a tag team.
  static inline PlayerCustomPlayfabData m_TagPartnerRobotsData;
  static inline CustomMachineData m_TagTeamPartnerMachineData;

  // Fights against a player's whole list of robots.
  static inline PlayerCustomPlayfabData m_UGLeagueFightPlayerData;
  static inline PlayerCustomPlayfabData m_UGTitleMatchPlayerData;
  static inline PlayerCustomPlayfabData m_UGQuickFightPlayerData;
  static inline PlayerCustomPlayfabData m_OnlineMatchPlayerData;
  static inline PlayerCustomPlayfabData m_OnlineBaseMatchPlayerData;
};

}  // namespace clank
