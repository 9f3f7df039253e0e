#pragma once

#include "protocol/api/EmptyResult.h"

namespace clank::protocol {

/// The account whose read-only data names the title holders. Nobody can log in to it.
inline constexpr const char* kTitleRegistryId = "TITLES";

struct UserDataResult {
  /// Those of the keys asked for that have a value.
  TextMap Data;

  void List(Fields& field) { field("Data", Data); }
};

/// The caller's cloud save.
struct GetUserData {
  static constexpr const char* kOperation = "GetUserData";
  using Result = UserDataResult;

  /// Empty asks for all.
  TextList Keys;

  void List(Fields& field) { field("Keys", Keys); }
};

/// Changes the caller's cloud save. An empty value is stored like any other.
struct UpdateUserData {
  static constexpr const char* kOperation = "UpdateUserData";
  using Result = EmptyResult;

  TextMap Data;
  TextList KeysToRemove;

  void List(Fields& field) {
    field("Data", Data);
    field("KeysToRemove", KeysToRemove);
  }
};

/// What only server functions write. Of another player it gives the public keys, and of an empty or unknown id nothing.
struct GetUserReadOnlyData {
  static constexpr const char* kOperation = "GetUserReadOnlyData";
  using Result = UserDataResult;

  std::string PlayFabId;
  /// Empty asks for all.
  TextList Keys;

  void List(Fields& field) {
    field("PlayFabId", PlayFabId);
    field("Keys", Keys);
  }
};

}  // namespace clank::protocol
