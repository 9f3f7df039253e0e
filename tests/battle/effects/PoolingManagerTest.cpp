/*
 * Plays effects through the static calls of PoolingManager and checks how their objects are lent
 * out, returned and used again. The pools have to be filled before an effect can play, so all but
 * the first check come after FillPools. The tests keep a Ref to what they were given and compare
 * it later, to tell a reused object from another one.
 */
#include "battle/effects/PoolingManager.h"

#include <gtest/gtest.h>

#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using test::RunSeconds;

// The first call to Instance starts the manager, but the pools are ready only some time later,
// hence the wait.
void FillPools() {
  PoolingManager::Instance();
  RunSeconds(0.6f);
}

Ref<GameObject> Play(PoolObjectType kind, Ref<GameObject> target = {}) {
  return PoolingManager::ActivateObject(kind, {1, 2, 3}, kNoRotation, target);
}

TEST(PoolingManager, EveryEffectPlaysWhereItIsAskedForAndReturnsByItself) {
  EXPECT_FALSE(Play(PoolObjectType::basicHitFX)) << "The pools are not filled yet.";
  FillPools();
  for (const PoolObjectType kind : EnumValues<PoolObjectType>()) {
    SCOPED_TRACE(EnumName(kind));
    const Ref<GameObject> effect = Play(kind);
    // The two kinds named here have no effect to play and must give an empty reference; every
    // other kind must give an object.
    ASSERT_EQ(!effect, kind == PoolObjectType::none || kind == PoolObjectType::projectile);
    if (!effect) continue;
    EXPECT_TRUE(effect->IsActiveInHierarchy());
    EXPECT_EQ(effect->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(test::RunUntil([&] { return !effect->IsActive(); }));
  }
  EXPECT_FALSE(Play(static_cast<PoolObjectType>(-1)));
}

TEST(PoolingManager, AnExhaustedPoolGivesNothingAndThenItsLowestFreeObject) {
  FillPools();
  std::vector<Ref<GameObject>> playing;
  while (const Ref<GameObject> effect = Play(PoolObjectType::shockBurstFX)) playing.push_back(effect);
  ASSERT_EQ(playing.size(), 6u);

  // Object 4 is freed before object 2, yet 2 is handed out next: the position in the pool decides,
  // not which was freed first.
  PoolingManager::DeactivateObject(*playing[4]);
  PoolingManager::DeactivateObject(*playing[2]);
  EXPECT_EQ(Play(PoolObjectType::shockBurstFX), playing[2]);
}

TEST(PoolingManager, AFollowingEffectRemembersItsTarget) {
  FillPools();
  GameObject& target = Scene::Level().CreateChild("Target");
  target.SetPosition({5, 1, 0});
  PoolingManager::DeactivateObject(*Play(PoolObjectType::sonicBlasterFX, target));

  // No target is passed this time, but the object still follows the one from its earlier use. The
  // explosion is no following effect, so it stays where it was asked for even with a target.
  const Ref<GameObject> again = Play(PoolObjectType::sonicBlasterFX);
  const Ref<GameObject> still = Play(PoolObjectType::explosionFX, target);
  RunFrames(1);
  EXPECT_EQ(again->Position(), target.Position());
  EXPECT_EQ(still->Position(), Vec3(1, 2, 3));
}

TEST(PoolingManager, ALevelChangeRecallsWhatIsPlayingAndKeepsThePools) {
  Scene::RegisterLevel("Next", [](GameObject&) {});
  // The manager sits on an object of the level that is about to be left, so its pools must outlive
  // that level. Getting the same object again afterwards shows that they were not rebuilt.
  Scene::Level().CreateChild("Pools").AddComponent<PoolingManager>();
  FillPools();
  const Ref<GameObject> effect = Play(PoolObjectType::robotDestroyedExplosionFX);
  Scene::LoadLevel("Next");
  RunFrames(1);
  EXPECT_FALSE(effect->IsActive());
  EXPECT_EQ(Play(PoolObjectType::robotDestroyedExplosionFX), effect);
}

}  // namespace
}  // namespace clank
