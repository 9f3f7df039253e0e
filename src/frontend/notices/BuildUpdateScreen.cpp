/*
 * Shows two prompts, each opened by an event: one with the current and the latest version, whose
 * confirm button leads to the store, and one that offers to mail a crash text. Store and mail
 * address come from the settings; without the first the confirm button is hidden, and without the
 * second the report prompt stays shut. The crash text is kept in a member between the event and
 * the press that mails it.
 */
#include "frontend/notices/BuildUpdateScreen.h"

#include <fmt/format.h>

#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

// Every platform setting other than "iOS" selects the Android page.
const std::string& StorePage() {
  return Settings::Get(Settings::Get("platform") == "iOS" ? "storePageIOS" : "storePageAndroid");
}

}  // namespace

void BuildUpdateScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_CurrentVersionText = Find<Label>("currentVersion");
  m_LatestVersionText = Find<Label>("latestVersion");
  m_ReportErrorScreen = Find("report");
  // Decided once, on waking. Without a store page the prompt can still be read and cancelled.
  Find("screenGroup/confirm")->SetActive(!StorePage().empty());
  Find<Button>("screenGroup/confirm")->OnClick(this, &BuildUpdateScreen::OnPressUpdate);
  Find<Button>("screenGroup/cancel")->OnClick(this, &BuildUpdateScreen::CloseScreen);
  Find<Button>("report/confirm")->OnClick(this, &BuildUpdateScreen::OnPressReportError);
  Find<Button>("report/cancel")->OnClick(this, &BuildUpdateScreen::CloseReportErrorScreen);
  ListenWhileEnabled(&BuildUpdateScreen::OnGameVersionNotLatest);
  ListenWhileEnabled(&BuildUpdateScreen::CPlayer_OnOpenCrashReportScreen);
}

void BuildUpdateScreen::OpenScreen() {
  m_ScreenGroup->SetActive(true);
}

void BuildUpdateScreen::CloseScreen() {
  m_ScreenGroup->SetActive(false);
}

void BuildUpdateScreen::OnPressUpdate() {
  Application::OpenUrl(StorePage());
  Application::Quit();
}

void BuildUpdateScreen::OpenCrashErrorScreen() {
  m_ReportErrorScreen->SetActive(!Settings::Get("supportMail").empty());
}

void BuildUpdateScreen::OnPressReportError() {
  // Subject and body are encoded because a space, a line break or an & in the crash text would
  // otherwise break up the query part of the mailto address.
  Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::Get("supportMail"),
                                   PercentEncoded("Warhulk Error Report"),
                                   PercentEncoded("My Body\r\n" + m_CrashString)));
}

void BuildUpdateScreen::CloseReportErrorScreen() {
  m_ReportErrorScreen->SetActive(false);
}

void BuildUpdateScreen::OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event) {
  m_CurrentVersionText->SetText(fmt::format("{}", event.m_CurrentVersion));
  m_LatestVersionText->SetText(fmt::format("{}", event.m_LatestVersion));
  OpenScreen();
}

void BuildUpdateScreen::CPlayer_OnOpenCrashReportScreen(const CEventPlayer_OpenCrashReportScreen& event) {
  // Stored before the prompt opens, so a press mails the text of the latest event; an earlier text
  // is overwritten.
  m_CrashString = event.m_Text;
  OpenCrashErrorScreen();
}

}  // namespace clank
