#pragma once

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"
#include "frontend/input/DragStrip.h"

namespace clank {

class MainMenuMasterUI;

/// A page whose content, "strip", is dragged sideways by the touch area "viewport" above it. "back" closes it.
class Default_UI_Screen final : public Behaviour {
 public:
  void OpenScreen();
  /// Goes back to the main menu.
  void CloseScreen();
  /// The strip eases to its target from now on.
  void Init() { m_FinishLoading = true; }
  /// Puts the strip at its start, at once.
  void EvaluateSliderStartPos();
  void SliderJumpToStart() { m_Slider.m_Target = 0; }
  void SliderJumpToEnd() { m_Slider.m_Target = m_Slider.m_Lowest; }
  /// Puts the strip on its target.
  void UpdateSliderGroupPosition() { PlaceStrip(m_Slider.m_Target); }
  void OnBeginDrag();
  void OnDrag();

  // Set by the level.
  Ref<MainMenuMasterUI> m_MainMenu;
  /// How far a drag can take the strip, in canvas pixels.
  float& m_MinPosX = m_Slider.m_Lowest;
  float& m_MaxPosX = m_Slider.m_Highest;

 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void PlaceStrip(float x);

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_SliderGrp;
  bool m_FinishLoading = false;
  DragStrip m_Slider{.m_Lowest = -2850, .m_Highest = -785};
};

}  // namespace clank
