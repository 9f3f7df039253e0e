/*
 * Sets the front fill to the new share at once and lets a second fill trail behind it. UpdateHP
 * goes through ShowShares, which sets the target and starts the countdown; FixedUpdate waits it
 * out and then lowers the trail. FindItems runs from whichever call comes first, and both updates
 * are passed on to the connected bar.
 */
#include "battle/display/HPBar.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace clank {
namespace {

constexpr float kTrailDelay = 1;
/// Whole bars a second.
constexpr float kTrailSpeed = 1;

float Share(float part, float whole) {
  return whole == 0 ? 0 : part / whole;
}

float Squared(float value) {
  return value * value;
}

void ShowNumber(const Ref<Label>& label, std::string_view preText, int number) {
  if (label) label->SetText(std::string(preText) + FormatThousands(number));
}

}  // namespace

void HPBar::Awake() {
  FindItems();
}

void HPBar::FindItems() {
  // A second run would set the fills back to 1 and wipe out what the bar shows.
  if (m_HPBar_Top) return;
  m_HPBar_Top = Find<Image>("top");
  m_HPBar_Delay = Find<Image>("delay");
  m_HPBar_HealMax = Find<Image>("healMax");
  if (Node().TryFind("hpText")) m_HPText = Find<Label>("hpText");
  if (Node().TryFind("atkText")) m_AtkText = Find<Label>("atkText");
  for (const Ref<Image>& image : {m_HPBar_Top, m_HPBar_Delay, m_HPBar_HealMax}) image->SetFill(1);
}

void HPBar::UpdateHP(float hp, float hpMax, std::string_view preText) {
  ShowShares(Squared(Share(hp, hpMax)), Squared(Share(m_HPHealMax, hpMax)));
  ShowNumber(m_HPText, preText, FloorToInt(hp));
  // Links must not form a ring, or the bars would call each other without end.
  if (m_ConnectedBar) m_ConnectedBar->UpdateHP(hp, hpMax);
}

void HPBar::UpdateAtkPowerText(int atkPower, std::string_view preText) {
  FindItems();
  ShowNumber(m_AtkText, preText, atkPower);
  if (m_ConnectedBar) m_ConnectedBar->UpdateAtkPowerText(atkPower);
}

void HPBar::ShowShares(float share, float healShare) {
  FindItems();
  m_TargetPercent = share;
  m_HPBar_Top->SetFill(share);
  m_HPBar_HealMax->SetFill(healShare);
  // The timer is not restarted, so more hits during the countdown do not put off the trail.
  m_StartCountdown = true;
}

void HPBar::FixedUpdate() {
  if (m_StartCountdown) m_CountdownTimer += Time::kFixedDeltaTime;
  if (m_CountdownTimer > kTrailDelay) {
    m_StartCountdown = false;
    m_CountdownTimer = 0;
    m_IsLerping = true;
  }
  if (!m_IsLerping) return;
  const float trail = m_HPBar_Delay->Fill() - Time::kFixedDeltaTime * kTrailSpeed;
  m_IsLerping = trail > m_TargetPercent;
  // A drop from 1 to 0.25 takes 0.75 s after the wait and ends exactly on the target. After
  // healing, the target lies above the trail, which then jumps up to it.
  m_HPBar_Delay->SetFill(std::max(trail, m_TargetPercent));
}

}  // namespace clank
