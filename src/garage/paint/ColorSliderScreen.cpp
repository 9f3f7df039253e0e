/*
 * Edits a working copy of the robot's tints, m_Colors, with one slider per colour channel.
 * OpenScreen picks the robot of the current game mode and loads the copy; moving a slider changes
 * the copy and the preview, and OnReleaseSlider stores the copy in the profile and the machine.
 * The selected group and the primary or secondary switch decide, through TintOf, which tints a
 * slider changes and which values ShowSelection puts on the sliders. OpenScreen must run before
 * any painting, since it sets m_CurrentRobot.
 */
#include "garage/paint/ColorSliderScreen.h"

#include "battle/menu/MainScreenCamera.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiClip.h"
#include "frontend/sound/SoundManager.h"
#include "garage/screen/InventoryMainUI.h"
#include "garage/widgets/SliderUI.h"

namespace clank {
namespace {

// Ties a slider's object name to the ColorVector3 member it edits, so the loops need no case per
// channel.
struct Channel {
  const char* slider;
  float ColorVector3::*value;
};
constexpr std::array<Channel, 3> kChannels{
    {{"red", &ColorVector3::x}, {"green", &ColorVector3::y}, {"blue", &ColorVector3::z}}};

/// In the order of kTintsByBodyPart.
constexpr std::array kPainters{&RobotRigSetup::SetHeadTintColor, &RobotRigSetup::SetCoreTintColor,
                               &RobotRigSetup::SetArmTintColor, &RobotRigSetup::SetLegTintColor};

void Chime() {
  SoundManager::PlayAudio("SFX_UIChime3");
}

}  // namespace

void ColorSliderScreen::Awake() {
  m_ScreenGrp = Find("screenGroup");
  for (std::size_t i = 0; i < kChannels.size(); ++i) {
    m_Sliders[i] = Find(kChannels[i].slider)->AddComponent<SliderUI>();
    m_Sliders[i]->m_SliderEvent.Add(this, &ColorSliderScreen::UpdatePercent, kChannels[i].value);
    m_Sliders[i]->m_OnReleaseEvent.Add(this, &ColorSliderScreen::OnReleaseSlider);
  }
  for (const EGroup group : EnumValues<EGroup>()) {
    Find<Button>(fmt::format("paint{}", EnumName(group)))
        ->OnClick(this, &ColorSliderScreen::SetCurrentSelectedPart, group);
  }
  Find<Button>("primary")->OnClick(this, &ColorSliderScreen::OnPressPaintButton, false);
  Find<Button>("secondary")->OnClick(this, &ColorSliderScreen::OnPressPaintButton, true);
  Find<Button>("resetColor")->OnClick(this, &ColorSliderScreen::OnPressResetColor);
  Find<Button>("back")->OnClick(this, &ColorSliderScreen::CloseScreen);
  ListenWhileEnabled(&ColorSliderScreen::CPlayer_GameDataFinishLoaded);
}

void ColorSliderScreen::CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  m_Colors = CPlayerData::CurrentTints();
  // Nothing is painted here, as m_CurrentRobot has no robot until OpenScreen has run.
  ShowSelection();
}

void ColorSliderScreen::OpenScreen() {
  const EGameMode mode = CPlayerData::m_CurrentGameMode;
  m_CurrentRobot = mode == EGameMode::UG ? m_UGRobot : m_Robot;
  GameInstance::m_IsRobotColorDirtyList.at(CPlayerData::CurrentMachinePosition(mode)) = true;
  m_MainCamera->SetCustomizationScreenView();
  // The copy and the switch are set before SetCurrentSelectedPart, which uses both to place the
  // sliders.
  m_Colors = CPlayerData::CurrentTints();
  m_IsTweakingSecondaryColor = false;
  SetCurrentSelectedPart(EGroup::Overall);
  m_ScreenGrp->SetActive(true);
}

