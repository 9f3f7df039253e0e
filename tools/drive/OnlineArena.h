#pragma once

#include <ostream>

// A look at the online arena without a second game, and a record of its robots' places during one with a second.

namespace clank::drive {

/// Opens the online arena as host or guest against three random underground robots. Nobody answers its calls, so the
/// fight waits at its countdown.
void OpenOnlineArena(bool isHost);
/// Ends the fight on screen with the host's win, and shows the vote for a rematch.
void EndOnlineArena();

/// Writes one line for this frame once the online fight has started: the steady clock in microseconds, the selected
/// index of the game's own and of the opponent's robot, their positions, and those of the markers that the host's
/// stream moves for them. Nothing while either robot is missing.
void TraceOnlineArena(std::ostream& trace);

}  // namespace clank::drive
