/*
 * Delivers backend and player events to an open menu and checks the notices that answer them: lost
 * connection, server message, timed game event, new version and error report. Links are not
 * followed but collected by OpenedUrls, so a test can compare the exact address. Settings that a
 * notice reads are set before the menu opens.
 */
#include <gmock/gmock.h>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "platform/settings/Settings.h"
#include "support/ExpectedErrors.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using testing::ElementsAre;

// The age is taken off the present time in seconds: 3 hours gives a time 10,800 seconds ago, and a
// negative age lies in the future.
void DeliverNews(const char* title, int hoursOld) {
  const auto time = static_cast<protocol::UtcTime>(WallClock::UtcNow() - hoursOld * 3600);
  Deliver(CFabEvent_GetNewsUpdate{{{{title, "Twice the crates", time}}}});
  RunSeconds(0.6f);
}

TEST(NoConnection, StaysUntilARetryFindsThePlayerSignedIn) {
  OpenMenu();
  Session::m_HasLogin = false;
  Deliver(CFabEvent_ReconnectLogin{true});
  Tap("retry");
  // The button stays away for the whole attempt: still hidden after 19 seconds, back for another
  // tap after 20.
  RunSeconds(19);
  EXPECT_FALSE(Shows("retry"));
  RunSeconds(1);

  Tap("retry");
  Session::m_HasLogin = true;
  Session::m_PlayerPlayFabID = "PILOT";
  RunSeconds(4.6f);
  EXPECT_FALSE(Shows("NoInternetConnectionScreen/screenGroup"));
}

TEST(ServerText, AMessageShowsUntilItIsDismissed) {
  OpenMenu();
  Deliver(CFabEvent_SendCustomMessage{"<b>Hello</b>"});
  EXPECT_EQ(TextOf("ServerTextScreen/screenGroup/message"), "<b>Hello</b>");
  Tap("ServerTextScreen/screenGroup/confirm");
  EXPECT_FALSE(Shows("ServerTextScreen/screenGroup"));
}

TEST(ServerText, AnEventIsLiveForADayAndPromptsOnce) {
  OpenMenu();
  // In turn: no fields at all, two fields instead of three, a negative number of days, and a good
  // title whose time is still an hour ahead.
  const std::pair<const char*, int> noEvents[] = {{"Patch notes", 1}, {"1_Short", 1}, {"-1_A_B", 1}, {"1_A_B", -1}};
  for (const auto& [title, hoursOld] : noEvents) {
    DeliverNews(title, hoursOld);
    EXPECT_FALSE(Shows("gameEvent") || Shows("MainMenu/event")) << title;
  }

  DeliverNews("1_Today only_Crate frenzy", 3);
  EXPECT_EQ(TextOf("gameEvent/headline"), "Crate frenzy");
  EXPECT_TRUE(Shows("gameEvent/crates"));
  Tap("gameEvent/confirm");
  // The same title with another time does not prompt again, yet the menu's event button still
  // opens it on request.
  DeliverNews("1_Today only_Crate frenzy", 4);
  EXPECT_FALSE(Shows("gameEvent"));
  Tap("MainMenu/event");
  Tap("gameEvent/confirm");

  // The leading 1 is the length in days, so 25 hours is past the end, where 3 and 4 hours were
  // within it.
  DeliverNews("1_Today only_Crate frenzy", 25);
  EXPECT_FALSE(Shows("MainMenu/event"));
  EXPECT_EQ(GameInstance::m_GameEventIndex, EGameEvent::NONE);
}

TEST(BuildUpdate, SendsThePlayerToTheStoreAndQuits) {
  Settings::Set("storePageAndroid", "https://store.example/clankfray");
  OpenMenu();
  const auto& urls = OpenedUrls();
  Deliver(CEventUI_GameVersionNotLatest{1, 1.43f});
  EXPECT_EQ(TextOf("currentVersion") + " " + TextOf("latestVersion"), "1 1.43");
  Tap("BuildUpdateScreen/screenGroup/confirm");
  EXPECT_THAT(urls, ElementsAre("https://store.example/clankfray"));
  EXPECT_TRUE(Application::HasQuit());
}

TEST(BuildUpdate, AReportCannotAddHeadersToItsMail) {
  Settings::Set("supportMail", "help@example.org");
  OpenMenu();
  const auto& urls = OpenedUrls();
  // Each character here would alter the link if left raw: & becomes %26, = becomes %3D, # becomes
  // %23, and é becomes its two UTF-8 bytes, %C3%A9.
  Deliver(CEventPlayer_OpenCrashReportScreen{"a&cc=b #é"});
  Tap("report/confirm");
  EXPECT_THAT(urls, ElementsAre("mailto:help@example.org?subject=Warhulk%20Error%20Report"
                                "&body=My%20Body%0D%0Aa%26cc%3Db%20%23%C3%A9"));
}

TEST(BuildUpdate, AnExceptionIsOfferedByMail) {
  Settings::Set("supportMail", "help@example.org");
  OpenMenu();
  const auto& urls = OpenedUrls();
  {
    const ExpectedErrors log;
    // The lambda captures nothing, so the suspended step does not depend on it after this
    // statement. The throw comes after NextFrame, hence from a later frame and not from StartStep
    // itself.
    NimbusAnalytic::Instance()->StartStep([]() -> TimedStep {
      co_await NextFrame();
      throw std::runtime_error("cog slipped");
    }());
    RunFrames(2);
  }
  Tap("report/confirm");
  ASSERT_EQ(urls.size(), 1U);
  EXPECT_THAT(urls[0], testing::HasSubstr("cog%20slipped"));
}

}  // namespace
}  // namespace clank::test