void ColorSliderScreen::CloseScreen() {
  (CPlayerData::m_CurrentGameMode == EGameMode::UG ? m_UGInventoryScreen : m_InventoryScreen)->OpenScreen();
  m_MainCamera->ResetScreenView();
  m_ScreenGrp->SetActive(false);
}

void ColorSliderScreen::SetCurrentSelectedPart(EGroup group) {
  Chime();
  if (group != m_CurrentSelectedPart) Find<UiClip>("currentPartClip")->Play();
  m_CurrentSelectedPart = group;
  // Runs even if the group is unchanged, since OpenScreen relies on it to show freshly loaded
  // colours.
  ShowSelection();
}

void ColorSliderScreen::OnPressPaintButton(bool isSecondary) {
  Chime();
  if (isSecondary == m_IsTweakingSecondaryColor) return;
  m_IsTweakingSecondaryColor = isSecondary;
  Find<UiClip>("partTypeClip")->Play();
  ShowSelection();
}

void ColorSliderScreen::OnPressResetColor() {
  Chime();
  // Resets the primary and secondary tints of the whole robot, whatever is selected.
  m_Colors = {};
  PaintPreview();
  ShowSelection();
  // No slider was released, so the reset is stored by a direct call.
  OnReleaseSlider();
}

void ColorSliderScreen::UpdatePercent(float ColorVector3::*channel, float percent) {
  // With Overall selected the loop sets Head, Core, Arm and Leg. Overall itself maps to Core,
  // which is just written twice with the same value.
  for (const EGroup group : EnumValues<EGroup>()) {
    const bool isSelected = m_CurrentSelectedPart == group || m_CurrentSelectedPart == EGroup::Overall;
    if (isSelected) TintOf(group).*channel = percent;
  }
  PaintPreview();
}

void ColorSliderScreen::OnReleaseSlider() {
  CPlayerData::SetCurrentTints(m_Colors);
  CPlayerData::GetPlayerCurrentMachineRef(CPlayerData::m_CurrentGameMode).Tints() = m_Colors;
}

ColorVector3& ColorSliderScreen::TintOf(EGroup group) {
  // The list holds two tints per body part, primary then secondary. Arm is 3, so bodyPart is 2 and
  // the index 4, or 5 for secondary; Overall uses Core's 2 or 3. Reordering EGroup would break
  // this.
  const int bodyPart = static_cast<int>(group == EGroup::Overall ? EGroup::Core : group) - 1;
  return m_Colors.*kTintsByBodyPart.at(2 * bodyPart + (m_IsTweakingSecondaryColor ? 1 : 0));
}

void ColorSliderScreen::ShowSelection() {
  for (std::size_t i = 0; i < kChannels.size(); ++i) {
    m_Sliders[i]->SetSliderPosByPercent(TintOf(m_CurrentSelectedPart).*kChannels[i].value);
  }
  Find<Label>("currentPart")->SetTerm(std::string(EnumName(m_CurrentSelectedPart)));
  Find<Label>("partType")->SetTerm(m_IsTweakingSecondaryColor ? Term("Secondary") : Term("Primary"));

  UiElement& screen = *m_ScreenGrp->GetComponent<UiElement>();
  screen.Set("group", static_cast<int>(m_CurrentSelectedPart));
  screen.Set("isSecondary", m_IsTweakingSecondaryColor);
}

void ColorSliderScreen::PaintPreview() const {
  RobotRigSetup& robot = *m_CurrentRobot;
  // Index 5, for instance, is painter 2 with the secondary flag: the arms' second colour.
  for (std::size_t i = 0; i < kTintsByBodyPart.size(); ++i) {
    (robot.*kPainters[i / 2])(m_Colors.*kTintsByBodyPart[i], i % 2 == 1);
  }
  // A tank takes the leg colours, through a setter outside kPainters.
  robot.SetTankTintColor(m_Colors.m_LegColorTint, false);
  robot.SetTankTintColor(m_Colors.m_LegSecondaryColorTint, true);
}

}  // namespace clank
