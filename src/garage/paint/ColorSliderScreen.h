#pragma once

#include <array>

#include "core/framework/Behaviour.h"
#include "core/parts/RobotTints.h"

namespace clank {

class InventoryMainUI;
class MainScreenCamera;
class RobotRigSetup;
class SliderUI;
struct CEventPlayer_GameDataFinishLoaded;

/// Paints the current robot. The robot on show follows the sliders, and the profile does when one is released.
class ColorSliderScreen final : public Behaviour {
 public:
  void OpenScreen();
  /// Leads back to the current game mode's garage.
  void CloseScreen();

  // Set by the level.
  Ref<RobotRigSetup> m_Robot;
  Ref<RobotRigSetup> m_UGRobot;
  Ref<MainScreenCamera> m_MainCamera;
  Ref<InventoryMainUI> m_InventoryScreen;
  Ref<InventoryMainUI> m_UGInventoryScreen;

 private:
  enum class EGroup { Overall, Head, Core, Arm, Leg };

  void Awake() override;
  void CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void SetCurrentSelectedPart(EGroup group);
  void OnPressPaintButton(bool isSecondary);
  void OnPressResetColor();
  void UpdatePercent(float ColorVector3::*channel, float percent);
  void OnReleaseSlider();

  /// The primary or secondary tint, whichever is being changed. The core stands for the whole robot.
  ColorVector3& TintOf(EGroup group);
  void ShowSelection();
  void PaintPreview() const;

  Ref<GameObject> m_ScreenGrp;
  Ref<RobotRigSetup> m_CurrentRobot;
  /// Red, green and blue.
  std::array<Ref<SliderUI>, 3> m_Sliders;
  RobotTints m_Colors;
  EGroup m_CurrentSelectedPart = EGroup::Overall;
  bool m_IsTweakingSecondaryColor = false;
};

}  // namespace clank
