/*
 * Drives single widgets on their own, mostly by building an object or loading the sample strip,
 * letting the clock run, then reading back positions, clip progress and active state. Each test
 * creates its own objects; the strip tests call StartHost before loading their layout.
 */
#include "core/profile/CPlayerData.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiClip.h"
#include "frontend/menu/Default_UI_Screen.h"
#include "frontend/widgets/Motions.h"
#include "frontend/widgets/Switches.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TEST(Widgets, AStripFollowsADragWithinItsLimitsOnceTheTutorialIsOver) {
  StartHost();
  auto& screen = Layout::Load<Default_UI_Screen>(Scene::Level(), "samples/Strip");
  screen.Init();
  screen.OpenScreen();
  const auto dragLeft = [&](float distance) {
    PressAt({1900, 300});
    MoveTo({1850, 300});
    MoveTo({1850 - distance, 300});
    ReleaseAt({1850 - distance, 300});
    RunSeconds(3);
    return screen.Find("strip")->LocalPosition().x;
  };
  // While m_HasFinishedTutorial is false, the same drag that later moves the strip leaves it at 0.
  // The drags add up, as nothing puts the strip back between them.
  EXPECT_EQ(dragLeft(100), 0);
  CPlayerData::m_HasFinishedTutorial = true;
  EXPECT_LT(dragLeft(100), screen.m_MaxPosX + 1);
  EXPECT_NEAR(dragLeft(1800), screen.m_MinPosX, 1);
}

TEST(Widgets, APointerWaitsSagsArrivesAndStartsAgain) {
  GameObject& hand = Scene::Level().CreateChild("Hand");
  auto& lerp = hand.AddComponent<UI_Lerp>();
  lerp.m_SelfTransform = hand;
  lerp.m_StartPos = lerp.m_EndPos = Scene::Level();
  lerp.m_EndOffset = {100, 0, 0};
  // The waits add up to 0.9, 1.4, 2.4 and 3.2 seconds. Both ends have y 0, so a y below -100 at
  // 1.4 can come only from the sag.
  RunSeconds(0.9f);
  EXPECT_EQ(hand.Position(), Vec3(0));
  RunSeconds(0.5f);
  EXPECT_LT(hand.Position().y, -100);
  RunSeconds(1);
  EXPECT_EQ(hand.Position(), lerp.m_EndOffset);
  RunSeconds(0.8f);
  EXPECT_EQ(hand.Position(), Vec3(0));
}

TEST(Widgets, TheMenuCameraEasesBackToWhereItWoke) {
  GameObject& camera = Scene::Level().CreateChild("Camera");
  camera.SetPosition({0, 2, 0});
  camera.AddComponent<LerpToPosition>();
  // The component is added before this move, so its home is (0, 2, 0). One frame later x is still
  // above 2, which rules out a jump straight back.
  camera.SetPosition({3, 2, 0});
  RunFrames(1);
  EXPECT_GT(camera.Position().x, 2);
  RunSeconds(3);
  EXPECT_NEAR(glm::distance(camera.Position(), Vec3(0, 2, 0)), 0, 0.001f);
}

TEST(Widgets, ADelayedClipHoldsItsFirstFrameAndALinkedObjectFollows) {
  StartHost();
  GameObject& strip = *Layout::Load(Scene::Level(), "samples/Strip").Find("strip");
  GameObject& opposite = Scene::Level().CreateChild("Opposite");
  strip.AddComponent<DelayPlayAnim>();
  strip.AddComponent<LinkObjectActive>(opposite, true);
  RunFrames(5);
  EXPECT_EQ(strip.GetComponent<UiClip>()->Progress(), 0);
  RunFrames(5);
  EXPECT_GT(strip.GetComponent<UiClip>()->Progress(), 0);

  EXPECT_FALSE(opposite.IsActive());
  strip.SetActive(false);
  EXPECT_TRUE(opposite.IsActive());
}

}  // namespace
}  // namespace clank::test
