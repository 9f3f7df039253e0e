/*
 * Runs a page with a sideways strip. OnDrag places the strip straight on its target, while Update
 * places it at the eased position once loading has finished. Both go through PlaceStrip and share
 * m_Slider.
 */
#include "frontend/menu/Default_UI_Screen.h"

#include "core/profile/CPlayerData.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

/// On a screen this wide the strip moves just as far as the pointer.
constexpr float kReferenceWidth = 1100;
constexpr float kEaseSpeed = 5;

}  // namespace

void Default_UI_Screen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_SliderGrp = Find("strip");
  Find<Button>("back")->OnClick(this, &Default_UI_Screen::CloseScreen);
  Find<TouchArea>("viewport")->OnBeginDrag(this, &Default_UI_Screen::OnBeginDrag);
  Find<TouchArea>("viewport")->OnDrag(this, &Default_UI_Screen::OnDrag);
  ListenWhileEnabled(&Default_UI_Screen::CPlayer_OnStartGame);
}

void Default_UI_Screen::OpenScreen() {
  OpenPopup(m_ScreenGroup);
  EvaluateSliderStartPos();
}

void Default_UI_Screen::CloseScreen() {
  m_MainMenu->OpenScreen();
  m_ScreenGroup->SetActive(false);
}

void Default_UI_Screen::EvaluateSliderStartPos() {
  // Sets the target and the shown position together, so Update has nothing left to ease when the
  // page opens.
  m_Slider.Jump(0);
  UpdateSliderGroupPosition();
}

void Default_UI_Screen::OnBeginDrag() {
  m_Slider.BeginDrag(Input::PointerPosition().x);
}

void Default_UI_Screen::OnDrag() {
  if (!CPlayerData::m_HasFinishedTutorial) return;
  // Converts screen travel to strip travel: on a group 2200 wide the scale is 2, so a drag of 10
  // moves the target by 20.
  const float scale = m_ScreenGroup->GetComponent<UiElement>()->Size().x / kReferenceWidth;
  PlaceStrip(m_Slider.DragBy(Input::PointerPosition().x, scale));
}

void Default_UI_Screen::Update() {
  // Until Init has run, only OnDrag and UpdateSliderGroupPosition move the strip.
  if (!m_FinishLoading) return;
  m_Slider.Ease(kEaseSpeed);
  PlaceStrip(m_Slider.m_Shown);
}

void Default_UI_Screen::PlaceStrip(float x) {
  m_SliderGrp->SetLocalPosition({x, m_SliderGrp->LocalPosition().y, 0});
}

void Default_UI_Screen::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  m_ScreenGroup->SetActive(false);
  Init();
}

}  // namespace clank
