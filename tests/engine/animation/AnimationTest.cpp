/*
 * Checks keyframed clips by sampling them directly, and the animator that plays them by watching
 * what it does to a puppet. The clip tests parse JSON text and read single tracks at chosen times,
 * with no scene involved. The animator tests set parameters, step frames so that they take effect,
 * and then read the state names and the bones' local x. As each clip gives a bone a known x, a
 * value in between shows how far two layers are blended.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Content.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using test::RunSeconds;
using testing::HasSubstr;
using testing::ThrowsMessage;

Clip ParseClip(std::string_view text) {
  return Clip::Parse(ContentValue::Parse(text, "clip.json"));
}

// The clip must have a track for the bone, since the search result is dereferenced unchecked. The
// reference points into the clip, so a temporary clip will do just within one full expression.
const Track& TrackOf(const Clip& clip, const std::string& bone) {
  return *std::ranges::find(clip.tracks, bone, &Track::bone);
}

TEST(Clip, PassesThroughItsKeysWithoutOvershoot) {
  const Clip clip = ParseClip(R"({"length": 1, "keys": {"0.1": {"A": [80, 0, 0]}, "0.9": {"A": [90, 0, 0]}}})");
  const Track& track = clip.tracks.at(0);
  EXPECT_FLOAT_EQ(track.Sample(0).turn.x, 0);
  EXPECT_FLOAT_EQ(track.Sample(0.1f).turn.x, 80);
  EXPECT_FLOAT_EQ(track.Sample(5).turn.x, 90);
  // Neighbouring samples must never fall. A smooth curve that arrives steeply at 80 could swing
  // above 90 before the last key and come back, which this would catch.
  for (int i = 0; i < 100; ++i) EXPECT_LE(track.Sample(i / 100.0f).turn.x, track.Sample((i + 1) / 100.0f).turn.x);
}

TEST(Clip, ALoopedSpinKeepsItsSpeedOverTheSeam) {
  const Clip clip = ParseClip(R"({"length": 1, "loop": true, "keys": {"1": {"A": [0, 360, 0]}}})");
  // The times next to the seam matter most: a curve that eased in or out there would miss 3.6
  // degrees at 0.01 or 356.4 at 0.99.
  for (const float time : {0.01f, 0.5f, 0.99f}) EXPECT_NEAR(clip.tracks.at(0).Sample(time).turn.y, 360 * time, 0.01f);
}

TEST(Clip, TakesItsEndsFromABaseAndCanBeMirrored) {
  const Clip clip = ParseClip(R"({"length": 1, "base": "test/Stand", "keys": {"0.5": {"Arm*": [10, 20, 30]}}})");
  // The pattern's turn reaches the left arm with y and z negated. The shifts below are not in this
  // text; they come from the base.
  EXPECT_EQ(TrackOf(clip, "ArmL").Sample(0.5f).turn, Vec3(10, -20, -30));
  EXPECT_EQ(TrackOf(clip, "ArmL").Sample(1).shift, Vec3(-1, 0, 0));
  EXPECT_EQ(TrackOf(clip, "Leg").Sample(0.5f).shift, Vec3(1, 0, 0));
  EXPECT_EQ(TrackOf(ParseClip(R"({"mirror": "test/Reach"})"), "ArmL").Sample(0).shift, Vec3(-3, 0, 0));
}

TEST(Clip, NamesThePlaceOfAMistake) {
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"length": 1, "keys": {"1.5": {}}})", "1.5"},
      {R"({"length": 1, "keys": {"soon": {}}})", "soon"},
      {R"({"length": 1, "keys": {"0": {"Arm": [1, 2]}}})", "Arm"},
      {R"({"length": 1, "keys": {"0.5": {"Leg": [0, 0, 0]}, "0.2": {"Leg": [0, 0, 0]}}})", "0.2"},
  };
  for (const auto& mistake : mistakes) {
    // The second string of a pair is the piece of the clip that the message has to quote, such as
    // the key 1.5 that lies past the length of 1.
    EXPECT_THAT([&] { ParseClip(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}

// In the fixture's clips a bone's x tells what moves it: 1 for Stand and 3 for Reach.
class AnimatorTest : public testing::Test {
 protected:
  GameObject& m_Puppet = Scene::Level().CreateChild("puppet");
  GameObject& m_LeftArm = m_Puppet.CreateChild("ArmL");
  GameObject& m_Arm = m_Puppet.CreateChild("ArmR");
  GameObject& m_Leg = m_Puppet.CreateChild("Leg");
  Animator& m_Animator = m_Puppet.AddComponent<Animator>(StateMachine::Load("test/Puppet"), m_Puppet);
};

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndAClipEndsAtTheAnimatorsSpeed) {
  m_Animator.SetSpeed(0.5f);
  m_Animator.SetTrigger("Jump");
  // At half speed 0.9 seconds play 0.45 seconds of the clip, and 1.1 seconds play 0.55, so Jump
  // has to end between those two.
  RunSeconds(0.9f);
  EXPECT_EQ(m_Animator.StateName(0), "Jump");
  RunSeconds(0.2f);
  EXPECT_EQ(m_Animator.StateName(0), "Stand");

  m_Animator.SetTrigger("Jump");
  // No frame runs between setting and resetting, so the trigger is gone before the state machine
  // can use it.
  m_Animator.ResetTrigger("Jump");
  RunFrames(1);
  EXPECT_EQ(m_Animator.StateName(0), "Stand");

  m_Animator.SetBool("Dead", true);
  RunFrames(1);
  EXPECT_EQ(m_Leg.LocalPosition().x, 0) << "a bone that no layer moves is at rest";
  EXPECT_THROW(m_Animator.SetInteger("Jump", 1), std::invalid_argument);
}

TEST_F(AnimatorTest, AnUpperLayerFadesInOverItsMaskByItsWeight) {
  m_Animator.SetInteger("Attack", 2);
  RunSeconds(0.25f);
  // Halfway through the fade the arm is midway between Stand's 1 and Reach's 3.
  EXPECT_NEAR(m_Arm.LocalPosition().x, 2, 0.01f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(m_Arm.LocalPosition().x, 3);
  EXPECT_FLOAT_EQ(m_Leg.LocalPosition().x, 1) << "outside the mask";
  EXPECT_FLOAT_EQ(m_LeftArm.LocalPosition().x, -1) << "not in the clip";

  m_Animator.SetLayerWeight(1, 0.25f);
  RunFrames(1);
  // A quarter of the way from 1 to 3: 1 + 0.25 * 2 = 1.5.
  EXPECT_FLOAT_EQ(m_Arm.LocalPosition().x, 1.5f);
}

TEST_F(AnimatorTest, ACutToNoneStartsTheAttackOver) {
  m_Animator.SetInteger("Attack", 2);
  RunSeconds(1);
  m_Animator.CrossFade("None", 0);
  RunFrames(1);
  // Attack is still 2, so the layer enters Reach again within the same frame. Its fade begins
  // anew, which leaves the arm close to Stand's 1.
  EXPECT_EQ(m_Animator.StateName(1), "Reach");
  EXPECT_LT(m_Arm.LocalPosition().x, 1.1f);

  m_Animator.LetGo(m_Arm);
  // A second is long enough for the fade to reach 3, as the test above shows, so an arm that stays
  // near 1 is no longer being moved.
  RunSeconds(1);
  EXPECT_LT(m_Arm.LocalPosition().x, 1.1f);
}

}  // namespace
}  // namespace clank
