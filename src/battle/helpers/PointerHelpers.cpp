/*
 * Places an object at the pointer's position in the world, and queues one event for a press and
 * one for its release.
 */
#include "battle/helpers/PointerHelpers.h"

#include "core/app/CGameManager.h"
#include "core/events/InputEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace clank {

TimedStep FollowMouse::DelayCheckDevice() {
  constexpr float kDelay = 0.5f;
  co_await Wait(kDelay);
  if (!CGameManager::m_IsMobile) m_PosOffset = Vec3(0);
}

void FollowMouse::Update() {
  Node().SetPosition(Camera::Main()->ScreenToWorldPoint({Input::PointerPosition(), m_OffsetZ}) + m_PosOffset);
}

void CRaycastTouch::TouchScreenButton() {
  m_MouseDown = true;
  m_MouseStartPos = Input::PointerPosition();
  CEventManager::QueueEvent(CEventPlayer_TouchScreen{});
}

void CRaycastTouch::Update() {
  // A release counts only after TouchScreenButton, and clearing the flag limits it to one event
  // per press.
  if (!m_MouseDown || !Input::WasPointerReleased()) return;
  m_MouseDown = false;
  // Moving 192 across a screen 1920 wide gives an x of 0.1.
  const Vec2 drag = (Input::PointerPosition() - m_MouseStartPos) / Screen::Size();
  CEventManager::QueueEvent(CEventPlayer_TouchReleased{Vec3(drag, 0)});
}

}  // namespace clank
