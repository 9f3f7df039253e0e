/*
 * Moves the strip of pages by keeping a target and easing the shown position towards it in each
 * update. The wheel, drags and jumps all change the target, but a drag also sets the shown
 * position, so that the strip stays with the pointer. Wheel and drag wait for the end of the
 * tutorial, while jumps work during it.
 */
#include "garage/skills/SkillPages.h"

#include "core/profile/CPlayerData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/TouchArea.h"

namespace clank {
namespace {

constexpr float kPageWidth = 1100;
constexpr float kPageCount = 3;
/// How much of a neighbouring page shows.
constexpr float kPeek = 100;
constexpr float kLerpSpeed = 5;
constexpr float kUnitsPerNotch = kPageWidth / 3;

}  // namespace

void SkillPages::Awake() {
  m_SliderGrp = Find("strip");
  TouchArea& area = *Node().GetComponent<TouchArea>();
  area.OnBeginDrag(this, &SkillPages::OnBeginDrag);
  area.OnDrag(this, &SkillPages::OnDrag);
}

void SkillPages::Update() {
  if (CPlayerData::m_HasFinishedTutorial) SetTarget(m_PosX + Input::Wheel() * kUnitsPerNotch);
  m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::kDeltaTime * kLerpSpeed);
  m_SliderGrp->SetLocalPosition({m_LerpPosX, m_SliderGrp->LocalPosition().y, 0});
}

void SkillPages::SliderJumpToStart() {
  m_PosX = 0;
  m_CurrentGroupIndex = 0;
}

void SkillPages::SliderJumpToGroup(int groupIndex) {
  if (groupIndex == m_CurrentGroupIndex) return;
  // Going back from page 2 to page 1 stops at -1100 + 100 = -1000, and going forward to it at
  // -1100.
  SetTarget(-kPageWidth * static_cast<float>(groupIndex) + (groupIndex < m_CurrentGroupIndex ? kPeek : 0));
  m_CurrentGroupIndex = groupIndex;
}

void SkillPages::OnBeginDrag() {
  m_LastPosX = Input::PointerPosition().x;
}

void SkillPages::OnDrag() {
  if (!CPlayerData::m_HasFinishedTutorial) return;
  SetTarget(m_PosX + Screen::Width() / kPageWidth * (Input::PointerPosition().x - m_LastPosX));
  m_LerpPosX = m_PosX;
  m_LastPosX = Input::PointerPosition().x;
}

// Keeps the target between 100 - 1100 * 2 = -2100 and 0, so page 2 rests at -2100, not -2200.
void SkillPages::SetTarget(float posX) {
  m_PosX = Clamp(posX, kPeek - kPageWidth * (kPageCount - 1), 0.0f);
}

}  // namespace clank
