#pragma once

#include <string>

namespace clank {

/// The tags on the player's account. They are only sent for a signed-in player, and there is no sign-in yet.
class PlayFabFriendGroup {
 public:
  static void AddPlayerTagServerCall(const std::string& /*playerPlayfabID*/, const std::string& /*tagName*/) {}
  static void RemovePlayerTagServerCall(const std::string& /*playerPlayfabID*/, const std::string& /*tagName*/) {}
};

}  // namespace clank
