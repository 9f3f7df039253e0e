#pragma once

#include <string>

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class Label;

/// Tells of a newer version of the game, and offers to mail an error report.
class BuildUpdateScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  /// Opens the store page and quits.
  void OnPressUpdate();
  /// Does nothing when the settings name nobody to mail.
  void OpenCrashErrorScreen();
  void OnPressReportError();
  void CloseReportErrorScreen();

 private:
  void Awake() override;
  void OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event);
  void CPlayer_OnOpenCrashReportScreen(const CEventPlayer_OpenCrashReportScreen& event);

  Ref<GameObject> m_ScreenGroup;
  Ref<Label> m_CurrentVersionText;
  Ref<Label> m_LatestVersionText;
  Ref<GameObject> m_ReportErrorScreen;
  std::string m_CrashString;
};

}  // namespace clank
