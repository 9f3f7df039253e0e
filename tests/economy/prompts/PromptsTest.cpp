/*
 * Checks the screens that ask the player for something, such as a rating, an e-mail address or
 * consent, and a button that opens a web address. The tests deliver events or tap, and then read
 * the traces left behind: keys in Preferences, flags in CPlayerData and the list of addresses the
 * game opened. TitleSwitches can hold a screen back, so a test sets the switch before the step
 * that depends on it.
 */
#include <gtest/gtest.h>

#include "backend/gateway/TitleSwitches.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/InputEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/profile/CPlayerData.h"
#include "economy/prompts/EmailAddress.h"
#include "economy/prompts/GDPR_Screen.h"
#include "economy/prompts/MailingListScreen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Layout.h"
#include "platform/settings/Settings.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// Each key holds 0 or 1 and a missing one reads as 0, so the sum is the number of prompts marked
// as shown.
int ShownKeys() {
  int shown = 0;
  for (const char* key : {"ShowRateScreen", "ShowRateScreen2", "ShowRateScreen3", "ShowRateScreen4"}) {
    shown += Preferences::GetInt(key);
  }
  return shown;
}

TEST(RateScreen, ClosingMarksAsManyPromptsAsItsCount) {
  OpenMenu("starter");
  for (const auto& [count, marked] : {std::pair{1, 1}, {3, 3}, {4, 4}, {0, 0}, {5, 0}}) {
    for (const char* key : {"ShowRateScreen", "ShowRateScreen2", "ShowRateScreen3", "ShowRateScreen4"}) {
      // Clears the marks of the round before; otherwise the four left by a count of 4 would still
      // be there when 0 and 5 are expected to mark none.
      Preferences::DeleteKey(key);
    }
    Deliver(CEventUI_OpenRateScreen{count});
    EXPECT_TRUE(Shows("RateScreen/questionPage"));
    Tap("RateScreen/screenGroup/close");
    EXPECT_EQ(ShownKeys(), marked) << count;
  }
  EXPECT_FALSE(CPlayerData::m_HasRatedGame);
}

TEST(RateScreen, RatingPays500GemsASecondLaterAndFeedbackPaysNothing) {
  Settings::Set("storePageAndroid", "https://store.example/clankfray");
  Settings::Set("supportMail", "pilots@clankfray.example");
  OpenMenu("starter");
  const std::vector<std::string>& urls = OpenedUrls();
  const int gems = CPlayerData::m_GemAmount;

  Deliver(CEventUI_OpenRateScreen{1});
  Tap("RateScreen/dislike");
  Tap("RateScreen/feedback");
  ASSERT_EQ(urls.size(), 1U);
  EXPECT_EQ(urls[0],
            "mailto:pilots@clankfray.example?subject=Warhulk%20Feedback&body=Feedback%0D%0APlease%20write%20to%20me.");
  // The screen was opened with a count of 1, yet sending feedback marks all four prompts, where
  // closing it would have marked one.
  EXPECT_EQ(ShownKeys(), 4);
  EXPECT_FALSE(CPlayerData::m_HasRatedGame);

  Deliver(CEventUI_OpenRateScreen{1});
  Tap("RateScreen/like");
  Tap("RateScreen/rate");
  EXPECT_EQ(urls.back(), "https://store.example/clankfray");
  EXPECT_FALSE(Shows("RateScreen/screenGroup"));
  // The reward is not paid on the tap: the balance is unchanged here and 500 higher only after the
  // second has run.
  EXPECT_EQ(CPlayerData::m_GemAmount, gems);
  RunSeconds(1);
  EXPECT_EQ(CPlayerData::m_GemAmount, gems + 500);
  EXPECT_TRUE(CPlayerData::m_HasRatedGame);
  EXPECT_TRUE(Shows("NotEnoughGemScreen/getGemScreen"));
  EXPECT_TRUE(GameInstance::m_StopCoinGemTextLerp);
}

