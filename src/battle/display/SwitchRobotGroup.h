#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class Button;
class Image;
struct MachineStruct;

/// The button of one of the player's robot slots. Once marked destroyed it stays as it is.
class SwitchRobotGroup final : public Behaviour {
 public:
  /// Pictures the robot by its head, or else by its core, which it must have.
  void ShowRobot(const MachineStruct& machine);
  /// Invites the player to deploy this robot next.
  void SetAvailableSelectGlow(bool canGlow);
  void SetCurrentSelected(bool selected);
  void SetCurrentDestroyed(bool destroyed);
  bool IsDestroyed() const { return m_IsDestroyed; }

 private:
  void Awake() override;

  Ref<Button> m_Button;
  Ref<Image> m_Glow;
  Ref<Image> m_Cross;
  Ref<GameObject> m_AnimatedGlow;
  Ref<GameObject> m_DeployNextText;
  bool m_IsDestroyed = false;
};

}  // namespace clank
