/*
 * Runs the newsletter sign-up from form to thanks page, with two keyboard fields that feed it a
 * name and an e-mail address. A field requests keyboard input, waits for the answer event, shows
 * the text on its label and passes it to the screen, which holds both values until the sign-up
 * button checks the address and opens the subscribe page. Once the game data has loaded, the
 * screen also switches the menus' e-mail and developer buttons, and the fields refresh their
 * labels.
 */
#include "economy/prompts/MailingListScreen.h"

#include <utility>

#include "backend/gateway/TitleSwitches.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/InputEvents.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/prompts/EmailAddress.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/input/TouchKeyboardManager.h"
#include "frontend/sound/SoundManager.h"
#include "platform/settings/Settings.h"

namespace clank {

void MailingListScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_FieldGroup = Find("form");
  m_ConfirmScreenGroup = Find("thanksPage");
  m_PlayerNameText = Find<Label>("nameField/text");
  m_ErrorText = Find<Label>("emailError");
  Find<Button>("signUp")->OnClick(this, &MailingListScreen::ConfirmButton);
  Find<Button>("screenGroup/close")->OnClick(this, &MailingListScreen::CloseScreen);
  Find<Button>("howTo")->OnClick(this, &MailingListScreen::CloseAndGoHowTo);
  Find<Button>("thanksDone")->OnClick(this, &MailingListScreen::CloseScreen);
  m_ScreenGroup->SetActive(false);
  ListenWhileEnabled(&MailingListScreen::CPlayer_OnGameDataFinishLoaded);
}

void MailingListScreen::OpenScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  // Each opening starts again from the profile's name, so a name typed in earlier is dropped. The
  // e-mail address is kept from one opening to the next.
  m_PlayerName = CPlayerData::m_PlayerName;
  m_PlayerNameText->SetText(m_PlayerName);
  m_ErrorText->Node().SetActive(false);
  GameInstance::m_MainMenuIsActive = false;
  m_ScreenGroup->SetActive(true);
  m_FieldGroup->SetActive(true);
  m_ConfirmScreenGroup->SetActive(false);
}

// The parts are appended with "&", so the configured address must already contain its "?" and a
// first parameter. Name and e-mail are encoded because a raw "&" in a name such as "Tom&Jo" would
// end the value after "Tom".
std::string MailingListScreen::SubscribeAddress(const std::string& email, const std::string& name) {
  // The list's interest group for players of this game.
  return Settings::Get("mailingList") + "&EMAIL=" + PercentEncoded(email) + "&FNAME=" + PercentEncoded(name) +
         "&group[4113]=4";
}

void MailingListScreen::ConfirmButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (!IsEmailAddress(m_Email)) {
    m_ErrorText->SetText(Localization::Translate("Invalid Email Address"));
    m_ErrorText->Node().SetActive(true);
    // The form stays open for another try; the error stays visible until the screen is opened
    // again.
    return;
  }
  Application::OpenUrl(SubscribeAddress(m_Email, m_PlayerName));
  CPlayerData::m_SubscribedEmail = true;
  m_ConfirmScreenGroup->SetActive(true);
  m_FieldGroup->SetActive(false);
  NimbusAnalytic::NewsletterSignUp(false);
}

void MailingListScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  GameInstance::m_MainMenuIsActive = true;
  m_ScreenGroup->SetActive(false);
}

void MailingListScreen::CloseAndGoHowTo() {
  // Closing first sets the main menu active again before the browser takes over.
  CloseScreen();
  HowToClaimGems();
}

void MailingListScreen::HowToClaimGems() {
  Application::OpenUrl(Settings::Get("newsletterGuide"));
}

void MailingListScreen::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  const bool isDone = CPlayerData::m_SubscribedEmail && CPlayerData::m_ClaimedNewsletterGemReward;
  // The buttons stay as they are while the server allows the sign-up and the player is not done
  // with it. A player who has subscribed but not claimed the gems is not done, and so keeps the
  // e-mail button.
  if (TitleSwitches::m_CanPromptEmailSubscribeScreen == 1 && !isDone) return;
  const MenuButtons& buttons = m_MenuButtons;
  for (const Ref<GameObject>& email : {buttons.m_EmailButton, buttons.m_UGEmailButton}) {
    if (email) email->SetActive(false);
  }
  for (const Ref<GameObject>& developer : {buttons.m_DevButton, buttons.m_UGDevButton}) {
    if (developer) developer->SetActive(true);
  }
}

void MailKeyboardField::Awake() {
  m_NameText = Find<Label>("text");
  ListenWhileEnabled(&MailKeyboardField::CPlayer_WaitForKeyboardInput);
  ListenWhileEnabled(&MailKeyboardField::CPlayer_OnGameDataFinishLoaded);
}

void MailKeyboardField::OnDisable() {
  // Cancels just the input this field asked for; without the flag, disabling an idle field would
  // cancel another one's request.
  if (std::exchange(m_WaitingInput, false)) TouchKeyboardManager::CancelInput();
}

void MailKeyboardField::StartEditing(int maxLength, bool doSpecialCharacterCheck, const char* purpose) {
  m_WaitingInput = TouchKeyboardManager::StartInput(maxLength, false, doSpecialCharacterCheck, purpose);
}

void MailKeyboardField::CPlayer_WaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
  // Both fields hear the same event, so the flag picks out the one that asked. It is cleared
  // before the text is looked at, so an empty answer ends the wait too.
  if (!std::exchange(m_WaitingInput, false) || event.m_Text.empty()) return;
  m_NameText->SetText(event.m_Text);
  Store(event.m_Text);
}

void MailKeyboardField::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  OnDataLoaded();
}

void MailNameKeyboardUpdate::Awake() {
  // The base finds the label and registers the listeners, so an override that left this call out
  // would get no input.
  MailKeyboardField::Awake();
  Find<Button>("edit")->OnClick(this, &MailNameKeyboardUpdate::OnEditNameButtonPress);
}

void MailNameKeyboardUpdate::OnDataLoaded() {
  m_NameText->SetText(CPlayerData::m_PlayerName);
}

void EmailKeyboardUpdate::Awake() {
  MailKeyboardField::Awake();
  Find<Button>("edit")->OnClick(this, &EmailKeyboardUpdate::OnEditEmailButtonPress);
}

void EmailKeyboardUpdate::OnDataLoaded() {
  m_NameText->Node().SetActive(true);
}

}  // namespace clank
