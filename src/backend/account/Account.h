#pragma once

#include <string>

namespace clank {

/// The player's account: its name, its age, its end, and what the operator can read there. A base of PlayFabLogin.
struct Account {
  /// Gives the profile the account's name and age. When another device has used the account since, this one takes it
  /// over and loads the cloud save.
  static void PF_GetAccountInfo(const std::string& playfabID);
  /// Answers with CFabEvent_GetPlayerProfileSuccess.
  static void PF_GetPlayerProfile(const std::string& playfabID);
  /// Answers with CFabEvent_UpdateDisplayNameStatus.
  static void UpdateUserDisplayName(const std::string& name);
  /// Answers with CFabEvent_Server_DeleteAccountCallback when it has worked.
  static void Server_MarkDeletion(bool bCancelDelete);

  static void AddPlayerIAPBoughtCount();
  /// Stores the purchase tally.
  static void UpdateIAPData(const std::string& data);

  /// Starts the career again on the server, and then fetches everything as after a login.
  static void ResetAllPlayerData();
  static void ResetAllUGPlayerData();
};

}  // namespace clank
