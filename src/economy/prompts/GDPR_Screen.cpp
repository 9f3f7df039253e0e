/*
 * Shows the consent question at each start until one answer is stored; yes and no both go through
 * one method that saves the choice and hides the panel. A separate button component opens a web
 * address.
 */
#include "economy/prompts/GDPR_Screen.h"

#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "platform/settings/Settings.h"

namespace clank {

void GDPR_Screen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("confirm")->OnClick(this, &GDPR_Screen::onYesClick);
  Find<Button>("cancel")->OnClick(this, &GDPR_Screen::onNoClick);
  Find<Button>("privacyPolicy")->OnClick(this, &GDPR_Screen::onPLClick);
}

void GDPR_Screen::Start() {
  m_ScreenGroup->SetActive(Preferences::GetInt("result_gdpr", 0) == 0);
}

void GDPR_Screen::onYesClick() {
  Answer(1);
}

void GDPR_Screen::onNoClick() {
  Answer(0);
}

void GDPR_Screen::Answer(int hasConsent) {
  // This key means "answered", the next one holds the choice: after a no they are 1 and 0, so the
  // question stays hidden.
  Preferences::SetInt("result_gdpr", 1);
  Preferences::SetInt("result_gdpr_sdk", hasConsent);
  m_ScreenGroup->SetActive(false);
}

void GDPR_Screen::onPLClick() {
  Application::OpenUrl(Settings::Get("privacyPolicy"));
}

void GoToWebsite::Awake() {
  Node().GetComponent<Button>()->OnClick(this, &GoToWebsite::GoToLink);
}

void GoToWebsite::GoToLink() {
  if (!m_WebLink.empty()) Application::OpenUrl(m_WebLink);
}

}  // namespace clank
