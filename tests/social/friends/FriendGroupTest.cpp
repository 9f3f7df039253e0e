/*
 * Runs the friend calls of PlayFabFriendGroup against the built-in server and checks the events
 * and log lines that come back. The calls return nothing to the tests; their answers arrive as
 * events while RunFrames runs, in lists that Heard hands out by reference.
 * Session::m_PlayerPlayFabID decides whether the player counts as signed in, and clearing it must
 * silence the calls.
 */
#include <gmock/gmock.h>

#include "backend/Online.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "harness/Player.h"
#include "social/friends/PlayFabFriendGroup.h"
#include "support/ExpectedErrors.h"

namespace clank::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

using FriendGroup = Online;

TEST_F(FriendGroup, AFailedTagCallIsLoggedForWhatItWas) {
  LaunchOnline();
  const ExpectedErrors log;
  // The named call is made to fail, so the warning must come from the handler for friends, tags
  // and teams, and as a warning, not an error.
  s_Failing = "AddPlayerTagServerCall";
  PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, "RemoveAds");
  RunFrames(3);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("A request about friends, tags or teams has failed: The line is down")));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(FriendGroup, EachFriendCallAnswersWithItsSecondIdAndNothingIsSentSignedOut) {
  LaunchOnline();
  // A copy, because the session's id is cleared below while me is still needed.
  const std::string me = Session::m_PlayerPlayFabID;
  auto& added = Heard<CFabEvent_AddFriendSuccess>();
  auto& found = Heard<CFabEvent_FriendSearchIDResult>();
  auto& lists = Heard<CFabEvent_GetFriendListSuccess>();
  auto& errors = Heard<CFabEvent_DisplayError>();

  PlayFabFriendGroup::PF_GetAccountInfo(kPlayer);
  PlayFabFriendGroup::PF_GetAccountInfo("Nobody Has This");
  // A second service on the same database lets the other player sign up where the game's calls
  // will find him.
  server::Service service(BuiltInDatabasePath());
  const Player other = Player::LogIn(
      [&](const std::string& batch) {
        return service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
      },
      "o");
  PlayFabFriendGroup::AddFriendServerCall(me, other.id);
  PlayFabFriendGroup::AddFriendServerCall(other.id, me);
  const ExpectedErrors log;
  // No player has this id, so of three additions two are answered and one becomes the single
  // displayed error.
  PlayFabFriendGroup::AddFriendServerCall(me, "0123456789ABCDEF");
  PlayFabFriendGroup::GetFriendsList();
  RunFrames(3);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].m_PlayfabID, me);
  EXPECT_EQ(found[0].m_DisplayName, kPlayer);
  // An unsuccessful search still answers, with both fields empty.
  EXPECT_EQ(found[1].m_PlayfabID + found[1].m_DisplayName, "") << "nobody by that name";
  ASSERT_EQ(added.size(), 2u) << "a refused call adds nobody";
  EXPECT_EQ(added[0].m_PlayFabID, other.id);
  EXPECT_EQ(added[1].m_PlayFabID, me);
  EXPECT_EQ(errors.size(), 1u);
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].m_Result.Friends.size(), 1u);
  EXPECT_EQ(lists[0].m_Result.Friends[0].Tags, protocol::TextList{"Requestee"});

  Session::m_PlayerPlayFabID.clear();
  PlayFabFriendGroup::PF_GetAccountInfo(kPlayer);
  PlayFabFriendGroup::GetFriendsList();
  PlayFabFriendGroup::RemoveFriendServerCall(me, me);
  PlayFabFriendGroup::RemoveFriend(me);
  RunFrames(3);
  // The earlier counts are unchanged: 2 found, 1 list, 2 added and 1 error make 6.
  EXPECT_EQ(found.size() + lists.size() + added.size() + errors.size(), 6u) << "signed out, nothing answers";
}

}  // namespace
}  // namespace clank::test
