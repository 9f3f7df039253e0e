/*
 * Builds the raid boss from a scaled model, hurt boxes on its fists, three attack skills and its
 * death effects, and links them all to one BossRaid component. The effects, beams and strikes are
 * created up front and left inactive, to be shown when they are needed. BuildRaidBoss makes the
 * boss alone in a level; AddRaidBoss puts it into a fight stage and adds the display that it uses.
 * Parts under the boss are in its scaled units, while the skills hang from the level and keep the
 * world's.
 */
#include "levels/fights/RaidBoss.h"

#include <array>
#include <string>

#include "battle/camera/CameraMovement.h"
#include "battle/display/HPBar.h"
#include "battle/raid/BossRaid.h"
#include "battle/raid/BossRaidSkill.h"
#include "battle/rig/PhysicsLayers.h"
#include "battle/weapons/HurtBox.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "levels/fights/FightStage.h"

namespace clank {
namespace {

/// The boss stands behind the fight line, facing the camera, with its fists just behind the robots.
constexpr Vec3 kBossPlace{0, 0, 5};
constexpr float kBossYaw = 180;
/// Nearly three robots tall, and hunched.
constexpr float kBossScale = 0.6f;

/// A fist's hurt box in the world's units, about the wrist (+z towards the camera): from the floor to a boosted
/// robot's height, and deep enough to reach across the fight line.
constexpr Vec3 kFistHurtSize{1.5f, 3.2f, 3.2f};
constexpr Vec3 kFistHurtCentre{0, 1, 1.1f};

constexpr float kBeamLength = 16;
constexpr float kBeamRadius = 0.35f;
constexpr float kBigBeamRadius = 0.8f;
// The width equals the 1.8 between neighbouring strike places below, so the boxes meet edge to
// edge: the first covers x from -5.4 to -3.6 and the next from -3.6 to -1.8. Changing one without
// the other opens gaps or makes overlaps.
constexpr Vec3 kStrikeSize{1.8f, 4, 1.8f};

/// Where the lightning falls, walking across the arena from left to right.
constexpr std::array kStrikeXs{-4.5f, -2.7f, -0.9f, 0.9f, 2.7f, 4.5f};

/// The death's explosions: at the chest, then along the shoulders and the fists.
constexpr std::array kBlastSpots{Vec3{0, 1.8f, 1.9f}, Vec3{2.6f, 2.8f, 0.6f}, Vec3{-2.6f, 2.8f, 0.6f},
                                 Vec3{0, 3.6f, 1.2f}};

// Hidden by default, for effects that a skill turns on. Those passed as shown sit in a group that
// is itself inactive, so they start together when the group is activated.
GameObject& AddEffect(GameObject& parent, std::string_view recipe, bool isShown = false) {
  GameObject& effect = ParticleEffect::Instantiate(parent, recipe);
  // The boss shows its death effects every frame, and each is to go off once.
  effect.GetComponent<ParticleEffect>()->SetDeactivatesItself(false);
  effect.SetActive(isShown);
  return effect;
}

// The box is a child of the beam or strike it belongs to, so it is active just while that is.
BossRaidSkillAttackHitBox& AddHitBox(GameObject& parent, const Volume& shape) {
  GameObject& object = parent.CreateChild("HitBox");
  object.AddComponent<Collider>(shape, ECollider::Trigger);
  return object.AddComponent<BossRaidSkillAttackHitBox>();
}

void AddFistHurtBox(BossRaid& boss, GameObject& wrist) {
  GameObject& object = wrist.CreateChild("HurtBox");
  object.SetLayer(kHurtLayer);
  // The boss's scale shrinks all that hangs from it, so world sizes are divided by it first: a
  // width of 1.5 becomes 2.5 here, and 2.5 * 0.6 is 1.5 again.
  object.AddComponent<Collider>(Volume::Box(kFistHurtSize / kBossScale, kFistHurtCentre / kBossScale),
                                ECollider::Passive);
  HurtBox& hurtBox = object.AddComponent<HurtBox>();
  hurtBox.m_BossRaid = boss;
  // Tells the boss which fist was struck, as both boxes report to the same BossRaid.
  hurtBox.m_BossRaidHitLocation = wrist;
}

// Both laser attacks have the same parts and differ in the Skill type, which must have the charge,
// beam and hit box fields filled in here. The object is a child of the level and not of the boss,
// so the beam's length and radius are not scaled.
template <class Skill>
Skill& AddLaserSkill(GameObject& level, BossRaid& boss, std::string name) {
  GameObject& object = level.CreateChild(std::move(name));
  Skill& skill = object.template AddComponent<Skill>();
  skill.m_LaserChargeVFX = AddEffect(object, "bossLaserCharge");
  GameObject& beam = Model::Instantiate(object, "raid/Laser");
  beam.SetActive(false);
  GameObject& bigBeam = Model::Instantiate(object, "raid/LaserBig");
  bigBeam.SetActive(false);
  skill.m_LaserVFX = beam;
  skill.m_LaserBigVFX = bigBeam;
  // The small beam's box comes first and the big one's second, in line with the two effects above.
  skill.m_AttackHitBoxList = {AddHitBox(beam, Volume::Capsule(kBeamRadius, {0, 0, 0.5f}, {0, 0, kBeamLength})),
                              AddHitBox(bigBeam, Volume::Capsule(kBigBeamRadius, {0, 0, 0.5f}, {0, 0, kBeamLength}))};
  boss.m_SkillList.emplace_back(skill);
  return skill;
}

void AddLightningSkill(GameObject& level, BossRaid& boss) {
  GameObject& object = level.CreateChild("LightningWave");
  auto& skill = object.AddComponent<BossRaidSkill_LightningWave>();
  skill.m_LightningChargeVFXL = AddEffect(object, "bossLightningCharge");
  skill.m_LightningChargeVFXR = AddEffect(object, "bossLightningCharge");

  // One strike object serves all the places: it holds the model, the sparks and the hit box, and
  // the skill has the list of positions to put it at.
  GameObject& strike = object.CreateChild("Strike");
  Model::Instantiate(strike, "raid/LightningStrike");
  ParticleEffect::Instantiate(strike, "bossLightningStrike");
  strike.SetActive(false);
  skill.m_LightningStrikeGroup = strike;
  // A centre at half the height stands the box on the floor: 4 high about y = 2 runs from 0 to 4.
  skill.m_AttackHitBoxList = {AddHitBox(strike, Volume::Box(kStrikeSize, {0, kStrikeSize.y / 2, 0}))};

  for (const float x : kStrikeXs) {
    GameObject& spot = object.CreateChild("StrikePosition");
    spot.SetPosition({x, 0, 0});
    skill.m_StrikePositions.emplace_back(spot);
  }
  boss.m_SkillList.emplace_back(skill);
}

// Makes three groups under the chest, so they move with it: the breakdown, the separate blasts and
// the final blast. Each is filled while its effects are marked as shown, then switched off as a
// whole.
void AddDeath(BossRaid& boss, GameObject& chest) {
  GameObject& group = chest.CreateChild("Breakdown");
  group.SetLocalPosition({0, 1.8f, 1.2f});
  AddEffect(group, "bossBreakdown", true);
  group.SetActive(false);
  boss.m_DeadVFX_Grp = group;

  GameObject& blasts = chest.CreateChild("Blasts");
  for (const Vec3& spot : kBlastSpots) AddEffect(blasts, "explosionFX", true).SetLocalPosition(spot);
  blasts.SetActive(false);
  boss.m_DeadExplosionFX = blasts;

  GameObject& finalBlast = chest.CreateChild("FinalBlast");
  finalBlast.SetLocalPosition(kBlastSpots.front());
  AddEffect(finalBlast, "robotDestroyedExplosionFX", true);
  AddEffect(finalBlast, "energyExplodeFX", true);
  // The group already stands at the first spot, so that spot is taken off again to land each blast
  // where it was in the group before: the second becomes (2.6, 1, -1.3).
  for (const Vec3& spot : kBlastSpots)
    AddEffect(finalBlast, "explosionFX", true).SetLocalPosition(spot - kBlastSpots[0]);
  finalBlast.SetActive(false);
  boss.m_FinalExplosionFX = finalBlast;
}

// The boss has a status panel of its own, so the ordinary enemy panel is hidden, along with the
// attack text and booster bar that the boss does not use.
void AddStatus(FightStage& stage, BossRaid& boss) {
  stage.Display().Find("normalStats/enemy")->SetActive(false);
  GameObject& status = Layout::Load(stage.Display(), "battle/BossStatus");
  GameObject& bar = *status.Find("boss/hp");
  boss.m_HPBar = bar.AddComponent<HPBar>();
  status.Find("boss/atkText")->SetActive(false);
  status.Find("boss/booster")->SetActive(false);
}

}  // namespace

// Leaves m_HPBar and m_FadeToWhiteUI unset, since they need a display; AddRaidBoss fills them in.
BossRaid& BuildRaidBoss(GameObject& level) {
  GameObject& root = level.CreateChild("RaidBoss");
  root.SetLocalPose({kBossPlace, Euler(0, kBossYaw, 0), Vec3{kBossScale}});
  GameObject& model = Model::Instantiate(root, "raid/Boss");
  BossRaid& boss = root.AddComponent<BossRaid>();
  boss.m_Animator = model.AddComponent<Animator>(StateMachine::Load("Boss"), model);
  boss.m_Head = model.Find("Head");
  boss.m_HeadMesh = model.Find("Eye");
  boss.m_LWristMesh = model.Find("WristCoreL");
  boss.m_RWristMesh = model.Find("WristCoreR");
  GameObject& chest = *model.Find("Chest");
  GameObject& core = chest.CreateChild("HitEffects");
  core.SetLocalPosition({0, 1.8f, 2});
  boss.m_HitBoxPos = core;
  // The head's forward is its look, and the look rotation points from the robot to the head.
  boss.m_RotationOffset = Euler(0, 180, 0);
  boss.m_FollowPlayer = true;
  AddFistHurtBox(boss, *model.Find("WristL"));
  AddFistHurtBox(boss, *model.Find("WristR"));

  // The calls append to m_SkillList, so their order fixes the indices: sweep 0, top to bottom 1,
  // lightning 2.
  AddLaserSkill<BossRaidSkill_LaserSweep>(level, boss, "LaserSweep");
  AddLaserSkill<BossRaidSkill_LaserSweepTopToBottom>(level, boss, "LaserSweepTopToBottom");
  AddLightningSkill(level, boss);
  AddDeath(boss, chest);
  return boss;
}

BossRaid& AddRaidBoss(FightStage& stage) {
  // The match was created as a direct child of the level, so its parent is the level.
  GameObject& level = *stage.Match().Node().Parent();
  BossRaid& boss = BuildRaidBoss(level);
  boss.m_FadeToWhiteUI = Layout::Load(level, "battle/WhiteFade");
  AddStatus(stage, boss);
  return boss;
}

}  // namespace clank
