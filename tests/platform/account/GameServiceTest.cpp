/*
 * Signs in through the on-screen sheet by clicking its buttons, and checks that a cancel is heard
 * as false, a confirm as true, and that a later sign-in on the same device shows no sheet.
 */
#include "platform/account/GameService.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/Frames.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

void Answer(std::string_view button) {
  // Gives the sheet a frame to appear before its button is looked up; the two frames after the
  // click let the answer take effect.
  RunFrames(1);
  ClickAt(Scene::Persistent().Find("GameServiceSheet/" + std::string(button))->Position());
  RunFrames(2);
}

TEST(GameService, AFirstSignInAsksAndACancelSaysSo) {
  StartHost();
  std::vector<bool> heard;
  GameService::SetStatusListener([&heard](bool isAuthenticated) { heard.push_back(isAuthenticated); });

  GameService::SignIn();
  Answer("cancel");
  EXPECT_FALSE(GameService::IsAuthenticated());
  EXPECT_EQ(GameService::AccountCode(), "");

  GameService::SignIn();
  Answer("confirm");
  EXPECT_TRUE(GameService::IsAuthenticated());
  EXPECT_THAT(heard, testing::ElementsAre(false, true));

  // Once the device has a code, it signs in without asking.
  GameService::SignOut();
  GameService::SignIn();
  EXPECT_TRUE(GameService::IsAuthenticated());
  EXPECT_FALSE(Scene::Persistent().TryFind("GameServiceSheet"));
}

}  // namespace
}  // namespace clank::test
