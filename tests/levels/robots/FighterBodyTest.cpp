/*
 * Builds whole fighters in the level and steps the game frame by frame to see how animation,
 * physics and match logic move them together. Fighter places a body on the x axis, Walk pushes it
 * along its own forward direction, and BlowsOf measures the strikes of one hand. The tests read
 * the results from joint poses, collider positions and animator state names, so they depend on
 * frames having run after each trigger or change.
 */
#include "levels/robots/FighterBody.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/match/CGameMode.h"
#include "battle/rig/RobotCharacterFinalBoss.h"
#include "battle/rig/RobotRigSetup.h"
#include "battle/rig/RobotTankLegLogic.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using test::RunSeconds;

FighterBody Fighter(float x, float yaw) {
  GameObject& root = Scene::Level().CreateChild("Fighter");
  root.SetLocalPose({{x, 0, 0}, Euler(0, yaw, 0)});
  return BuildFighterBody(root, kWhite);
}

void AddFloor() {
  Scene::Level().CreateChild("Floor").AddComponent<Collider>(Volume::Box({40, 2, 40}, -kUp), ECollider::Solid);
}

void Walk(const FighterBody& body, float speed) {
  // The controller moves before the frame runs, so the animator sees the new speed in that same
  // frame. A negative speed walks the body backwards without turning it.
  for (int frame = 0; frame < 30; ++frame) {
    body.controller->Move(body.movement->Forward() * speed * Time::kDeltaTime);
    RunFrames(1);
  }
}

// The speeds at which a bare fist goes into the other's head or trunk over one second.
std::vector<float> BlowsOf(const GameObject& hand, const FighterBody& victim) {
  const auto isInside = [&] {
    return std::ranges::any_of(std::array{"Head", "Chest", "Pelvis"}, [&](const char* bone) {
      return Overlap(Volume::Sphere(0.13f, hand.Position()), victim.movement->Find<Collider>(bone)->WorldShape());
    });
  };
  std::vector<float> speeds;
  for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
    // Only the step from outside to inside counts, so a fist that rests in the body gives one blow
    // and not one per frame. The speed is the hand's path in that frame over the frame time: at 60
    // frames a second, 0.1 units would give 6.
    const bool wasInside = isInside();
    const Vec3 before = hand.Position();
    RunFrames(1);
    if (!wasInside && isInside()) speeds.push_back(glm::distance(before, hand.Position()) / Time::kDeltaTime);
  }
  return speeds;
}

TEST(FighterBody, EveryChipDrivesAFistIntoATouchingOpponentEachSecond) {
  // The two stand one unit apart and face each other.
  const FighterBody attacker = Fighter(-0.5f, 90);
  const FighterBody victim = Fighter(0.5f, 270);
  for (const EChip chip : EnumValues<EChip>()) {
    SCOPED_TRACE(EnumName(chip));
    attacker.model.animator->SetInteger("AtkChipIndex", static_cast<int>(chip));
    // Gives the animator time to leave the previous chip's state before anything is measured.
    RunSeconds(1);
    EXPECT_EQ(attacker.model.animator->StateName(1), EnumName(chip));

    std::vector<float> blows = BlowsOf(*attacker.movement->Find("LWeapon"), victim);
    // BlowsOf runs the frames itself, so the right hand is measured in the second after the left
    // one.
    std::ranges::copy(BlowsOf(*attacker.movement->Find("RWeapon"), victim), std::back_inserter(blows));
    EXPECT_EQ(blows.empty(), chip == EChip::None);
    // Taking the maximum of an empty range is undefined, so a chip without blows must stop here.
    if (blows.empty()) continue;
    // The other hand may graze the opponent more slowly on its way back to the guard.
    EXPECT_THAT(std::ranges::max(blows), testing::AllOf(testing::Ge(5), testing::Le(12)));
  }
}

