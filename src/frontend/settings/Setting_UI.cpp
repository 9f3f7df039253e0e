// The page itself and its options.

#include "frontend/settings/Setting_UI.h"

#include "backend/cloud/CCloudSaving.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "economy/notifications/PushNotificationManager.h"
#include "engine/scene/Application.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"
#include "garage/widgets/SliderUI.h"

namespace clank {
namespace {

void Chime() {
  SoundManager::PlayAudio("SFX_UIChime3");
}

/// Flips the option, and returns what it is now.
bool Toggle(bool& option) {
  Chime();
  option = !option;
  return option;
}

// The profile stores what is taken off the volume, not the volume itself: a slider at 0.75 stores
// 0.25, and full volume is 0. The sound manager is called after the value is stored, so that it
// can work from the new one.
void SetVolume(float& decrease, float percent) {
  decrease = 1 - percent;
  SoundManager::Instance()->EvaluateSoundVolume();
}

}  // namespace

void Setting_UI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_VersionText = Find<Label>("version");
  Find<Button>("back")->OnClick(this, &Setting_UI::CloseScreen);
  BindOptions();
  BindLanguages();
  BindAccount();
  ListenWhileEnabled(&Setting_UI::CPlayer_OnStartGame);
}

// Connects each option's button to its handler and keeps the button's "mark" child, which the
// handlers switch on and off to show the state. The volume sliders are components added here, and
// the references to them are needed by PlaceSliders().
void Setting_UI::BindOptions() {
  const auto bind = [this](std::string_view name, void (Setting_UI::*handler)()) {
    Find<Button>(name)->OnClick(this, handler);
    return Find(name)->Find("mark");
  };
  m_MusicButtonChecker = bind("music", &Setting_UI::OnPressMusicButton);
  m_SFXButtonChecker = bind("effects", &Setting_UI::OnPressSFXButton);
  m_NotificationButtonChecker = bind("notifications", &Setting_UI::OnPressNotificationButton);
  m_LightButtonChecker = bind("lights", &Setting_UI::OnPressLightButton);
  m_AutoFightButtonChecker = bind("autoFight", &Setting_UI::OnPressAutoFightButton);
  m_EnableUIButtonChecker = bind("fightDisplay", &Setting_UI::OnPressEnableUIButton);
  m_AutoModeGlow = bind("automatic", &Setting_UI::OnPressAutoModeButton);
  m_ManualModeGlow = bind("manual", &Setting_UI::OnPressManualModeButton);

  const auto bindSlider = [this](std::string_view name, void (Setting_UI::*handler)(float)) -> SliderUI& {
    auto& slider = Find(name)->AddComponent<SliderUI>();
    slider.m_PercentMultiplier = 100;
    slider.m_SliderEvent.Add(this, handler);
    return slider;
  };
  m_SliderMusic = bindSlider("musicVolume", &Setting_UI::UpdatePercentMusicVolume);
  m_SliderSFX = bindSlider("effectsVolume", &Setting_UI::UpdatePercentSFXVolume);
}

// Sets the main menu flag and hides the display robot; CloseScreen() undoes both, so the two must
// stay a pair. Version, account colours and sliders are refreshed on each opening, since a login
// or a volume may have changed while the page was closed.
void Setting_UI::OpenScreen() {
  GameInstance::m_MainMenuIsActive = false;
  OpenPopup(m_ScreenGroup);
  CGameMode::SetMainMenuDisplayRobotVisibility(false);
  ShowVersion();
  ColorAccountButtons(CCloudSaving::IsAuthenticated());
  PlaceSliders();
}

void Setting_UI::ShowVersion() {
  m_VersionText->SetText(Localization::Format("Version %1", {Application::Version()}));
}

void Setting_UI::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  ClosePopup(m_ScreenGroup);
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
}

// The marks and the lights wait for this event because they show the profile, which is loaded by
// then. A light index other than 0 or 1 leaves both light groups as they are.
void Setting_UI::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  EvaluateCheckerVisibility();
  if (CPlayerData::m_SelectedLightIndex == 0) OnSelectLigh1();
  if (CPlayerData::m_SelectedLightIndex == 1) OnSelectLigh2();
}

