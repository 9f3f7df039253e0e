/*
 * Opens the achievement list in one language and switches to another while it stays open, reading
 * the first card's labels a frame later each time to see that they follow.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "platform/achievements/AchievementScreens.h"
#include "support/Frames.h"

namespace clank::test {
namespace {

std::string CardText(std::string_view name) {
  return Scene::Persistent().Find("AchievementList")->Find("card0")->Find<Label>(name)->Text();
}

TEST(AchievementList, TheCardsSpeakTheLanguageThatIsChosenBeforeOrWhileTheListIsOpen) {
  StartHost();
  Localization::SetCurrentLanguageCode("de");
  AchievementList::Open({});
  RunFrames(1);
  EXPECT_EQ(CardText("cardTitle"), "Bewaffnet und bereit");
  EXPECT_EQ(CardText("cardDescription"), "Schließe das Training ab und schick deinen ersten Roboter in die Arena.");

  // The list is not opened again, so the cards already on screen must take up the new language
  // within one frame.
  Localization::SetCurrentLanguageCode("en");
  RunFrames(1);
  EXPECT_EQ(CardText("cardTitle"), "Armed and Ready");
  EXPECT_EQ(CardText("cardDescription"), "Finish the training and send your first robot into the arena.");
}

}  // namespace
}  // namespace clank::test
