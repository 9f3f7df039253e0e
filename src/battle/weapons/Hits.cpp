/*
 * Advance only clears the hit flag once its time is up; raising it is left to the struct's users.
 */
#include "battle/weapons/Hits.h"

#include "core/events/FightEvents.h"
#include "core/framework/CEventManager.h"

namespace clank {

void HitCoolDown::Advance() {
  if (!m_HasHit) return;
  m_HasHitRefreshTimer += Time::kDeltaTime;
  if (m_HasHitRefreshTimer < m_HasHitRefreshTime) return;
  m_HasHitRefreshTimer = 0;
  m_HasHit = false;
}

void ShakeCameraForSpeed(float speed, float multiplier) {
  constexpr float kFirm = 2.5f;
  constexpr float kHard = 5;
  // With a multiplier of 2, a speed of 2.5 sends nothing, 4 sends 0.2 and 6 sends 0.5.
  if (speed > kFirm) CEventManager::QueueEvent(CEventPlayer_ShakeCamera{(speed > kHard ? 0.25f : 0.1f) * multiplier});
}

}  // namespace clank
