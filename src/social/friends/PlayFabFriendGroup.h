#pragma once

#include <string>

namespace clank {

/// The social side of the gateway: so far, the tags on the player's account. A failure is a CFabEvent_DisplayError,
/// which reaches the log.
class PlayFabFriendGroup {
 public:
  /// Both act on the player who is signed in, whatever the id.
  static void AddPlayerTagServerCall(const std::string& playerPlayfabID, const std::string& tagName);
  static void RemovePlayerTagServerCall(const std::string& playerPlayfabID, const std::string& tagName);
  /// Answers with CFabEvent_GetPlayerTagsSuccess. A tag's name is what follows its last ".".
  static void GetPlayerTags(const std::string& playfabID);
};

}  // namespace clank
