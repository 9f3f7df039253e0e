#pragma once

#include <string>

// The competitive modes and tag teams.

namespace clank {

struct CEventPlayer_ChampionshipTimeReachedNextRound {};
/// An instant promotion is due.
struct CEventPlayer_ChampionshipInstantWin {};
struct CEventPlayer_ResetChampiopnshipData {};

/// A fight against a player from the ladder, and the global points that a win pays.
struct CEventPlayer_OnStartGlobalSingleFight {
  bool m_IsStarting = false;
  std::string m_Name;
  int m_WinPointAmount = 0;
};
struct CEventUI_OpenDefendedCountScreen {
  int m_DefendCount = 0;
};
/// A new underground season has begun. The numbers are the last one's.
struct CEventUI_OpenUGLeagueNewRoundScreen {
  int m_Ranking = 0;
  int m_Points = 0;
};

struct CEventUI_TagTeamMatchesOver {
  int m_PlayerRank = 0;
};
struct CEventUI_RenameTagTeamName {
  std::string m_Name;
};

}  // namespace clank
