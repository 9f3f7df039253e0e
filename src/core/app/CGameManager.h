#pragma once

#include <optional>

#include "core/events/AppEvents.h"
#include "core/framework/CSingleton.h"

namespace clank {

/// The seconds until the next midnight UTC, when the championship's round closes.
float GetChampionshipTimeLeft();

/// Runs the application's life: loads the profile, changes levels, advances the profile's timers and decides when to
/// save.
class CGameManager final : public CSingleton<CGameManager> {
 public:
  /// The save files have been read, and the game has been told.
  static inline bool m_InitLoaded = false;
  /// Seconds since the manager's first frame.
  static inline float m_TotalGameSceneTime = 0;
  /// The profile's age in seconds, time away included.
  static inline double m_TotalTimePassed = 0;
  /// The last time away, in seconds.
  static inline double m_LastTimePassed = 0;
  static inline bool m_IsMobile = false;

  static float TotalGameSceneTime() { return m_TotalGameSceneTime; }
  static double TotalTimePassed() { return m_TotalTimePassed; }
  /// Also stores it, because the time away is added to the stored total.
  static void SetTotalTimePassed(double seconds);
  /// False at the very start of a run, when level changes and saves are dropped.
  static bool CanChangeScene();

  // Each save happens at most once in 5 s, never before sign-in is over, and not for a profile that looks lost.

  /// The main file and the cloud save.
  void SaveGameData();
  void SaveBackupData();
  /// The save that goes with a level change, at most once in 5 minutes.
  void SaveGame();

  /// The quit prompt calls these. Opening it saves.
  static void OpenCloseGameScreen();
  static void ExitCloseGameScreen();

  bool m_IsOpenCloseGameScreen = false;
  /// Offers and ads treat the player as one without purchases.
  bool m_DebugForceNoInstantCrate = false;

 private:
  /// Holds a save back for a while after the last.
  struct SaveLock {
    bool isSet = false;
    float age = 0;

    void Advance();
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLevelLoaded(std::string_view level) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event);
  void CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& event);

  TimedStep DelaySaveGame();
  TimedStep DelayLoadScene(ELevelName level);

  std::int64_t m_FrameCount = 0;
  SaveLock m_HasSavedGame;
  SaveLock m_HasSavedBackupGame;
  bool m_CanSaveGame = false;
  float m_CanSaveGameTimer = 0;
  /// The type of fight to bring back when the quit prompt closes.
  int m_LastScreenIndex = 0;
  /// A level change waits for the curtain to close, and then holds its load until it is due.
  bool m_IsWaitingForCurtain = false;
  std::optional<LevelLoad> asyncLoad;
};

}  // namespace clank
