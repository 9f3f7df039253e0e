#pragma once

#include <string>

#include "core/framework/Behaviour.h"
#include "core/records/PlayerRecords.h"

namespace clank {

class Button;
class Label;

/// The global points that beating a player `placesAbove` places higher pays, or fewer for one below (negative).
int GlobalSingleFightWinPoints(int placesAbove);

/// One row of a ladder: the championship bracket, the global board, and the underground's boards.
class ChampionshipRanking_UI final : public Behaviour {
 public:
  /// `index` is the row's place in its list, from 0.
  void UpdateChampionshipDataUI(const ChampionshipPlayerData& entry, int index);
  void SetRankNumber(int index);
  /// A ranking challenge against the row's player. The board starts the fight once the robots are in.
  void FightPlayer();

  /// Off on the boards where one cannot challenge the players.
  bool m_ShowFightButton = true;
  /// Set by the board: the player's own place from 0, by which the challenge's prize is counted.
  int m_PlayerIndex = 0;

  const std::string& PlayfabID() const { return m_PlayfabID; }

 private:
  void Awake() override;

  Ref<Label> m_RankText;
  Ref<Label> m_WinCountText;
  Ref<Label> m_TeamNameText;
  Ref<Button> m_FightButton;
  Ref<GameObject> m_MasteryIcon;
  Ref<Label> m_MasteryText;
  std::string m_PlayfabID;
  int m_WinCount = 0;
  int m_Rank = 0;
};

}  // namespace clank
