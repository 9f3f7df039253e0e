#pragma once

#include "protocol/wire/Fields.h"

namespace clank::protocol {

/// Another player's has only the id and the name.
struct AccountInfo {
  std::string PlayFabId;
  /// Empty until one is set.
  std::string DisplayName;
  UtcTime FirstLogin = 0;
  UtcTime LastLogin = 0;
  /// HashSecret of the device id that was linked last, or empty when there is none.
  std::string AndroidDeviceHash;
  std::string IosDeviceHash;

  void List(Fields& field) {
    field("PlayFabId", PlayFabId);
    field("DisplayName", DisplayName);
    field("FirstLogin", FirstLogin);
    field("LastLogin", LastLogin);
    field("AndroidDeviceHash", AndroidDeviceHash);
    field("IosDeviceHash", IosDeviceHash);
  }
};

/// By id, else by display name, else the caller's own. Fails when there is no such player.
struct GetAccountInfo {
  static constexpr const char* kOperation = "GetAccountInfo";
  using Result = AccountInfo;

  std::string PlayFabId;
  std::string TitleDisplayName;

  void List(Fields& field) {
    field("PlayFabId", PlayFabId);
    field("TitleDisplayName", TitleDisplayName);
  }
};

struct PlayerProfile {
  std::string PlayerId;
  std::string DisplayName;

  void List(Fields& field) {
    field("PlayerId", PlayerId);
    field("DisplayName", DisplayName);
  }
};

/// Fails when there is no such player.
struct GetPlayerProfile {
  static constexpr const char* kOperation = "GetPlayerProfile";
  using Result = PlayerProfile;

  std::string PlayFabId;

  void List(Fields& field) { field("PlayFabId", PlayFabId); }
};

/// A name has 3 to 25 characters, and no two differ only in the case of A to Z.
struct UpdateUserTitleDisplayName {
  static constexpr const char* kOperation = "UpdateUserTitleDisplayName";
  using Result = PlayerProfile;

  std::string DisplayName;

  void List(Fields& field) { field("DisplayName", DisplayName); }
};

struct GetPlayerTagsResult {
  std::string PlayFabId;
  /// Oldest first. Each is a prefix that ends in "." and then the name.
  TextList Tags;

  void List(Fields& field) {
    field("PlayFabId", PlayFabId);
    field("Tags", Tags);
  }
};

/// Only the caller's own.
struct GetPlayerTags {
  static constexpr const char* kOperation = "GetPlayerTags";
  using Result = GetPlayerTagsResult;

  std::string PlayFabId;

  void List(Fields& field) { field("PlayFabId", PlayFabId); }
};

}  // namespace clank::protocol
