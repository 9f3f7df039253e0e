// What online play adds to the menu: the chat that carries invitations, the relay's manager, and the lobby in which
// two games agree to open the arena. The chat and the manager are kept for the run from the first menu on; a later
// menu's hand over their links and go.

#include "levels/menu/StartLevel.h"
#include "social/chat/WarhulkChat.h"
#include "social/relay/NetworkManager.h"
#include "social/relay/RPCLobby.h"

namespace clank {

void AddOnline(StartLevel& start) {
  start.root.CreateChild("WarhulkChat").AddComponent<WarhulkChat>();
  start.root.CreateChild("NetworkManager").AddComponent<NetworkManager>();
  start.root.CreateChild("RPCLobby").AddComponent<RPCLobby>();
}

}  // namespace clank
