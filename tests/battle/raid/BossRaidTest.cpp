/*
 * Each test launches a profile, starts the raid and reads the boss's public state while simulated
 * frames run. Most of them begin with StartRaid, which silences the boss's hurt boxes so that its
 * health changes only through direct calls. The two tests about weapons start the fight
 * themselves, because there the fists have to be hit. The skill tests trigger one skill by its
 * index and follow it on the clock until m_CurrentSkill is empty again.
 */
#include "battle/raid/BossRaid.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/display/HPBar.h"
#include "battle/match/Fights.h"
#include "battle/raid/BossRaidSkill.h"
#include "battle/weapons/HurtBox.h"
#include "core/events/AppEvents.h"
#include "core/generation/CPartGenerator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "fixtures/Duel.h"

namespace clank::test {
namespace {

using namespace FightType;

// Needs a started fight: it takes the first boss found in the level and does not check that there
// is one.
BossRaid& Boss() {
  return *Scene::Level().GetComponentsInChildren<BossRaid>().front();
}

/// The boss with its fists out of reach, so that only what a test does to it counts.
BossRaid& StartRaid() {
  LaunchVeteran();
  StartFight(kBossRaid);
  for (const Ref<HurtBox>& hurtBox : Scene::Level().GetComponentsInChildren<HurtBox>()) {
    // Only hurt boxes that belong to a boss are switched off. Those of the robots stay on, and
    // PlayersHurtBox still finds them.
    if (hurtBox->m_BossRaid) hurtBox->SetEnabled(false);
  }
  return Boss();
}

// No frame runs between the two readings unless the blow runs one itself, so the difference is the
// blow's alone. Damage comes out positive.
int LossOf(BossRaid& boss, auto&& blow) {
  const int before = boss.m_CurrentHp;
  blow();
  return before - boss.m_CurrentHp;
}

TEST(BossRaid, TakesEveryOrdinaryHitWithinTheClampAndShockInShrinkingBursts) {
  BossRaid& boss = StartRaid();
  struct Hit {
    float damage;
    int loss;
  };
  // 300 is raised to the floor of 800,000, 1,000,000.4 lies inside the range and only loses its
  // fraction, and 2,000,000 is cut to the ceiling of 1,200,000.
  for (const Hit hit : {Hit{300, 800'000}, Hit{1'000'000.4f, 1'000'000}, Hit{2'000'000, 1'200'000}}) {
    EXPECT_EQ(LossOf(boss, [&] { boss.ReceiveDamage(hit.damage, false); }), hit.loss) << hit.damage;
  }

  // Shock gathers without harm until it bursts: 10 %, 7 %, 4 %, then 1 % of the maximum each time.
  const auto shock = [&](float amount) { boss.ReceiveElementalDamage(EElementType::Shock, amount, 100); };
  EXPECT_EQ(LossOf(boss, [&] { shock(0.6f); }), 0);
  // 0.6 and 0.4 add up to the full charge of 1, and that sets off the burst. 10 % of the maximum
  // of 2,000,000,000 is 200,000,000.
  EXPECT_EQ(LossOf(boss, [&] { shock(0.4f); }), 200'000'000);
  // A float near two billion moves in steps of 128, so the tolerance of 200 leaves room for
  // rounding.
  EXPECT_NEAR(LossOf(boss, [&] { shock(1); }), 140'000'000, 200);
  EXPECT_NEAR(LossOf(boss, [&] { shock(1); }), 80'000'000, 200);
  for (int burst = 0; burst < 3; ++burst) EXPECT_NEAR(LossOf(boss, [&] { shock(1); }), 20'000'000, 200);
  EXPECT_EQ(boss.m_ShockTriggeredAmount, 6);
  EXPECT_EQ(boss.m_TotalDamageDealt, boss.m_MaxHp - boss.m_CurrentHp);
  // The bursts add up to 10 + 7 + 4 + 3 × 1 = 24 %. The three hits before them cost 3,000,000
  // together, or 0.15 %, which the whole number drops.
  EXPECT_EQ(boss.m_HPPercentDealt, 24);
}

// A late burst on a nearly full bar used to carry the sum past the largest int and make it negative.
TEST(BossRaid, TheSumOfDamageStopsAtTheLargestInt) {
  BossRaid& boss = StartRaid();
  boss.m_TotalDamageDealt = 1'950'000'000;
  // With true the hit is taken whole instead of being clamped. 1,950,000,000 + 200,000,000 would
  // pass the largest int, 2,147,483,647, so the sum stops there, and that is 107 % of the maximum.
  // Health is counted separately and loses the full 200,000,000.
  boss.ReceiveDamage(2e8f, true);
  EXPECT_EQ(boss.m_TotalDamageDealt, std::numeric_limits<int>::max());
  EXPECT_EQ(boss.m_HPPercentDealt, 107);
  EXPECT_EQ(boss.m_CurrentHp, 1'800'000'000);
}

TEST(BossRaid, BurnsAtLeastAnOrdinaryHitEveryQuarterSecondUntilItDies_AndIceOnlyShows) {
  BossRaid& boss = StartRaid();
  boss.ReceiveElementalDamage(EElementType::Ice, 0.5f, 100);
  const int afterIce = boss.m_CurrentHp;
  EXPECT_EQ(afterIce, boss.m_MaxHp);
  // The slow-down is read after a frame has run, not straight after the hit.
  RunFrames(1);
  EXPECT_FLOAT_EQ(boss.m_DebuffSlowModifier, 0.5f);

  // 0.2 × 50 leaves 10 burn. Nothing is lost at once; the ticks take the health later.
  boss.ReceiveElementalDamage(EElementType::Fire, 0.2f, 50);
  EXPECT_EQ(boss.m_CurrentHp, afterIce);
  int ticks = 0;
  int last = boss.m_CurrentHp;
  // The condition also does the counting: whenever it is evaluated it compares the health with the
  // last value seen. Two ticks between two evaluations would show up as a double loss and fail the
  // inner check.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (boss.m_CurrentHp != last) {
          EXPECT_EQ(last - boss.m_CurrentHp, BossRaid::kLeastHit);
          last = boss.m_CurrentHp;
          ++ticks;
        }
        return boss.m_DebuffBurnTotal == 0;
      },
      10));
  // 10 burn loses 3.5 a second: three whole seconds of ticks, four to a second.
  EXPECT_EQ(ticks, 12);
  const int burnt = boss.m_CurrentHp;
  RunSeconds(2);
  EXPECT_EQ(boss.m_CurrentHp, burnt);
}

TEST(BossRaid, FallsAtExactlyZeroOnceAndIsWonTenSecondsLater) {
  BossRaid& boss = StartRaid();
  const auto& changes = Heard<CEventPlayer_ChangeScene>();
  const auto& wins = Heard<CEventPlayer_PlayerWin>();
  // With exactly the least hit left, a blow of 1 is raised to that amount and lands on zero,
  // neither above nor below.
  boss.m_CurrentHp = BossRaid::kLeastHit;
  boss.ReceiveDamage(1, false);
  // Both calls come after the death and must change nothing. A second death sequence would show up
  // below as a second scene change.
  boss.OnRobotDestroyed();
  boss.ReceiveDamage(1, false);
  EXPECT_TRUE(boss.m_IsDead);
  EXPECT_EQ(boss.m_CurrentHp, 0);
  EXPECT_EQ(boss.m_HPBar->Node().Find<Label>("hpText")->Text(), "0");
  EXPECT_TRUE(boss.m_DeadVFX_Grp->IsActive());

  // Seconds after the death at each check: 2.9 and 3.1 around the first explosion, 7.1 for the
  // final one and the fade, 9.8 and 10.1 around the win.
  RunSeconds(2.9f);
  EXPECT_FALSE(boss.m_DeadExplosionFX->IsActive());
  RunSeconds(0.2f);
  EXPECT_TRUE(boss.m_DeadExplosionFX->IsActive());
  EXPECT_FALSE(boss.m_FadeToWhiteUI->IsActive());
  RunSeconds(4);
  EXPECT_TRUE(boss.m_FinalExplosionFX->IsActive());
  EXPECT_TRUE(boss.m_FadeToWhiteUI->IsActive());
  RunSeconds(2.7f);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(GameInstance::m_HasWinBossRaid);
  RunSeconds(0.3f);
  EXPECT_TRUE(GameInstance::m_HasWinBossRaid);
  EXPECT_TRUE(CGameMode::m_IsMatchOver);
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_EQ(changes.front().m_SceneName, ELevelName::Start);
  // A won raid sets its own flag and changes the scene; it does not send the ordinary win event.
  EXPECT_TRUE(wins.empty());
}

TEST(BossRaid, IsLostByTheOrdinaryRulesWhenThePlayersRobotsAreGone) {
  BossRaid& boss = StartRaid();
  CPlayerData::m_IsEnableAutoFight = true;
  const auto& changes = Heard<CEventPlayer_ChangeScene>();
  for (int slot = 0; slot < CGameMode::kSlotCount; ++slot) {
    // A slot's robot may enter only some time after the one before it was wrecked, so each gets up
    // to five seconds to become active.
    ASSERT_TRUE(RunUntil([slot] { return PlayerRobot(slot).Node().IsActiveInHierarchy(); }, 5)) << slot;
    Wreck(PlayerRobot(slot));
  }
  EXPECT_TRUE(CGameMode::m_IsMatchOver);
  EXPECT_FALSE(boss.m_IsDead);
  // The lost raid goes back to the menu, and the boss with its level.
  RunSeconds(3);
  // The boss must not be read from here on, since it went with the level. The flag is static and
  // remains.
  EXPECT_FALSE(GameInstance::m_HasWinBossRaid);
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_EQ(changes.front().m_SceneName, ELevelName::Start);
}

TEST(BossRaid, HesitatesAfterABoostBeforeItsHeadTurnsAgain) {
  BossRaid& boss = StartRaid();
  const Quat before = boss.m_Head->Rotation();
  RunFrames(1);
  EXPECT_NE(boss.m_Head->Rotation(), before);
  Deliver(CEventPlayer_BoostUpward{});
  // The boost drops the turning speed at once, and a quarter of a second later it is back at its
  // base value.
  EXPECT_FLOAT_EQ(boss.m_HeadRotationCurrentSpeed, 0.05f);
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(boss.m_HeadRotationCurrentSpeed, boss.m_HeadRotationBaseSpeed);
}

TEST(BossRaid, WeaponsWearItDownThroughItsFists) {
  LaunchVeteran();
  CPlayerData::m_IsEnableAutoFight = true;
  StartFight(kBossRaid);
  BossRaid& boss = Boss();
  EXPECT_TRUE(RunUntil([&] { return boss.m_CurrentHp < boss.m_MaxHp; }, 30));
  // More than one blow may land before the loss is noticed, so only the lower bound can be
  // checked.
  EXPECT_GE(boss.m_MaxHp - boss.m_CurrentHp, BossRaid::kLeastHit);
}

// A shot ends on a fist, as it would on a robot, and takes as much as a blade.
TEST(BossRaid, ShotsStopOnItsFistsAndCountAsOrdinaryHits) {
  LaunchVeteran();
  CustomMachineData gunner = PlainRobot();
  gunner.LShoulderWeapon = EWeapon::Laser;
  // All three machines get the same laser, so it does not matter which robot is in the fight.
  for (MachineStruct* machine : {&CPlayerData::m_UGMachine1, &CPlayerData::m_UGMachine2, &CPlayerData::m_UGMachine3}) {
    CPartGenerator::CreateCustomMachine(*machine, gunner);
  }
  CPlayerData::m_IsEnableAutoFight = true;
  StartFight(kBossRaid);
  const Ref<BossRaid> boss = Boss();  // Gone with the level, should the squad fall first.
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(CGameMode::m_CurrentPlayerRobot); }, 2));
  RunSeconds(1);  // Armed as it comes in.
  RobotCharacter& robot = *CGameMode::m_CurrentPlayerRobot;
  ASSERT_TRUE(robot.m_LShoulderWeaponComp);
  // Bare hands hit too.
  for (const Ref<Weapon>& weapon : Scene::FindAll<Weapon>()) {
    // With all other weapons gone, a loss of health can only come from the laser.
    if (weapon != robot.m_LShoulderWeaponComp) weapon->Node().Destroy();
  }
  RunFrames(2);  // They may touch the boss's fists before they are gone.
  const int before = boss->m_CurrentHp;
  // The wait also ends when the boss is gone, which keeps the condition from reading a dead
  // reference. The next line tells the two outcomes apart.
  ASSERT_TRUE(RunUntil([&] { return !boss || boss->m_CurrentHp < before; }, 30));
  ASSERT_TRUE(boss);
  // Both bounds are those of a single hit, so the health has to be read as soon as the first loss
  // shows.
  EXPECT_GE(before - boss->m_CurrentHp, BossRaid::kLeastHit);
  EXPECT_LE(before - boss->m_CurrentHp, BossRaid::kMostHit);
}

