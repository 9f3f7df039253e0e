#pragma once

#include <ostream>
#include <string>

// A look at the online arena and the invitations between friends without a second game, and a record of its robots'
// places during one with a second.

namespace clank::drive {

/// Opens the online arena as host or guest against three random underground robots. Nobody answers its calls, so the
/// fight waits at its countdown.
void OpenOnlineArena(bool isHost);
/// Ends the fight on screen with the host's win, and shows the vote for a rematch.
void EndOnlineArena();
/// Shows what a friend named NAME would bring up: `received` their invitation, `sent` the wait for their answer,
/// `joining` the way into their fight, and `left` the notice that they left it. Nobody is on the other end.
void ShowInvitation(const std::string& what, const std::string& name);

/// Writes one line for this frame once the online fight has started: the steady clock in microseconds, the selected
/// index of the game's own and of the opponent's robot, their positions, and those of the markers that the host's
/// stream moves for them. Nothing while either robot is missing.
void TraceOnlineArena(std::ostream& trace);

}  // namespace clank::drive
