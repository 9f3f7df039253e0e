/*
 * Opens text-heavy screens with a well-filled profile and measures the labels visible on them
 * against one smallest size. The tests differ only in the taps that lead to a screen;
 * ExpectNoTextBelowTheFloor does the waiting and the measuring.
 */
#include <gtest/gtest.h>

#include "battle/match/Fights.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// No text on a 1920 by 1080 canvas is drawn smaller than this, even where it shrinks to fit its box.
constexpr float kSmallestText = 26;

void ExpectNoTextBelowTheFloor() {
  RunSeconds(1);
  int texts = 0;
  for (const VisibleElement& element : UiInspector::VisibleElements()) {
    const Ref<Label> label = element.object->GetComponent<Label>();
    if (!label || label->Text().empty()) continue;
    ++texts;
    // World scale counts too: a label that may shrink to 52 pixels under a scale of 0.5 is drawn
    // at 26 and just passes.
    const float drawn = static_cast<float>(label->SmallestPixelSize()) * label->Node().WorldPose().scale.y;
    EXPECT_GE(drawn, kSmallestText - 0.5f) << element.path << " \"" << label->Text() << "\"";
  }
  // Without this count a screen that failed to open would pass, as the loop would have nothing to
  // measure.
  EXPECT_GT(texts, 5) << "the screen should have been open";
}

TEST(TextFloor, TheShop) {
  OpenMenu("veteran");
  Tap("MainMenu/screenGroup/shop");
  ExpectNoTextBelowTheFloor();
}

TEST(TextFloor, TheCrateShopAndACrateBeingUnlocked) {
  OpenMenu("veteran");
  Tap("MainMenu/screenGroup/crateRack/CrateRack/slot0/empty/buy");
  ExpectNoTextBelowTheFloor();
  Tap("CrateBoxShopScreen/buy");
  RunSeconds(1);
  Tap("MainMenu/screenGroup/crateRack/CrateRack/slot0/button");
  ASSERT_TRUE(Shows("CrateBoxUnlockScreen/screenGroup"));
  ExpectNoTextBelowTheFloor();
}

TEST(TextFloor, TheTournament) {
  OpenMenu("veteran");
  Tap("MainMenu/screenGroup/tournament");
  ExpectNoTextBelowTheFloor();
}

TEST(TextFloor, TheDisplayOfATwoOnTwoFight) {
  LaunchVeteran();
  StartFight(FightType::kTagTeam);
  ExpectNoTextBelowTheFloor();
}

}  // namespace
}  // namespace clank::test
