/*
 * Checks how drags and the wheel move content. The strip is tested with bare numbers and no scene,
 * while the panel and the pages get real pointer input and are read once they have come to rest.
 * Each step starts from where the last one ended, so the order of the expectations matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "frontend/input/DragStrip.h"
#include "frontend/input/TouchScroll.h"
#include "garage/widgets/SliderManager.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

/// Where the content comes to rest after a drag that pauses before it lifts.
Vec3 AfterDrag(const GameObject& content, Vec2 by) {
  const Vec2 from{960, 540};
  PressAt(from);
  MoveTo(from + by);
  RunFrames(3);
  ReleaseAt(from + by);
  // Long enough for the easing to settle; the expectations compare resting places.
  RunSeconds(3);
  return content.LocalPosition();
}

TEST(Scrolling, AStripMovesByEachStepOfADragWithinItsLimitsAndEasesAfter) {
  DragStrip strip{.m_Lowest = -300, .m_Highest = 0};
  strip.BeginDrag(500);
  // (450 - 500) * 2 = -100; the second argument scales the way of the finger.
  EXPECT_EQ(strip.DragBy(450, 2), -100);
  EXPECT_EQ(strip.DragBy(400, 2), -200) << "each step counts from the last one";
  EXPECT_EQ(strip.DragBy(100, 2), -300);
  // The step before would have led to -200 - 600 = -800 and was held at -300. From there (150 -
  // 100) * 2 = 100 leads to -200.
  EXPECT_EQ(strip.DragBy(150, 2), -200) << "the way back starts at the limit";
  EXPECT_EQ(strip.DragWithin(0, 2, -250, 0), -250);

  // The rate times the length of a frame gives 0.25, so the shown place moves from 0 to a quarter
  // of -250.
  strip.Ease(1 / Time::kDeltaTime / 4);
  EXPECT_NEAR(strip.m_Shown, -62.5, 0.01) << "a quarter of the way";
  // A jump sets the target as well as the shown place, so easing afterwards has nowhere to go.
  strip.Jump(-10);
  strip.Ease(5);
  EXPECT_EQ(strip.m_Shown, -10);
}

TEST(Scrolling, APanelFollowsDragsAndTheWheelWithinItsLimits) {
  GameObject& content = Scene::Level().CreateChild("Content");
  auto& scroll = content.AddComponent<TouchScrollHorizontal>();
  scroll.m_ScrollIndicator = Scene::Level().CreateChild("Indicator");
  scroll.m_ScrollIndicatorEnd = Scene::Level().CreateChild("End");
  scroll.m_ScrollIndicatorEnd->SetPosition({100, 0, 0});

  EXPECT_NEAR(AfterDrag(content, {10, 0}).x, 4, 0.1);
  scroll.SetScrollingNormal();
  // The direction is turned: the same drag to the right now takes the content from 4 down to -4.
  EXPECT_NEAR(AfterDrag(content, {10, 0}).x, -4, 0.1);
  EXPECT_NEAR(AfterDrag(content, {900, 0}).x, -500, 0.1);
  // At this end of the content the indicator stands on its end mark, which was put at x = 100.
  EXPECT_NEAR(scroll.m_ScrollIndicator->Position().x, 100, 0.1);

  Send({.type = InputEvent::EType::Wheel, .wheel = 20});
  RunSeconds(3);
  EXPECT_NEAR(content.LocalPosition().x, 60, 0.1);
}

TEST(Scrolling, PagesTurnAfterATenthOfAPage) {
  GameObject& content = Scene::Level().CreateChild("Content");
  Scene::Level().AddComponent<SliderManager>(content.AddComponent<LerpSlider>());
  EXPECT_NEAR(AfterDrag(content, {0, 300}).y, 0, 0.1) << "the press that opened the screen";
  EXPECT_NEAR(AfterDrag(content, {0, 50}).y, 0, 0.1);
  // The turn lies between a drag of 50, which springs back, and one of 60. A page is 800 high.
  EXPECT_NEAR(AfterDrag(content, {0, 60}).y, 800, 0.1);
  EXPECT_NEAR(AfterDrag(content, {0, -60}).y, 0, 0.1);
  // There is no page before the first, so even a long drag comes back to 0.
  EXPECT_NEAR(AfterDrag(content, {0, -400}).y, 0, 0.1);
}

}  // namespace
}  // namespace clank::test
