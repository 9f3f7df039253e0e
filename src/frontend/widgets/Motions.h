#pragma once

#include <string>

#include "core/framework/Behaviour.h"

namespace clank {

class UiClip;

/// Eases the menu's camera back to where it was when it woke.
class LerpToPosition final : public Behaviour {
 public:
  float m_LerpSpeed = 5;

 private:
  void Awake() override;
  void Update() override;

  Vec3 m_RestPosition{0};
};

/// Shows a drag, over and over: an object waits at one anchor, speeds to another, and waits there.
class UI_Lerp final : public Behaviour {
 public:
  Ref<GameObject> m_SelfTransform;
  Ref<GameObject> m_StartPos;
  Ref<GameObject> m_EndPos;
  Vec3 m_StartOffset{0};
  Vec3 m_EndOffset{0};
  float m_LerpSpeed = 3;
  /// In seconds.
  float m_StartHoldTime = 1;
  float m_EndHoldTime = 1;
  /// The path sags by up to this share of the screen's height.
  bool m_EnableUpDownPosAdd = true;
  float m_UpDownScreenPercent = -0.25f;
  float m_UpDownLerpSpeed = 1.7f;
  float m_ScreenHeight = 1080;

 private:
  struct Run {
    float timer = 0;
    float acceleration = 0;
    float percent = 0;
    float sagPercent = 0;
  };

  void Update() override;
  void Advance();

  Run m_Run;
};

/// Holds the clip on its object at the first frame for a moment each time that it is shown.
class DelayPlayAnim final : public Behaviour {
 public:
  /// In seconds.
  float m_DelayTime = 0.1f;
  bool m_PlaySound = false;
  std::string m_SoundName = "SFX_TotalPartGet";

 private:
  void OnEnable() override;
  void OnDisable() override { StopSteps(); }
  TimedStep Play(Ref<UiClip> clip);
};

}  // namespace clank
