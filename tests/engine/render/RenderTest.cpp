/*
 * Checks drawing without a window's pixels: the camera's conversions between world and screen, the
 * range of tinted colours, and what particle effects and lights put into a gathered DrawList. The
 * effect tests run simulated time first and then gather, since the list shows the scene as it
 * stands at that moment.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Content.h"
#include "support/Frames.h"

namespace clank {
namespace {

Camera& AddCamera() {
  GameObject& object = Scene::Level().CreateChild("Camera");
  object.SetLocalPosition({0, 2, -10});
  return object.AddComponent<Camera>(90.0f);
}

TEST(Camera, KeepsItsWholePictureInAnyWindow) {
  const Camera& camera = AddCamera();
  // The corner of a 16:9 picture 10 in front of the camera: 90 degrees give a half height of 10,
  // so y is 2 + 10. In an 800x600 window the screen is 1920x1440 and the 1080 high picture sits
  // 180 up, which puts the corner at 1260. At 2100x900 it is 2520 wide, with 300 on the left.
  const Vec3 topRight(10.0f * 16 / 9, 12, 0);
  const std::pair<Vec2, Vec2> windowsAndCorners[] = {
      {{1280, 720}, {1920, 1080}}, {{800, 600}, {1920, 1260}}, {{2100, 900}, {2220, 1080}}};
  for (const auto& [window, corner] : windowsAndCorners) {
    Screen::FitTo(window);
    EXPECT_LT(glm::distance(*camera.WorldToScreenPoint(topRight), Vec3(corner, 10)), 0.01f) << window.x;
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({corner, 10}), topRight), 0.001f) << window.x;
  }
  // A point behind the camera, here by 1, has no place on the screen.
  EXPECT_FALSE(camera.WorldToScreenPoint({0, 2, -11}));
}

TEST(Material, TintsReachEveryPaintWithoutLeavingTheRange) {
  for (const Color& paint : {kBlack, kWhite, Color(0.8f, 0.3f, 0.1f, 1)}) {
    EXPECT_EQ(Tinted(paint, Vec3(0)), paint);
    const Color cyan = Tinted(paint, {-1, 1, 1});
    EXPECT_LT(cyan.r, 0.11f);
    EXPECT_GT(cyan.b, 0.9f);
    // A larger shift gives the very same colour, so the tint stops at the ends of its range.
    EXPECT_EQ(Tinted(paint, {-5, 5, 5}), cyan);
  }
}

TEST(ParticleEffect, EveryRecipeShowsSomethingAndEndsWhenItSays) {
  AddCamera();
  for (const std::string& file : Content::List("effects", ".json")) {
    SCOPED_TRACE(file);
    // "effects/boostFlame.json" gives start 8 and a length of 18 - 8, which leaves "boostFlame".
    const std::size_t start = file.find('/') + 1;
    GameObject& object = ParticleEffect::Instantiate(Scene::Level(), file.substr(start, file.rfind('.') - start));
    const float duration = object.GetComponent<ParticleEffect>()->Duration();
    test::RunSeconds(0.1f);
    EXPECT_FALSE(DrawList::Gather().sprites.empty());
    test::RunSeconds(duration + 1);
    // A duration of 0 means endless: such an effect must still be active, while the others have
    // switched themselves off.
    EXPECT_EQ(object.IsActive(), duration == 0);
    object.SetActive(false);
    EXPECT_TRUE(DrawList::Gather().sprites.empty());
  }
}

TEST(ParticleEffect, PlayingAgainStartsItsTimeAfresh) {
  GameObject& object = ParticleEffect::Instantiate(Scene::Level(), "boostFlame");
  ParticleEffect& effect = *object.GetComponent<ParticleEffect>();
  for (int boost = 0; boost < 3; ++boost) {
    // Without a restart the second check would come at 1.4 durations, after the end.
    test::RunSeconds(effect.Duration() * 0.7f);
    EXPECT_TRUE(object.IsActive());
    effect.Play();
  }
}

TEST(ParticleEffect, DrawingLeavesTheGamesDiceAloneAndNeedsNoEarlierPicture) {
  AddCamera();
  Random::Seed(1);
  const float untouched = Random::Float(0, 1);
  // Seeding again makes the next number equal to untouched, provided the effect draws nothing from
  // the shared generator.
  Random::Seed(1);

  ParticleEffect::Instantiate(Scene::Level(), "damageSmoke");
  test::RunSeconds(60);
  const std::size_t inTheAir = DrawList::Gather().sprites.size();
  EXPECT_GT(inTheAir, 5u);
  EXPECT_LT(inTheAir, 50u);
  EXPECT_EQ(Random::Float(0, 1), untouched);
}

TEST(Light, ExplosionsNeverPutOutTheScenesLamps) {
  AddCamera();
  Scene::Level().CreateChild("Lamp").AddComponent<Light>(ELight::Point, kWhite, 0.25f);
  for (int i = 0; i < 10; ++i) ParticleEffect::Instantiate(Scene::Level(), "explosionFX");
  const DrawList list = DrawList::Gather();
  // The explosions must fill the list to its limit, or the lamp's place in front would prove
  // nothing about which lights are dropped.
  ASSERT_EQ(std::ssize(list.points), Light::kMaxPointLights);
  EXPECT_EQ(list.points.front().intensity, 0.25f);
}

}  // namespace
}  // namespace clank
