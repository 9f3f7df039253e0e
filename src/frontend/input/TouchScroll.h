#pragma once

#include "engine/scene/Component.h"
#include "frontend/input/DragStrip.h"

namespace clank {

/// Eases its own object along one axis as the player drags anywhere on the screen, or turns the wheel.
class TouchScroll : public Component {
 public:
  /// Inverse, the default, has the content follow the pointer.
  void SetScrollingNormal() { m_IsScrollingInverse = false; }
  void SetScrollingInverse() { m_IsScrollingInverse = true; }
  /// Sends the content to this local position on its axis.
  void SetScrollLerpPos(float pos) { m_Scroller.m_Target = pos; }
  /// Ends the current touch.
  virtual void ResetTouch() { m_FingerTouched = false; }

  float m_ScrollerLerpSpeed = 5;
  /// Content units for each pixel of a drag.
  float m_ScrollSensitivity = 0.4f;
  /// Optional. The indicator travels to the end mark as the content scrolls.
  Ref<GameObject> m_ScrollIndicator;
  Ref<GameObject> m_ScrollIndicatorEnd;

 protected:
  struct Travel {
    /// 0 for x, 1 for y.
    int axis;
    float lowest;
    float highest;
    /// The limit at which the indicator is at its end.
    float end;
    /// What a drag is multiplied by when the scrolling is not inverse.
    float normalFactor;
  };
  virtual Travel GetTravel() const = 0;

 private:
  void Start() override;
  void Update() override;
  /// Moves the target as far as the player dragged or turned the wheel in this frame.
  void ReadInput(const Travel& travel);

  Vec3 m_ScrollIndicatorStartPos{0};
  /// The target, and where the pointer was in the last frame. The content's own position is the one on the way.
  DragStrip m_Scroller;
  bool m_IsScrollingInverse = true;
  bool m_FingerTouched = false;
};

class TouchScrollHorizontal final : public TouchScroll {
 public:
  /// The highest and the lowest local x.
  float m_ScrollLimitMinX = 60;
  float m_ScrollLimitMaxX = -500;

 private:
  Travel GetTravel() const override { return {0, m_ScrollLimitMaxX, m_ScrollLimitMinX, m_ScrollLimitMaxX, -2}; }
};

/// Goes back to the top whenever it is shown.
class TouchScrollVertical final : public TouchScroll {
 public:
  void ResetTouch() override;

  /// The highest and the lowest local y.
  float m_ScrollLimitMinY = 150;
  float m_ScrollLimitMaxY = 0;

 private:
  void OnEnable() override { ResetTouch(); }
  Travel GetTravel() const override { return {1, m_ScrollLimitMaxY, m_ScrollLimitMinY, m_ScrollLimitMinY, -1}; }
};

}  // namespace clank
