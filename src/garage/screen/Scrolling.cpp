// What a touch does when it drags no part: it scrolls the open row, or turns the robot.

#include <algorithm>

#include "battle/menu/RotateAutoLerpBack.h"
#include "core/app/GameInstance.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "garage/cards/DragDirection.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

constexpr int kCardsThatFit = 6;
/// At the end of a row, the card this many from the last stands at kScrollEndOffsetX.
constexpr int kScrollCountReduction = 4;
constexpr float kScrollEndOffsetX = -50;
/// The share of the way that a row eases each second.
constexpr float kEasing = 5;
/// The paint screen's controls take this share of the height.
constexpr float kPaintControlsHeight = 0.4f;

/// How much further things move than the finger.
float DragFactor() {
  return std::clamp(Screen::Width() / 1100, 3.0f, 4.0f);
}

}  // namespace

void InventoryMainUI::EvaluateSlider() {
  if (Input::WasPointerPressed()) {
    m_IsSliderPressed = true;
    m_PressStartPos = Input::PointerPosition();
    m_LastPosX = m_PressStartPos.x;
  }
  if (Input::WasPointerReleased()) m_IsSliderPressed = false;
  if (m_IsDraggingPartUI) return;
  if (m_IsSliderPressed) OnDrag();
  m_PosX = std::clamp(m_PosX + Input::Wheel() * kPosXOffset, m_MinPosX, kMaxPosX);
}

void InventoryMainUI::OnDrag() {
  const Vec2 pointer = Input::PointerPosition();
  const float move = DragFactor() * (pointer.x - m_LastPosX);
  if (m_CurrentInventoryGroupIndex == EInventoryIndex::Customize) {
    if (pointer.y > kPaintControlsHeight * Screen::Height()) m_RobotDisplayRotate->RotateHorizontally(move);
  } else if (m_ScreenGroup->IsActive() ? m_CurrentInventoryGroupIndex == EInventoryIndex::Main
                                       : GameInstance::m_MainMenuIsActive) {
    m_RobotDisplayRotate->RotateHorizontally(move);
  } else if (IsSidewaysDrag(m_PressStartPos, pointer, pointer.x)) {
    m_PosX = std::clamp(m_PosX + move, m_MinPosX, kMaxPosX);
  } else {
    return;
  }
  m_LastPosX = pointer.x;
}

void InventoryMainUI::UpdateScrollLimitX(bool updateSliderGroupPos) {
  const int count = CurrentCardCount();
  m_MinPosX = std::min(kScrollEndOffsetX - kPosXOffset * (count - kScrollCountReduction), kMaxPosX);
  m_IsInventorySlideable = count > kCardsThatFit;
  if (!updateSliderGroupPos) return;
  m_PosX = m_LerpPosX = kMaxPosX;
  UpdateSliderGroupLerpPosition();
}

void InventoryMainUI::UpdateSliderGroupLerpPosition() {
  if (CurrentKind() == EPartSlot::None) return;
  m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::kDeltaTime * kEasing);
  const Row& row = m_Rows.at(CurrentKind());
  row.slider->SetLocalPosition({m_LerpPosX, row.slider->LocalPosition().y, 0});
  Find("emptyRow")->SetActive(row.cards.empty());

  const float reach = (Screen::Width() + kPosXOffset) / 2;
  for (std::size_t i = 0; i < row.cards.size(); ++i)
    row.cards[i]->SetInView(std::abs(m_LerpPosX + kPosXOffset * i) < reach);
}

}  // namespace clank