TEST(RateScreen, TheFirstPromptComesAsTheCurtainLiftsOnAPlayerWhoHasPlayedAWhile) {
  OpenMenu("veteran");
  ASSERT_GE(CPlayerData::m_PlayerRank, 10);
  GameInstance::m_PlayerAge = 2;
  TitleSwitches::m_CanPromptRatingScreen = 0;
  Deliver(CEventPlayer_FinishHideLoadingScreen{});
  EXPECT_FALSE(Shows("RateScreen/screenGroup"));

  TitleSwitches::m_CanPromptRatingScreen = 1;
  Deliver(CEventPlayer_FinishHideLoadingScreen{});
  RunFrames(1);
  EXPECT_TRUE(Shows("RateScreen/screenGroup"));
  Tap("RateScreen/screenGroup/close");
  // The switch, the age and the rank are as they were, so only what the first showing left behind
  // can keep the screen away.
  Deliver(CEventPlayer_FinishHideLoadingScreen{});
  RunFrames(1);
  EXPECT_FALSE(Shows("RateScreen/screenGroup"));  // Asked once.
}

// A quoted local part and an address literal in brackets are accepted. Forms that a mail header
// allows around an address, such as a display name, angle brackets or a comment, are refused, and
// so are surrounding spaces.
TEST(EmailAddress, AcceptsOnlyABareAddress) {
  const struct {
    const char* text;
    bool isAddress;
  } cases[] = {
      {"pilot@clankfray.example", true},
      {"rivet.queen+news@mail.example", true},
      {"\"odd name\"@example.org", true},
      {"admin@[192.0.2.1]", true},
      {"Rivet Queen <pilot@clankfray.example>", false},
      {"<pilot@clankfray.example>", false},
      {" pilot@clankfray.example", false},
      {"pilot@clankfray.example ", false},
      {"pilot(comment)@clankfray.example", false},
      {"pilot@", false},
      {"@clankfray.example", false},
      {"pilot..x@clankfray.example", false},
      {".pilot@clankfray.example", false},
      {"pilot@clankfray..example", false},
      {"pilot", false},
      {"", false},
      {"a@b@c", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsEmailAddress(c.text), c.isAddress) << c.text;
}

// The typing panel names the field it fills.
void Fill(std::string_view field, const std::string& text) {
  Tap(std::string("MailingListScreen/") + std::string(field) + "/edit");
  EXPECT_EQ(Scene::Persistent().Find<Label>("purpose")->Text(), field == "emailField" ? "E-mail" : "Name");
  Type(text);
  PressKey(EKey::Enter);
  RunFrames(2);
}

TEST(MailingList, SendsAValidAddressIntactAndRefusesAnInvalidOne) {
  StartHost();
  Settings::Set("notificationPermission", "allow");  // The device's question would cover the menu.
  Settings::Set("gameServiceSignIn", "accept");
  InstallProfile("starter");
  StartServer();
  // The switch has to be on the server before the game signs in, so the parts are started one by
  // one here instead of through OpenMenu.
  Admin({"set-title", "m_CanPromptEmailSubscribeScreen", "1"});
  InstallAccount("starter");
  RegisterLevels();
  Scene::LoadLevel("Start");
  RunFrames(1);
  WaitForCurtain();
  // The switch comes with the sign-in, after the menu has set itself up.
  Scene::LoadLevel("Start");
  RunFrames(1);
  WaitForCurtain();
  const std::vector<std::string>& urls = OpenedUrls();
  Tap("MainMenu/newsletter");
  EXPECT_FALSE(GameInstance::m_MainMenuIsActive);
  EXPECT_EQ(TextOf("MailingListScreen/nameField/text"), CPlayerData::m_PlayerName);

  Fill("emailField", "Rivet <rivet+news@mail.example>");
  Tap("MailingListScreen/signUp");
  EXPECT_EQ(TextOf("MailingListScreen/emailError"), "Invalid Email Address");
  EXPECT_TRUE(urls.empty());
  EXPECT_FALSE(CPlayerData::m_SubscribedEmail);

  Fill("emailField", "rivet+news@mail.example");
  Fill("nameField", "Rivet Queen");
  Fill("nameField", "");  // Cancelled: the name stays.
  Tap("MailingListScreen/signUp");
  ASSERT_EQ(urls.size(), 1U);
  // The plus sign must travel as %2B, since a bare plus in a query is commonly read as a space and
  // would change the address. The name is still Rivet Queen, as the empty entry did not replace
  // it.
  EXPECT_EQ(urls[0],
            Settings::Get("mailingList") + "&EMAIL=rivet%2Bnews%40mail.example&FNAME=Rivet%20Queen&group[4113]=4");
  EXPECT_TRUE(CPlayerData::m_SubscribedEmail);
  EXPECT_TRUE(Shows("MailingListScreen/thanksPage"));
  Tap("MailingListScreen/howTo");
  EXPECT_EQ(urls.back(), Settings::Get("newsletterGuide"));
  EXPECT_FALSE(Shows("MailingListScreen/screenGroup"));
  EXPECT_TRUE(GameInstance::m_MainMenuIsActive);
}

TEST(MailingList, WithTheSwitchOffTheMenusOfferTheDeveloperInstead) {
  Settings::Set("fanGroup", "https://fans.clankfray.example");
  TitleSwitches::m_CanPromptEmailSubscribeScreen = 0;
  OpenMenu("starter");
  for (const char* menu : {"MainMenu", "UGMainMenu"}) {
    EXPECT_FALSE(Scene::Level().Find(std::string(menu) + "/newsletter")->IsActive()) << menu;
    EXPECT_TRUE(Scene::Level().Find(std::string(menu) + "/developer")->IsActive()) << menu;
  }
}

TEST(ConsentScreen, AsksOnceAndTheAdsReadTheAnswer) {
  LaunchMenu("");
  RunFrames(2);
  EXPECT_TRUE(Scene::Level().Find("GDPR_Screen/screenGroup")->IsActive());
  const std::vector<std::string>& urls = OpenedUrls();
  Scene::Level().Find<GDPR_Screen>("GDPR_Screen")->onPLClick();
  EXPECT_EQ(urls.back(), Settings::Get("privacyPolicy"));
  Scene::Level().Find<GDPR_Screen>("GDPR_Screen")->onNoClick();
  // The first key records that an answer was given, the second what it was. A refusal leaves 0 in
  // the second, which a missing key would read as too, so the first is needed to tell a refusal
  // from no answer.
  EXPECT_EQ(Preferences::GetInt("result_gdpr"), 1);
  EXPECT_EQ(Preferences::GetInt("result_gdpr_sdk"), 0);
  EXPECT_FALSE(Scene::Level().Find("GDPR_Screen/screenGroup")->IsActive());

  Scene::LoadLevel("Start");
  RunFrames(2);
  EXPECT_FALSE(Scene::Level().Find("GDPR_Screen/screenGroup")->IsActive());
}

TEST(GoToWebsite, OpensItsAddress) {
  StartHost();
  const std::vector<std::string>& urls = OpenedUrls();
  GameObject& button = *Layout::Load(Scene::Level(), "frontend/menu/NoCoreScreen").Find("confirm");
  button.AddComponent<GoToWebsite>("https://chat.example/pilots");
  // The button is reached by a click at its tap point, so its parent is shown and two frames run
  // first; a hidden button would have no such point to dereference.
  button.Parent()->SetActive(true);
  RunFrames(2);
  ClickAt(*UiInspector::Inspect(button)->tapPoint);
  EXPECT_EQ(urls, std::vector<std::string>{"https://chat.example/pilots"});
}

}  // namespace
}  // namespace clank::test