TEST(FighterBody, WalksBoostsLandsAndKeepsAWinnersPose) {
  const FighterBody body = Fighter(0, 270);
  body.model.rig->SwapLeg(ELeg::Medium, 0);
  Animator& animator = *body.model.animator;
  for (const auto& [speed, state] : {std::pair{2.0f, "Walk"}, {-2.0f, "WalkBack"}, {0.0f, "Idle"}}) {
    Walk(body, speed);
    EXPECT_EQ(animator.StateName(0), state);
  }
  for (const char* trigger : {"BoostedUp", "BoostedLeftRight", "OnLanded"}) {
    animator.SetTrigger(trigger);
    // One frame is enough to leave Idle, and two seconds must be enough to return to it by itself.
    RunFrames(1);
    EXPECT_NE(animator.StateName(0), "Idle") << trigger;
    RunSeconds(2);
    EXPECT_EQ(animator.StateName(0), "Idle") << trigger;
  }

  body.movement->SetRotation(Euler(0, 90, 0));
  for (int pose = 0; pose < 4; ++pose) {
    animator.SetInteger("WinIndex", pose);
    animator.SetTrigger("Win");
    // A landing in the same frame as the win must not pull the fighter out of its pose.
    animator.SetTrigger("OnLanded");
    RunSeconds(4);
    // The root still faces along x, so the pose itself has to turn the body towards negative z. A
    // value of -0.9 allows about 26 degrees to either side.
    EXPECT_LT(body.bodyJoint->Forward().z, -0.9f) << "pose " << pose << " faces the camera";
  }
}

TEST(FighterBody, FallsToTheFloorInPiecesThatTheAnimatorNoLongerMoves) {
  AddFloor();
  const FighterBody body = Fighter(0, 90);
  body.model.animator->SetInteger("AtkChipIndex", static_cast<int>(EChip::Scissor));
  RunSeconds(0.5f);
  // The arm comes off in the middle of an attack, so the collapse starts from a body that is
  // already incomplete.
  body.ragdoll->BreakJoint(*body.leftArmJoint);
  RunSeconds(0.5f);
  body.ragdoll->Collapse();
  // Taken straight after the collapse. If the animator still wrote to the joints, this local pose
  // would change during the next seconds.
  const Pose wrist = body.movement->Find("WristR")->LocalPose();
  RunSeconds(2.2f);

  EXPECT_EQ(body.movement->Find("WristR")->LocalPose(), wrist);
  for (const Ref<RagdollBone>& bone : body.movement->GetComponentsInChildren<RagdollBone>()) {
    const float height = bone->Node().GetComponent<Collider>()->WorldShape().center.y;
    EXPECT_TRUE(height > 0.1f && height < 1.1f) << bone->Node().Name() << " at " << height;
  }
}

TEST(FighterBody, TreadsRollOnceTheMatchIsOnAndAreLeftBehindAtTheEnd) {
  AddFloor();
  const FighterBody walker = Fighter(5, 90);
  // This fighter was never given tank legs, so its destruction must leave the node attached.
  walker.tankLeg->OnRobotDestroyed();
  EXPECT_TRUE(walker.tankLeg->Node().IsWithin(*walker.movement));

  const FighterBody body = Fighter(0, 90);
  body.model.rig->SwapLeg(ELeg::Max, 1);
  const auto scroll = [&] { return body.tankLeg->m_TankTread->MaterialAt(1).textureOffset.y; };
  Walk(body, 2);
  // The body has moved, but the match has not started, so the treads stand still.
  EXPECT_EQ(scroll(), 0);
  CGameMode::m_MatchStarted = true;
  Walk(body, -2);
  EXPECT_NEAR(scroll(), 4, 0.3f);

  body.tankLeg->OnRobotDestroyed();
  const float stopped = scroll();
  const Vec3 wreck = body.tankLeg->Node().Position();
  Walk(body, 2);
  // Hiding the body hides everything below it, so the treads can stay visible only if they have
  // left it.
  body.movement->SetActive(false);
  EXPECT_EQ(scroll(), stopped);
  EXPECT_TRUE(body.tankLeg->Node().IsActiveInHierarchy());
  EXPECT_LT(glm::distance(body.tankLeg->Node().Position(), wreck), 0.5f);
}

TEST(FighterBody, TheFinalBossIsLiftedAfterHalfASecond) {
  const RobotCharacterFinalBoss& boss = AddFinalBossLogic(Fighter(0, 90));
  // The checks at 0.4 and 0.6 seconds enclose the moment of the lift.
  RunSeconds(0.4f);
  EXPECT_EQ(boss.m_RootJoint->Position().y, 0);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(boss.m_RootJoint->Position().y, 0.5f);
}

}  // namespace
}  // namespace clank
