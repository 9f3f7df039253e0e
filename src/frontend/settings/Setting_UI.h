#pragma once

#include <string_view>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class Image;
class Label;
class SliderUI;

/// The settings page and its pop-ups. The options are fields of the profile, and are saved with it.
class Setting_UI final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();

  // Options. A slider leaves its tick as it is, and the tick then turns the volume full up.

  void OnPressMusicButton();
  void OnPressSFXButton();
  /// From 0 to 1.
  void UpdatePercentMusicVolume(float percent);
  void UpdatePercentSFXVolume(float percent);
  void OnPressNotificationButton();
  /// Turning it on also selects automatic control.
  void OnPressAutoFightButton();
  void OnPressAutoModeButton() { SelectControlMode(false); }
  void OnPressManualModeButton() { SelectControlMode(true); }
  void OnPressEnableUIButton();
  void OnPressLightButton();
  void OnSelectLigh1() { SelectLight(0); }
  void OnSelectLigh2() { SelectLight(1); }
  void EvaluateCheckerVisibility();

  // Language

  void OnPressLanguage();
  void CloseLanguageScreen();
  /// Takes the name of one of the language screen's buttons, such as "France".
  void OnPressLanguageSelect(std::string_view language);

  // The account

  void OnPressSaveGame();
  void OpenWillCloudSaveScreen();
  void CloseWillCloudSaveScreen();
  /// Signs in to the game service. A player who is signed in sees the account code, and may sign out.
  void OnPressConnect();
  void OnPressGameServiceSignOut();
  void CloseSignOutScreen();
  /// Suggests signing in to keep the progress safe.
  void OpenPromptCloudSaveScreen();
  void ClosePromptCloudSaveScreen();
  void OpenPromptResetGameScreen();
  void ClosePromptResetGameScreen();
  void OnPressDeleteAccount();
  void CloseDeleteAccountScreen();
  void OnPressConfirmDeleteAccount() { RequestDeletion(false); }
  void OnPressCancelDeleteAccount() { RequestDeletion(true); }
  void OnPressCloseDeleteConfirmScreen(bool quitGame);
  void OpenBetaTesterResetPromptScreen();
  /// Starts the game again, with a tester's gems.
  void ClaimBetaTesterReward();

  // Set by the level: the hangar in each light scheme.
  Ref<GameObject> m_LightGroup1;
  Ref<GameObject> m_LightGroup2;

 private:
  void Awake() override;
  void Start() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event);
  void OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event);
  void OnDeleteAccountCallback(const CFabEvent_Server_DeleteAccountCallback& event);

  void BindOptions();
  void BindLanguages();
  void BindAccount();
  void ToggleVolume(float& decrease, GameObject& checker);
  void PlaceSliders();
  void ShowVersion();
  void SelectControlMode(bool isManual);
  void ShowControlMode();
  void SelectLight(int index);
  void MarkCurrentLanguage();
  TimedStep ReapplyArabic();
  void ColorAccountButtons(bool isSignedIn);
  void RequestDeletion(bool isCancel);
  void CheckBetaTester();

  Ref<GameObject> m_ScreenGroup;
  Ref<Label> m_VersionText;
  Ref<GameObject> m_MusicButtonChecker;
  Ref<GameObject> m_SFXButtonChecker;
  Ref<GameObject> m_NotificationButtonChecker;
  Ref<GameObject> m_LightButtonChecker;
  Ref<GameObject> m_AutoFightButtonChecker;
  Ref<GameObject> m_EnableUIButtonChecker;
  Ref<GameObject> m_AutoModeGlow;
  Ref<GameObject> m_ManualModeGlow;
  Ref<SliderUI> m_SliderMusic;
  Ref<SliderUI> m_SliderSFX;
  Ref<Image> m_GooglePlayButtonImage;
  Ref<Image> m_CloudButtonImage;

  Ref<GameObject> m_LanguageScreen;
  Ref<GameObject> m_GameServiceSignOutGroup;
  Ref<GameObject> m_PromptCloudSaveScreenGroup;
  Ref<GameObject> m_WillCloudSavePopupGroup;
  Ref<GameObject> m_PromptResetGameScreenGroup;
  Ref<GameObject> m_BetaTesterResetPromptScreen;
  Ref<GameObject> m_DeleteAccountScreen;
  Ref<GameObject> m_DeleteAccountCancelScreen;
  Ref<GameObject> m_DeleteAccountConfimedScreen;
  Ref<GameObject> m_DeleteAccountCancelConfimedScreen;

  bool m_IsAwaitingDeletion = false;
  bool m_IsBetaTester = false;
  bool m_GetPlayerTagSuccess = false;
  bool m_HasClaimedBetaTestReward = false;
};

}  // namespace clank
