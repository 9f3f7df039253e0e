#pragma once

#include "core/parts/GameMode.h"
#include "engine/text/Localization.h"
#include "garage/names/NameInput.h"

namespace clank {

struct CEventPlayer_OnSwitchGameMode;

/// Renames the current robot of one game mode.
class RobotRenameUI final : public NameInput {
 public:
  explicit RobotRenameUI(EGameMode gameMode) : m_GameMode(gameMode) {}

  /// Puts the name in the label "robotName" below `object`, or an invitation if the robot has none.
  static void ShowName(const GameObject& object, const std::string& name);

 private:
  void Awake() override;
  void OnNameTyped(const std::string& name) override;
  const char* Purpose() const override { return Term("Robot name"); }
  void CPlayer_OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& event);

  EGameMode m_GameMode;
};

}  // namespace clank
