#pragma once

#include "engine/scene/Component.h"

namespace clank {

/// Eases its object towards a local position.
class LerpSlider final : public Component {
 public:
  /// Each leaves the other axis where the object started.
  void SetLerpPos(float posX) { m_LerpPos = {posX, m_StartPos.y, 0}; }
  void SetLerpPosY(float posY) { m_LerpPos = {m_StartPos.x, posY, 0}; }

  float m_LerpSpeed = 7;

 private:
  void Awake() override { m_StartPos = Node().LocalPosition(); }
  void Update() override;

  Vec3 m_StartPos{0};
  Vec3 m_LerpPos{0};
};

/// Turns the pages of some content when the player drags anywhere on the screen, or turns the wheel.
class SliderManager final : public Component {
 public:
  explicit SliderManager(LerpSlider& content) : m_LerpSlider(content) {}

  /// Sends the content to the current page.
  void EvaluateScrollerPosition();

  /// Pages follow each other downwards, or else to the right.
  bool m_ScrollYAxis = true;
  /// From one page to the next.
  float m_ScrollButtonOffsetX = 1800;
  float m_ScrollButtonOffsetY = 800;
  /// How far vertical content can be pulled past its first page.
  float m_InitPosY = -50;
  /// The page, and the number of pages.
  int m_CurrentBtnSetIndex = 0;
  int m_MaxItemInABox = 12;

 private:
  void OnEnable() override;
  void Start() override { EvaluateScrollerPosition(); }
  void Update() override { EvaluateMouseSlider(); }
  TimedStep DelayEnable();
  void EvaluateMouseSlider();
  void Drag(Vec2 movement);

  Ref<LerpSlider> m_LerpSlider;
  Vec2 m_MouseStartPos{0};
  bool m_IsMouseDown = false;
  bool m_IsEnabled = false;
};

}  // namespace clank