// Sets the marks from the profile. A volume mark stands for full volume only, so a decrease of
// 0.25 leaves it off here. The fight display option is stored as a "disable" flag, hence the
// negation.
void Setting_UI::EvaluateCheckerVisibility() {
  m_MusicButtonChecker->SetActive(CPlayerData::m_MusicVolumeDecrease == 0);
  m_SFXButtonChecker->SetActive(CPlayerData::m_SoundVolumeDecrease == 0);
  m_NotificationButtonChecker->SetActive(CPlayerData::m_EnablePushNotification);
  m_LightButtonChecker->SetActive(CPlayerData::m_SelectedLightIndex == 0);
  m_AutoFightButtonChecker->SetActive(CPlayerData::m_IsEnableAutoFight);
  m_EnableUIButtonChecker->SetActive(!CPlayerData::m_IsDisableFightUI);
  ShowControlMode();
}

void Setting_UI::OnPressMusicButton() {
  ToggleVolume(CPlayerData::m_MusicVolumeDecrease, *m_MusicButtonChecker);
}

void Setting_UI::OnPressSFXButton() {
  ToggleVolume(CPlayerData::m_SoundVolumeDecrease, *m_SFXButtonChecker);
}

// Any decrease other than 0 counts as off: from 0.25 or from 1 a press goes to full volume, and
// from 0 it goes to silence. The sliders are placed last, because they are read from the decrease
// that has just changed.
void Setting_UI::ToggleVolume(float& decrease, GameObject& checker) {
  Chime();
  // The state after the press, not before it.
  const bool isOn = decrease != 0;
  SetVolume(decrease, isOn ? 1 : 0);
  checker.SetActive(isOn);
  PlaceSliders();
}

void Setting_UI::UpdatePercentMusicVolume(float percent) {
  SetVolume(CPlayerData::m_MusicVolumeDecrease, percent);
}

void Setting_UI::UpdatePercentSFXVolume(float percent) {
  SetVolume(CPlayerData::m_SoundVolumeDecrease, percent);
}

// Turns the stored decrease back into a position: 0.25 places the slider at 0.75.
void Setting_UI::PlaceSliders() {
  m_SliderMusic->SetSliderPosByPercent(1 - CPlayerData::m_MusicVolumeDecrease);
  m_SliderSFX->SetSliderPosByPercent(1 - CPlayerData::m_SoundVolumeDecrease);
}

void Setting_UI::OnPressNotificationButton() {
  m_NotificationButtonChecker->SetActive(Toggle(CPlayerData::m_EnablePushNotification));
  // Toggle() has already written the option, so this tests the new value. Switching it off makes
  // no call to the notification manager.
  if (CPlayerData::m_EnablePushNotification) PushNotificationManager::RegisterNotification();
}

void Setting_UI::OnPressAutoFightButton() {
  m_AutoFightButtonChecker->SetActive(Toggle(CPlayerData::m_IsEnableAutoFight));
  // Goes through the mode button's own handler, so the dirty mark and the glows follow. Turning
  // auto fight off leaves the control mode alone.
  if (CPlayerData::m_IsEnableAutoFight) OnPressAutoModeButton();
}

// The one path for changing the mode, used by both mode buttons and by auto fight. The profile is
// written first, because ShowControlMode() reads the glows from it.
void Setting_UI::SelectControlMode(bool isManual) {
  Chime();
  CPlayerData::m_IsManualControlMode = isManual;
  GameInstance::SetDataDirty(DataDirty::m_IsManualControlMode);
  ShowControlMode();
}

void Setting_UI::ShowControlMode() {
  m_AutoModeGlow->SetActive(!CPlayerData::m_IsManualControlMode);
  m_ManualModeGlow->SetActive(CPlayerData::m_IsManualControlMode);
}

void Setting_UI::OnPressEnableUIButton() {
  // Toggle() returns whether the display is now disabled, and the mark shows the opposite.
  m_EnableUIButtonChecker->SetActive(!Toggle(CPlayerData::m_IsDisableFightUI));
}

void Setting_UI::OnPressLightButton() {
  Chime();
  // Index 1 goes to 0 and any other index goes to 1, so presses alternate between the two schemes.
  CPlayerData::m_SelectedLightIndex == 1 ? OnSelectLigh1() : OnSelectLigh2();
  m_LightButtonChecker->SetActive(CPlayerData::m_SelectedLightIndex == 0);
}

// Keeps the stored index and the visible hangar together. Both light groups are set from outside,
// and must be set before the first call, which can come as early as the loading of the profile.
void Setting_UI::SelectLight(int index) {
  CPlayerData::m_SelectedLightIndex = index;
  m_LightGroup1->SetActive(index == 0);
  m_LightGroup2->SetActive(index == 1);
}

}  // namespace clank
