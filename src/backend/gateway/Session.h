#pragma once

#include <string>

namespace clank {

/// Who is signed in to the server, and how much of what follows a sign-in has arrived. A base of PlayFabLogin.
struct Session {
  /// Empty until a login succeeds. Nothing ends a login before the game does.
  static inline std::string m_PlayerPlayFabID;
  /// Only the login with a custom id sets it.
  static inline std::string m_PlayerEntityID;
  /// What the last login gave to sign later calls with. The chat and the relay present it, and the server takes the
  /// caller from it.
  static inline std::string m_SessionTicket;
  static inline bool m_HasLogin = false;
  /// 0 or 1 for the account's whole life, so that two groups of players can be compared.
  static inline int m_UserPropertyIndex = 0;

  /// The championship bracket is ready, which is the last thing that the main menu waits for.
  static inline bool m_FinishLoadedChampData = false;
  /// Follows the bracket by a frame, with CFabEvent_FinishPlayfabDataLoading.
  static inline bool m_FinishedAllDataLoading = false;

  static bool PlayerLoginIsValid() { return !m_PlayerPlayFabID.empty(); }

  /// Answers with CFabEvent_ReconnectSuccess, or with a CFabEvent_ReconnectLogin that prompts.
  static void TestConnectionValid();
};

}  // namespace clank
