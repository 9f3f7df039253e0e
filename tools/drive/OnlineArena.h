#pragma once

// A look at the online arena without a second game.

namespace clank::drive {

/// Opens the online arena as host or guest against three random underground robots. Nobody answers its calls, so the
/// fight waits at its countdown.
void OpenOnlineArena(bool isHost);
/// Ends the fight on screen with the host's win, and shows the vote for a rematch.
void EndOnlineArena();

}  // namespace clank::drive
