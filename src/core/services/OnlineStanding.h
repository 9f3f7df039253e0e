#pragma once

#include "core/services/Service.h"

namespace clank {

/// The player's places on the server's ladders: the championship, the global points and the underground league. The
/// gateway provides it. Without it the player is at the first championship tier and has no league rank.
class OnlineStanding {
 public:
  // The championship

  /// From 1.
  virtual int ChampionshipTier() { return 1; }
  /// Back to the first tier, with the rating that goes with it.
  virtual void ResetChampionshipTier() {}
  /// The opponents that were downloaded for the championship.
  virtual void ForgetChampionshipOpponents() {}
  /// The player has been promoted: the new tier and rating are stored, and this tier's wins start from none.
  virtual void ChampionshipRankUp() {}
  /// The instant win ends, and the player's row in the bracket starts again from no wins. False when the bracket has
  /// no row for the player.
  virtual bool ClearChampionshipWins() { return false; }
  virtual void SendChampionshipElo() {}

  // The global points

  virtual void AddGlobalPoints(int /*amount*/, bool /*ignoreManualModeBonus*/) {}
  virtual void SendGlobalPoints() {}

  // The underground league

  /// -1 while unknown.
  virtual int UGLeagueRank() { return -1; }
  /// Defences of all the titles together.
  virtual int TitleDefences() { return 0; }
  /// No title has been won or defended.
  virtual void ClearTitleTallies() {}
};

}  // namespace clank
