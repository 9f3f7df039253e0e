/*
 * Turns pages by moving a LerpSlider, which eases towards its target in its own update. While the
 * pointer is down, Drag moves the content directly and works out the page it would land on. The
 * release, or a notch of the wheel, then sends the content to that page.
 */
#include "garage/widgets/SliderManager.h"

#include "engine/scene/Input.h"

namespace clank {
namespace {

/// Keeps the press that opened the screen from starting a drag.
constexpr float kGuardSeconds = 0.1f;
constexpr float kDragGain = 1.5f;
/// The share of a page that a drag must cover to turn it.
constexpr float kTurnShare = 0.1f;

// Rounds to a page in the direction of the drag. With pages of 800, pulling on from page 0 gives 0
// at position 70 and 1 at position 90, as the line lies at 80. Pulling back from page 1, it lies
// at 720.
int PageAt(float position, float pageSize, float movement) {
  const float bias = movement > 0 ? kTurnShare : 1 - kTurnShare;
  return CeilToInt((position - pageSize * bias) / pageSize);
}

}  // namespace

void LerpSlider::Update() {
  Node().SetLocalPosition(Lerp(Node().LocalPosition(), m_LerpPos, Time::kDeltaTime * m_LerpSpeed));
}

void SliderManager::OnEnable() {
  StartStep(DelayEnable());
}

TimedStep SliderManager::DelayEnable() {
  // A drag cut off when the object was disabled must not go on when it returns.
  m_IsEnabled = m_IsMouseDown = false;
  co_await Wait(kGuardSeconds);
  m_IsEnabled = true;
}

// Later pages lie at positive y but at negative x: page 2 is at 1600 or at -3600.
void SliderManager::EvaluateScrollerPosition() {
  const auto page = static_cast<float>(m_CurrentBtnSetIndex);
  if (m_ScrollYAxis) {
    m_LerpSlider->SetLerpPosY(m_ScrollButtonOffsetY * page);
  } else {
    m_LerpSlider->SetLerpPos(-m_ScrollButtonOffsetX * page);
  }
}

void SliderManager::EvaluateMouseSlider() {
  if (!m_IsEnabled || !m_LerpSlider->Node().IsActive()) return;
  if (Input::WasPointerPressed()) {
    m_MouseStartPos = Input::PointerPosition();
    m_IsMouseDown = true;
  }
  if (Input::WasPointerReleased()) {
    m_IsMouseDown = false;
    EvaluateScrollerPosition();
  }
  if (m_IsMouseDown) {
    Drag(Input::PointerPosition() - m_MouseStartPos);
    // Moved along in each update, so that Drag gets only the latest movement.
    m_MouseStartPos = Input::PointerPosition();
  } else if (Input::Wheel() != 0) {
    // One page per update, however far the wheel turned, and never past the first or last.
    m_CurrentBtnSetIndex = Clamp(m_CurrentBtnSetIndex + (Input::Wheel() < 0 ? 1 : -1), 0, m_MaxItemInABox - 1);
    EvaluateScrollerPosition();
  }
}

void SliderManager::Drag(Vec2 movement) {
  // A finger that rests before it lifts has not changed its mind.
  if ((m_ScrollYAxis ? movement.y : movement.x) == 0) return;

  const auto lastPage = static_cast<float>(m_MaxItemInABox - 1);
  Vec3 position = m_LerpSlider->Node().LocalPosition();
  if (m_ScrollYAxis) {
    position.y = Clamp(position.y + movement.y * kDragGain, m_InitPosY, m_ScrollButtonOffsetY * lastPage);
    m_LerpSlider->SetLerpPosY(position.y);
    m_CurrentBtnSetIndex = PageAt(position.y, m_ScrollButtonOffsetY, movement.y);
  } else {
    position.x = Clamp(position.x + movement.x * kDragGain, -m_ScrollButtonOffsetX * lastPage, 0.0f);
    m_LerpSlider->SetLerpPos(position.x);
    // Horizontal positions are negative, so PageAt gives 0, -1, -2 and the sign is turned.
    m_CurrentBtnSetIndex = -PageAt(position.x, m_ScrollButtonOffsetX, movement.x);
  }
  // Target and position are now the same, which leaves nothing to ease during a drag.
  m_LerpSlider->Node().SetLocalPosition(position);
}

}  // namespace clank
