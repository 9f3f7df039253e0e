#pragma once

#include <string>

#include "core/app/LevelName.h"

// Launch, levels and the application.

namespace clank {

/// The screens that a tutorial step can wait for.
// clang-format off
enum class EScreen {
  None, MainMenu, Inventory, Championship, Shop, Option, ChampTierMap, InventoryHead, InventoryCore, InventoryArm,
  InventoryLeg, InventoryWeapon, InventoryChip
};
// clang-format on

/// The profile is ready. Comes shortly after launch, and again after every level load.
struct CEventPlayer_GameDataFinishLoaded {};
/// Asks for another level.
struct CEventPlayer_ChangeScene {
  ELevelName m_SceneName = ELevelName::None;
};
/// Shows the loading curtain for this many seconds without a level load.
struct CEventPlayer_StartFakeLoadingScreen {
  float m_LoadTime = 0;
};
struct CEventPlayer_FinishHideLoadingScreen {};
/// The seconds since the last save, by the server's clock.
struct CFabEvent_EvaluateTimePassed {
  int m_TimePassed = 0;
};

/// The profile looks lost, or out of step with the cloud save.
struct CEventPlayer_OpenCloudSyncResetScreen {};
/// The player pressed the back key.
struct CEventPlayer_PlayerQuiting {};
struct CEventPlayer_AudioFinishRecorded {};
struct CEventPlayer_OpenCrashReportScreen {
  std::string m_Text;
};

struct CEventUI_GameVersionNotLatest {
  float m_CurrentVersion = 0;
  float m_LatestVersion = 0;
};
struct CEventPlayer_OnGameServiceLoginSuccess {};

/// The state of the first-run tutorial is known, or has changed.
struct CEventPlayer_TutorialFinished {
  bool m_IsFinished = false;
};
struct CEventPlayer_OpenedScreen {
  EScreen m_ScreenOpened = EScreen::None;
};

}  // namespace clank
