#pragma once

namespace clank {

/// The game trusts no clock but the server's. A base of PlayFabLogin.
struct ServerTime {
  /// The time away has been told at least once in this run.
  static inline bool m_SuccessGetServerTime = false;
  /// A new day has begun for the championship, or for title shots.
  static inline bool m_IsChampionshipReset = false;
  static inline bool m_IsTitleShotReset = false;

  /// Answers with CFabEvent_EvaluateTimePassed. It does nothing while an earlier call is under way.
  static void GetGameStartTimestamp();
  /// Has the time away count from now. It does nothing while some is still to be told, which would be lost.
  static void SetGameStartTimestamp();

  /// Asks whether the championship's round is over, and starts the next.
  static void GetServerTimestamp();
  static void SetServerTimestamp();
  /// The same for the day's title shots.
  static void GetServerTimestampTitleShot();
  static void SetServerTimestampTitleShot();
};

/// What a new day on the server's clock sets going in the topics above the gateway. The gateway component provides it
/// as a Service; without it, a new day only sets the flags of ServerTime.
struct NewServerDay {
  virtual ~NewServerDay() = default;
  virtual void ChampionshipReset() {}
  virtual void TitleShotReset() {}
};

}  // namespace clank