// The skills

BossRaidSkill& Skill(BossRaid& boss, int index) {
  return *boss.m_SkillList.at(index);
}

/// Seconds until the running skill has ended, at most `limit`.
float TimeToEnd(BossRaid& boss, float limit = 12) {
  // Measured on the game's clock. If the limit runs out, the test fails but still gets the time
  // that passed.
  const double start = Time::Now();
  EXPECT_TRUE(RunUntil([&] { return !boss.m_CurrentSkill; }, limit));
  return static_cast<float>(Time::Now() - start);
}

// Returns the first collider on a hurt box of the robot in slot 0. Without one it throws, as a
// reference cannot be empty.
const Collider& PlayersHurtBox() {
  for (const Ref<HurtBox>& hurtBox : PlayerRobot(0).Node().GetComponentsInChildren<HurtBox>()) {
    if (const Ref<Collider> collider = hurtBox->Node().GetComponent<Collider>()) return *collider;
  }
  throw std::logic_error("the robot has no hurt box");
}

TEST(BossRaidSkills, ALaserRunsItsFourStatesAndBurnsHardestAtTheEnd) {
  BossRaid& boss = StartRaid();
  for (const int index : {0, 1}) {
    BossRaidSkill& laser = Skill(boss, index);
    // The beam's own contacts would land whenever it crosses the robot; here the test says when.
    for (const auto& hitBox : laser.m_AttackHitBoxList) hitBox->Node().GetComponent<Collider>()->SetEnabled(false);
    // The long timer keeps the boss from starting an attack of its own while the test drives the
    // skill.
    boss.m_AttackTimerMax = 1000;
    boss.SkillActivate(index);
    RunSeconds(1.5f);
    EXPECT_EQ(laser.m_State, BossRaidSkill::kStateAttack) << index;
    EXPECT_TRUE(laser.m_AttackHitBoxList.front()->m_IsEnabled) << index;

    RobotCharacter& robot = PlayerRobot(0);
    // Enough health to survive both burns, and the maximum is raised with it. Every value checked
    // below is a whole number that a float holds exactly.
    robot.m_HPMax = robot.m_HP = 1'000'000;
    laser.OnHitBoxContact(PlayersHurtBox());
    laser.OnHitBoxContact(PlayersHurtBox());  // Within the cool-down.
    EXPECT_FLOAT_EQ(robot.m_HP, 1'000'000 - 15'000) << index;
    // The second burn comes 4.1 s after activation, near the end of the attack, and costs 60,000,
    // four times the first. The skill then has about 0.4 s left.
    RunSeconds(2.6f);
    laser.OnHitBoxContact(PlayersHurtBox());
    EXPECT_FLOAT_EQ(robot.m_HP, 1'000'000 - 15'000 - 60'000) << index;

    EXPECT_NEAR(TimeToEnd(boss), 0.4f, 0.1f) << index;
    EXPECT_FALSE(laser.Node().IsActive()) << index;
    EXPECT_FALSE(laser.m_AttackHitBoxList.front()->m_IsEnabled) << index;
  }
}

TEST(BossRaidSkills, LightningStrikesEachPositionInTurnAndOnlyItsFirstUseWaits) {
  BossRaid& boss = StartRaid();
  auto& lightning = dynamic_cast<BossRaidSkill_LightningWave&>(Skill(boss, 2));
  boss.m_AttackTimerMax = 1000;
  // The first use waits 5.4 s for its first strike and the second only 4.4 s, because the last 1 s
  // is added once.
  for (const float firstStrike : {0.1f + 1.3f + 3 + 1, 0.1f + 1.3f + 3}) {
    boss.SkillActivate(2);
    RunSeconds(firstStrike - 0.1f);
    EXPECT_FALSE(lightning.m_LightningStrikeGroup->IsActive()) << firstStrike;
    for (const Ref<GameObject>& spot : lightning.m_StrikePositions) {
      // The clock stood 0.1 s before the first strike, so each check falls 0.9 s after a strike
      // began, while the group is still on that spot.
      RunSeconds(1);
      EXPECT_TRUE(lightning.m_LightningStrikeGroup->IsActive()) << firstStrike;
      EXPECT_EQ(lightning.m_LightningStrikeGroup->Position(), spot->Position()) << firstStrike;
    }
    EXPECT_LT(TimeToEnd(boss), 0.5f) << firstStrike;
  }
}

}  // namespace
}  // namespace clank::test
