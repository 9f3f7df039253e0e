#include <gmock/gmock.h>

#include "backend/Online.h"
#include "backend/gateway/Session.h"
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
  s_Failing = "AddPlayerTagServerCall";
  PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, "RemoveAds");
  RunFrames(3);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("A request about friends or tags has failed: The line is down")));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace clank::test
