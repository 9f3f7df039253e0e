// The panels about coins and gems, and the prompts that ask something of the player: a rating, the newsletter and
// consent to the ads' use of data.

#include "economy/currency/NotEnoughGemScreen.h"
#include "economy/prompts/GDPR_Screen.h"
#include "economy/prompts/MailingListScreen.h"
#include "economy/prompts/RateScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/settings/DevScreen.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

void AddMailingList(StartLevel& start) {
  auto& mail = Layout::Load<MailingListScreen>(start.root, "economy/prompts/MailingListScreen");
  mail.Find("nameField")->AddComponent<MailNameKeyboardUpdate>(&mail);
  mail.Find("emailField")->AddComponent<EmailKeyboardUpdate>(&mail);

  // The developer button opens the links of the settings, and only where there are any.
  const Ref<DevScreen> links = start.root.Find<DevScreen>("DevScreen");
  std::vector<Ref<GameObject>> buttons;
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    Button& email = mode.menu->Offer("newsletter");
    email.OnClick(&mail, &MailingListScreen::OpenScreen);
    buttons.emplace_back(email.Node());
    if (DevScreen::HasLinks()) {
      Button& developer = mode.menu->Offer("developer");
      developer.OnClick(links.Get(), &DevScreen::OpenScreen);
      developer.Node().SetActive(false);
      buttons.emplace_back(developer.Node());
    } else {
      buttons.emplace_back();
    }
  }
  mail.m_MenuButtons = {buttons[0], buttons[1], buttons[2], buttons[3]};
}

}  // namespace

void AddEconomyPrompts(StartLevel& start) {
  Layout::Load<NotEnoughMoneyScreen>(start.root, "economy/currency/NotEnoughMoneyScreen");
  Layout::Load<NotEnoughGemScreen>(start.root, "economy/currency/NotEnoughGemScreen");
  AddMailingList(start);
  Layout::Load<RateScreen>(start.root, "economy/prompts/RateScreen");
  Layout::Load<GDPR_Screen>(start.root, "economy/prompts/GDPR_Screen");
}

}  // namespace clank
