#pragma once

#include <array>

#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"

namespace clank {

class Button;
class RobotRigSetup;
class RotateAutoLerpBack;
struct CEventPlayer_GameDataFinishLoaded;

/// Chooses which of a game mode's three robots is the current one.
class MachineSwitchUI final : public Behaviour {
 public:
  void OnPressSwitchMachine(int index);
  /// Refreshes the highlight and the name.
  void Init();

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  Ref<RobotRigSetup> m_RobotRig;
  Ref<RotateAutoLerpBack> m_RobotDisplayRotate;

 private:
  void Awake() override;
  void OnEnable() override { Init(); }
  void CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) { Init(); }
  int& SelectedIndex() const;

  std::array<Ref<Button>, 3> m_Buttons;
};

}  // namespace clank
