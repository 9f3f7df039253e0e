// The menu's screens against the built-in server, from the operator's command to the pop-up.

#include "backend/account/SignIn.h"
#include "backend/gateway/Session.h"
#include "engine/scene/Time.h"
#include "protocol/rules/Secrets.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// Answers from the server take some frames to arrive, so this keeps running until the item shows
// instead of checking once.
[[nodiscard]] bool Comes(std::string_view path) {
  return RunUntil([&] { return Shows(path); });
}

TEST(OnlineNotices, WithTheServerDownThePlayerRetriesUntilItIsUp) {
  LaunchMenu("starter");
  // The connection is cut before the curtain has gone, so the menu comes up with the notice
  // already due.
  WebApi::Disconnect();
  WaitForCurtain();
  Tap("retry");
  RunSeconds(6);
  EXPECT_FALSE(Session::PlayerLoginIsValid());

  // The server has to be up before the second retry, which is the one expected to succeed.
  StartServer();
  Tap("retry");
  EXPECT_TRUE(RunUntil([] { return !Shows("NoInternetConnectionScreen/screenGroup"); }));
  Tap("MainMenu/settings");
}

TEST(OnlineNotices, ANewPlayerIsToldThatTheServerIsDownAndGetsInLater) {
  LaunchMenu("");
  WebApi::Disconnect();
  WaitForCurtain();
  Tap("newPlayer");
  // Only some explanation is asked for here, not its wording.
  EXPECT_NE(TextOf("problem"), "");

  StartServer();
  Tap("newPlayer");
  EXPECT_TRUE(RunUntil([] { return !Shows("NoInternetConnectionScreen/screenGroup"); }));
  Tap("NamePage/confirm");
}

TEST(OnlineNotices, ANewerVersionALiveEventAndAMessageEachShow) {
  LaunchMenu("starter");
  Admin({"set-title", "GameVersionAndroid", "1.5"});
  // The time is set a minute back because news dated in the future does not count as a live event.
  // The title's first field keeps it live for one day.
  Admin({"add-news", "1_Today_Frenzy", "More parts", std::to_string(static_cast<long>(WallClock::UtcNow()) - 60)});
  WaitForCurtain();
  ASSERT_TRUE(Comes("gameEvent"));
  EXPECT_EQ(TextOf("latestVersion"), "1.5");
  // Both notices are due at once; the version notice is dismissed first, and the event behind it
  // must still be there.
  Tap("BuildUpdateScreen/screenGroup/cancel");
  EXPECT_EQ(TextOf("gameEvent/body"), "More parts");
  Tap("gameEvent/confirm");

  // The text after the first underscore is what the player reads. The command is queued on the
  // server and shows up after the new sign-in below.
  Admin({"command", Session::m_PlayerPlayFabID, "Message_Welcome back"});
  SignIn::PF_Login(false);
  ASSERT_TRUE(Comes("ServerTextScreen/screenGroup"));
  EXPECT_EQ(TextOf("ServerTextScreen/screenGroup/message"), "Welcome back");
}

TEST(OnlineNotices, AWrongAccountCodeIsExplained) {
  OpenMenu("");
  // The first entry does not have the form of a code; the second has it but belongs to nobody, so
  // the two answers must differ.
  const std::pair<const char*, const char*> cases[] = {{"hello", "That is not"},
                                                       {"7K2M-Q9XD-4TRB-H0VC-N8EW-1GZA", "No account"}};
  for (const auto& [typed, answer] : cases) {
    Tap("oldPlayer");
    Type(typed);
    PressKey(EKey::Enter);
    RunSeconds(1);
    EXPECT_TRUE(TextOf("problem").starts_with(answer)) << typed << ": " << TextOf("problem");
  }
  // Failed codes must not block the other way in.
  Tap("newPlayer");
  EXPECT_TRUE(Comes("NamePage/screenGroup"));
}

TEST(OnlineNotices, TheAccountCodeShowsOnRequest) {
  OpenMenu();
  Tap("MainMenu/settings");
  Tap("connect");
  ASSERT_TRUE(Comes("signOut"));
  // The code differs from account to account, so only its form is checked.
  EXPECT_TRUE(protocol::ParseAccountCode(TextOf("signOut/code")));
  Tap("signOut/confirm");
  Tap("cloudSave");
  EXPECT_EQ(TextOf("willSave/code"), TextOf("signOut/code"));
}

TEST(OnlineNotices, ACloudLoadThatFailsLetsThePlayerGoOn) {
  OpenMenu();
  WebApi::Disconnect();
  Deliver(CEventPlayer_OpenCloudSyncResetScreen{});
  EXPECT_TRUE(Shows("CloudSyncResetScreen/waiting"));
  // No answer can come, so the waiting sign has to go by itself within the limit of 11 passed
  // here.
  EXPECT_TRUE(RunUntil([] { return !Shows("CloudSyncResetScreen/waiting"); }, 11));
}

}  // namespace
}  // namespace clank::test
