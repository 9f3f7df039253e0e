#pragma once

#include <string_view>

#include "core/framework/Behaviour.h"

namespace clank {

class Image;
class Label;

/// An HP or booster bar, with a trail that shows what was just lost. Its layout has the images "top", "delay" and
/// "healMax", and may have the labels "hpText" and "atkText".
class HPBar final : public Behaviour {
 public:
  /// The bar shows the square of the share, so half the HP fills a quarter of it.
  void UpdateHP(float hp, float hpMax, std::string_view preText = "");
  void UpdateAtkPowerText(int atkPower, std::string_view preText = "");

  /// A second bar that mirrors this one, or empty.
  Ref<HPBar> m_ConnectedBar;

 private:
  void Awake() override;
  void FixedUpdate() override;

  /// A bar is updated while it is hidden too, perhaps before it has ever been shown.
  void FindItems();
  void ShowShares(float share, float healShare);

  Ref<Image> m_HPBar_Top;
  Ref<Image> m_HPBar_Delay;
  Ref<Image> m_HPBar_HealMax;
  Ref<Label> m_HPText;
  Ref<Label> m_AtkText;
  float m_HPHealMax = 0;
  float m_TargetPercent = 1;
  bool m_StartCountdown = false;
  float m_CountdownTimer = 0;
  bool m_IsLerping = false;
};

}  // namespace clank
