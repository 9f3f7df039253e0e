#pragma once

#include <string>

namespace clank {

/// Who is signed in to the server, and how much of what follows a sign-in has arrived. A base of PlayFabLogin.
struct Session {
  /// Empty until a login succeeds. Nothing ends a login before the game does.
  static inline std::string m_PlayerPlayFabID;
  /// Only the login with a custom id sets it.
  static inline std::string m_PlayerEntityID;
  static inline bool m_HasLogin = false;

  /// The championship bracket is ready, which is the last thing that the main menu waits for.
  static inline bool m_FinishLoadedChampData = false;
  /// Follows the bracket by a frame, with CFabEvent_FinishPlayfabDataLoading.
  static inline bool m_FinishedAllDataLoading = false;

  static bool PlayerLoginIsValid() { return !m_PlayerPlayFabID.empty(); }
};

}  // namespace clank
