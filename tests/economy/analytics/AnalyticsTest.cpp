/*
 * Checks which events the analytics write to their file and when a caught exception is sent as a
 * crash report. The event tests act on the profile and then empty the file through TakeEvents, so
 * each check sees only its own lines. The crash tests throw inside a running step and then deliver
 * the events that may trigger sending.
 */
#include <gmock/gmock.h>

#include "backend/gateway/Session.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/storage/DataDirectory.h"
#include "platform/analytics/Analytics.h"
#include "platform/settings/Settings.h"
#include "support/ExpectedErrors.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using testing::HasSubstr;

// Reading also removes the file, so the next call returns only what was written since. A missing
// file reads as an empty string.
std::string TakeEvents() {
  std::string lines = DataDirectory::Read(Analytics::kFileName).value_or("");
  DataDirectory::Remove(Analytics::kFileName);
  return lines;
}

/// Lets an exception reach the frame loop.
void Crash(const std::string& what) {
  const ExpectedErrors log;
  // The text is passed as a parameter because a coroutine keeps its parameters in its own frame. A
  // capture would live in the temporary lambda, which is gone when the step resumes.
  NimbusAnalytic::Instance()->StartStep([](std::string text) -> TimedStep {
    co_await NextFrame();
    throw std::runtime_error(text);
  }(what));
  RunFrames(1);
}

TEST(Analytics, SpendingIsReportedByItsSize) {
  Launch();
  CPlayerData::m_PlayerRank = 5;
  CPlayerData::m_ReincarnationCount = 2;
  Deliver(CEventPlayer_AddCoin{-9'999});
  EXPECT_EQ(TakeEvents(), "");

  // A band includes its upper end: 20'000 is still in the first, and 20'001 opens the next.
  const std::pair<int, const char*> cases[] = {{10'000, "GoldSpend10To20K"},      {20'000, "GoldSpend10To20K"},
                                               {20'001, "GoldSpend20To40K"},      {600'000, "GoldSpend400T0600K"},
                                               {10'000'000, "GoldSpend6To10Mil"}, {10'000'001, "GoldSpendMore10Mil"}};
  for (const auto& [spent, name] : cases) {
    Deliver(CEventPlayer_AddCoin{-spent});
    EXPECT_EQ(TakeEvents(), fmt::format("{{\"event\":\"{}\",\"Age\":-1,\"Rank\":51}}\n", name));
  }
}

TEST(Analytics, OnlyPromotionsOfTheFirstCareerAreReported) {
  Launch();
  // Both promotions happen before the file is read, so a line for the second career would show up
  // as a mismatch.
  for (const int mastery : {0, 1}) {
    CPlayerData::m_ReincarnationCount = mastery;
    CPlayerData::AddPlayerRank(true);
    RunFrames(1);
  }
  EXPECT_EQ(TakeEvents(), "{\"event\":\"ReachedChampionshipRank\",\"Rank\":2,\"InstantWin\":1}\n");
}

TEST(CrashReport, TheFirstExceptionWaitsForSignInOnAPhone) {
  Launch();
  Crash("first");
  Crash("second");
  Deliver(CEventPlayer_FinishHideLoadingScreen{});
  EXPECT_THAT(NimbusAnalytic::m_CrashString, HasSubstr(" LogString : first-------- StackTrace : NimbusAnalytic"));

  Session::m_PlayerPlayFabID = "me";
  // The same event sends nothing on the Editor platform and leaves the count at 0. On iOS it sends
  // the report, which raises the count and empties the text.
  Settings::Set("platform", "Editor");
  Deliver(CFabEvent_FinishPlayfabDataLoading{});
  EXPECT_EQ(NimbusAnalytic::m_CrashCount, 0);

  Settings::Set("platform", "iOS");
  Deliver(CFabEvent_FinishPlayfabDataLoading{});
  EXPECT_EQ(NimbusAnalytic::m_CrashCount, 1);
  EXPECT_EQ(NimbusAnalytic::m_CrashString, "");
}

TEST(CrashReport, ASignedInPlayerSendsTwoAtMost) {
  Launch();
  Session::m_PlayerPlayFabID = "me";
  for (const char* what : {"first", "second", "third"}) {
    Crash(what);
    Deliver(CEventPlayer_FinishHideLoadingScreen{});
  }
  // The count stops at 2, and the text of the third crash stays behind unsent.
  EXPECT_EQ(NimbusAnalytic::m_CrashCount, 2);
  EXPECT_THAT(NimbusAnalytic::m_CrashString, HasSubstr("third"));
}

}  // namespace
}  // namespace clank::test
