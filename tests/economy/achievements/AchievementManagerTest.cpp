/*
 * Follows an achievement from a reported count to its completed mark in the game service, and the
 * list screen from a signed-out press to its closing. Both tests start the host and then move time
 * on by frames, because sign-in, loading, clicks and redraws take effect on later frames. An
 * update counts only once the player is signed in and the list is loaded, so the first test walks
 * through those states in that order.
 */
#include "economy/achievements/AchievementManager.h"

#include <gmock/gmock.h>

#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "engine/storage/DataDirectory.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "platform/account/GameService.h"
#include "platform/settings/Settings.h"
#include "support/Launch.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

TEST(AchievementManager, ReportsNothingBeforeTheListIsLoadedAndNothingThatWasComplete) {
  StartHost();
  Settings::Set("gameServiceSignIn", "accept");
  AchievementManager::Instance();
  RunFrames(1);
  AchievementManager::UpdateAchievement(EAchievementID::achievementWinner1, 50);  // Signed out.
  GameService::SignIn();
  AchievementManager::UpdateAchievement(EAchievementID::achievementWinner1, 50);  // Not loaded yet.
  RunFrames(2);
  EXPECT_FALSE(AchievementCentre::IsCompleted("achievementWinner1"));

  // The list is filled in answer to this event. Until it has been handled, an update leaves the
  // achievement incomplete, even for a signed-in player.
  Deliver(CEventPlayer_OnGameServiceLoginSuccess{});
  RunFrames(1);
  const auto& loaded = AchievementManager::Instance()->m_Achievements;
  ASSERT_EQ(loaded.size(), 40u);  // The incomplete ones too, or nothing could ever be reported.
  // The first and last ids pin the order of the list, which the lookup by index 19 at the end
  // relies on.
  EXPECT_EQ(loaded.front().id, "achievementArmedAndReady");
  EXPECT_EQ(loaded.back().id, "achievementUltimateRobot");

  // Two updates within one frame, 50 and then 51, must still end in a completed achievement, an
  // entry in the saved file and a banner.
  AchievementManager::UpdateAchievement(EAchievementID::achievementWinner1, 50);
  AchievementManager::UpdateAchievement(EAchievementID::achievementWinner1, 51);
  RunFrames(1);
  EXPECT_TRUE(AchievementCentre::IsCompleted("achievementWinner1"));
  EXPECT_NE(DataDirectory::Read("achievements.json").value_or("").find("achievementWinner1"), std::string::npos);
  EXPECT_TRUE(Scene::Persistent().TryFind("AchievementBanner"));

  // Loaded again, it counts as complete and is not sent.
  Deliver(CEventPlayer_OnGameServiceLoginSuccess{});
  RunFrames(1);
  EXPECT_TRUE(AchievementManager::Instance()->m_Achievements[19].isCompleted);
}

TEST(AchievementManager, ASignedOutPlayerSignsInAndThenSeesTheList) {
  StartHost();
  Launch();
  GameService::SignOut();
  RunFrames(1);
  AchievementManager::ShowAchievementsUI();
  RunFrames(2);
  // The flag for the pressed button must be down again by the time the list is open.
  EXPECT_FALSE(GameInstance::m_IsPressedShowAchievementButton);
  ASSERT_TRUE(Scene::Persistent().TryFind("AchievementList"));

  const auto page = Scene::Persistent().Find<Label>("AchievementList/page");
  EXPECT_EQ(page->Text(), "1 / 5");
  ClickAt(Scene::Persistent().Find("AchievementList/next")->Position());
  RunFrames(1);
  EXPECT_EQ(page->Text(), "2 / 5");
  // Both labels are looked up once and read again after each change of language, so the open card
  // has to be rewritten in place.
  const auto title = Scene::Persistent().Find<Label>("AchievementList/card0/cardTitle");
  const auto description = Scene::Persistent().Find<Label>("AchievementList/card0/cardDescription");
  EXPECT_EQ(title->Text(), "Born Again");
  // The cards are in the player's language, and follow a change of it while the list is open.
  Localization::SetCurrentLanguageCode("de");
  RunFrames(1);
  EXPECT_EQ(title->Text(), "Wiedergeboren");
  EXPECT_EQ(description->Text(), "Setze deinen Fortschritt für deine erste Meisterschaftsstufe zurück.");
  Localization::SetCurrentLanguageCode("en");
  RunFrames(1);
  EXPECT_EQ(title->Text(), "Born Again");
  ClickAt(Scene::Persistent().Find("AchievementList/close")->Position());
  RunFrames(2);
  EXPECT_FALSE(Scene::Persistent().TryFind("AchievementList"));
}

}  // namespace
}  // namespace clank::test
