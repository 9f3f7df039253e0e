/*
 * Turns a chosen machine into a robot ready to fight. The event for finished game data leads to
 * Init, which takes separate routes for the player, whose machine comes from the profile, and for
 * the opponent. Both routes must settle m_Machine first, because HP, energy, weapons, chip slots
 * and walking speed are worked out from it. The hurt boxes and weapons made on the way stay in the
 * robot's fields, where later scaling and the combat code find them. EvaluateSwitchRobot puts the
 * robot in its starting place and applies the gigabot and reward bonuses.
 */
#include <cmath>

#include "battle/display/HPBar.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/rig/RobotRigSetup.h"
#include "battle/rig/WeaponMounting.h"
#include "battle/weapons/HurtBox.h"
#include "battle/weapons/Weapon.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/FightEvents.h"
#include "core/framework/CEventManager.h"
#include "core/parts/PartTables.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Label.h"

namespace clank {
namespace {

constexpr float kRedressDelay = 0.1f;

/// Up to this tutorial step opponents are unarmed and there is no practice target.
constexpr int kLastUnarmedTutorialIndex = 10;
constexpr float kTutorialLeastHP = 200;
constexpr float kTutorialMostHP = 310;

constexpr float kLightestBody = 4;
constexpr float kHeaviestBody = 16;
constexpr float kSlowestWalk = 1.5f;
constexpr float kFastestWalk = 2.5f;

constexpr float kGigabotAttack = 1.5f;
constexpr float kGigabotHP = 3;
constexpr float kRewardFactor = 2;

// Ties together, for one mounting point, the robot's place and weapon fields and the machine's
// part and custom damage fields. As these are pointers to members, one table serves every robot.
struct Mount {
  Ref<GameObject> RobotCharacter::*place;
  Ref<Weapon> RobotCharacter::*weapon;
  PartPtr MachineStruct::*part;
  int MachineStruct::*customAttack;
  bool isHand;
};

constexpr Mount kMounts[] = {
    {&RobotCharacter::m_RWeapon, &RobotCharacter::m_RWeaponComp, &MachineStruct::m_RWeapon,
     &MachineStruct::m_CustomRWeaponAtk, true},
    {&RobotCharacter::m_LWeapon, &RobotCharacter::m_LWeaponComp, &MachineStruct::m_LWeapon,
     &MachineStruct::m_CustomLWeaponAtk, true},
    {&RobotCharacter::m_LShoulderWeapon, &RobotCharacter::m_LShoulderWeaponComp, &MachineStruct::m_LShoulderWeapon,
     &MachineStruct::m_CustomLShoulderWeaponAtk, false},
    {&RobotCharacter::m_RShoulderWeapon, &RobotCharacter::m_RShoulderWeaponComp, &MachineStruct::m_RShoulderWeapon,
     &MachineStruct::m_CustomRShoulderWeaponAtk, false},
};

// The fist stays outside m_Machine, so its weight does not slow the robot. Damage is cut to whole
// numbers: 7.9 becomes 7.
PartPtr BareHand() {
  constexpr int kWeight = 5;
  const WeaponDataStruct& fist = PartTables::m_Data[EWeapon::None];
  const PartPtr part = MakePart();
  part->m_MinDamage = TruncateToInt(fist.m_MinDamage);
  part->m_MaxDamage = TruncateToInt(fist.m_MaxDamage);
  part->m_Weight = kWeight;
  return part;
}

}  // namespace

RobotCharacter::RobotCharacter() {
  m_Machine.CreateEmptyParts();
}

void RobotCharacter::Awake() {
  ListenWhileEnabled(&RobotCharacter::CPlayer_OnGameDataFinishLoaded);
}

void RobotCharacter::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
  InitLoadLevelFinished();
}

void RobotCharacter::InitLoadLevelFinished() {
  // A second call must not build the robot again, which would add another set of hurt boxes and
  // weapons.
  if (m_FinishLoading) return;
  Init();
  m_FinishLoading = true;
  // Init has to come first, since it fills in the machine whose core is tested here.
  if (m_Machine.HasCore()) CGameMode::AddToRobotList(*this, m_IsPlayer);
}

bool RobotCharacter::IsManualMode() const {
  return m_IsPlayer && CPlayerData::m_IsManualControlMode;
}

EGameMode RobotCharacter::GetBaseOrMasteryGameMode() {
  return CPlayerData::m_ReincarnationCount > 0 ? EGameMode::MASTERY : EGameMode::BASE;
}

int RobotCharacter::ChipSlotCount() const {
  return m_Machine.m_Head ? m_Machine.m_Head->GetChipSlotAmount() : 0;
}

void RobotCharacter::Init() {
  m_GameEnded = false;
  CGameMode::SetPlayerRobot(*this);
  m_IsPlayer ? InitPlayer() : InitOpponent();
  // Needs the head of the chosen machine, so it can't move above InitPlayer and InitOpponent.
  m_HaveChipSlot = ChipSlotCount() >= 1;
  // For the player this is the second setup: InitPlayer has already begun one without delay.
  m_RobotRigMeshSetup->BeginSetup(m_Machine, kRedressDelay);
  CalculateSpeedBasedOnWeight();
  m_SmokingVFX->SetActive(false);
}

void RobotCharacter::InitPlayer() {
  InitPlayerMachineData();
  InitHPAndBoosterBar();
  InitHurtBox();
  InitWeapon();
  m_RobotRigMeshSetup->BeginSetup(m_Machine, 0);
  ShowNames(m_Machine.m_Name, CPlayerData::m_PlayerName);
  if (m_NameTextTopTag) m_NameTextTopTag->SetText(CPlayerData::m_PlayerName);
  if (CPlayerData::m_IsEnableAutoFight) m_Movement->m_IsAI = true;
}

void RobotCharacter::InitOpponent() {
  ChooseOpponentMachine();
  GameInstance::m_EnemyRobotName = m_Machine.m_OwnerName;
  InitAIWeapon();

  // A machine with real player data brings finished totals along, so its parts are not counted
  // again. Otherwise custom HP comes on top of the parts: 50 and 120 make 170, which the tutorial
  // then lifts to 200. The HP is added in 64 bits, so two large ints can't overflow.
  const bool isReal = m_Machine.m_IsRealPlayerData;
  m_EN = isReal ? m_Machine.m_CustomEN : m_Machine.GetEnergyTotal();
  m_ENMax = isReal ? m_Machine.m_CustomENMax : m_Machine.GetEnergyMaxTotal();
  m_HPMax = static_cast<float>(std::int64_t{m_Machine.m_CustomHP} + (isReal ? 0 : m_Machine.GetHPTotal()));
  if (!CPlayerData::m_HasFinishedTutorial) {
    m_HPMax = Clamp(m_HPMax, kTutorialLeastHP, kTutorialMostHP);
  } else if (m_IsTrainingbot) {
    m_HPMax = 0;
  }
  // Copies m_HPMax into m_HP, so the limits above must already be applied.
  InitHPAndBoosterBar();
  InitHurtBox();
}

void RobotCharacter::InitPlayerMachineData() {
  m_GameMode = CPlayerData::m_CurrentGameMode;
  // Here, and for an index outside 1 to 3, the machine stays as it was.
  if (m_GameMode == EGameMode::MASTERY) return;

  const bool isUG = m_GameMode == EGameMode::UG;
  // 0 means that no machine was set for this robot. The profile counts from 0 and this index from
  // 1, so a selected 2 becomes 3 and reads the last entry of the array.
  if (m_PlayerMachineIndex == 0) {
    m_PlayerMachineIndex =
        (isUG ? CPlayerData::m_CurrentSelectedUGMachineIndex : CPlayerData::m_CurrentSelectedMachineIndex) + 1;
  }
  const auto machines =
      isUG ? std::array{&CPlayerData::m_UGMachine1, &CPlayerData::m_UGMachine2, &CPlayerData::m_UGMachine3}
           : std::array{&CPlayerData::m_Machine1, &CPlayerData::m_Machine2, &CPlayerData::m_Machine3};
  if (m_PlayerMachineIndex >= 1 && m_PlayerMachineIndex <= std::ssize(machines)) {
    m_Machine = *machines[m_PlayerMachineIndex - 1];
  }
}

void RobotCharacter::InitHPAndBoosterBar() {
  // Only the player's totals are worked out here; an opponent arrives with them set by
  // InitOpponent.
  if (m_IsPlayer) {
    m_HPMax = static_cast<float>(m_Machine.GetHPTotal());
    m_EN = m_Machine.GetEnergyTotal();
    m_ENMax = m_Machine.GetEnergyMaxTotal();
  }
  m_HP = m_HPMax;
  m_HPBar->UpdateHP(m_HP, m_HPMax);
  m_Booster = m_BoosterMax;
  ShowBooster();
}

void RobotCharacter::InitHurtBox() {
  for (const Ref<GameObject>& object : m_BodyDriver->Node().Subtree()) {
    HurtBox& hurtBox = object->AddComponent<HurtBox>();
    hurtBox.Init(*this);
    m_HurtBoxList.emplace_back(hurtBox);
  }
}

void RobotCharacter::InitWeapon() {
  // Mounting comes first because ShownAttack falls back on the mounted weapons when the parts have
  // no attack power.
  MountWeapons(false);
  m_HPBar->UpdateAtkPowerText(ShownAttack());
}

void RobotCharacter::InitAIWeapon() {
  // At step 10 a practice target is hidden and an opponent shows an attack of 0; from step 11 the
  // target appears with its bars, still unarmed, and opponents carry weapons.
  const bool isEarlyTutorial = CPlayerData::m_TutorialIndex <= kLastUnarmedTutorialIndex;
  if (m_IsTrainingbot && isEarlyTutorial) return Node().SetActive(false);
  if (m_IsTrainingbot) {
    m_HPBar->Node().SetActive(true);
    m_BoosterBar->Node().SetActive(true);
  }
  const bool isArmed = !m_IsTrainingbot && !isEarlyTutorial;
  if (isArmed) MountWeapons(m_Machine.m_IsRealPlayerData);
  m_HPBar->UpdateAtkPowerText(isArmed ? ShownAttack() : 0);
}

void RobotCharacter::MountWeapons(bool usesCustomDamage) {
  for (const Mount& mount : kMounts) {
    PartPtr part = m_Machine.*mount.part;
    // Only the player's empty hand becomes a fist. An opponent's empty hand is skipped, and so is
    // a shoulder part whose weapon is None, whereas a hand part with None is still mounted.
    if (!part && mount.isHand && m_IsPlayer) part = BareHand();
    if (!part || (!mount.isHand && part->m_WeaponIndex == EWeapon::None)) continue;

    GameObject& place = *(this->*mount.place);
    Weapon& weapon = Weapon::Create(place);
    weapon.Init(*this, place, part);
    if (mount.isHand) FitToHand(weapon.Node(), part->m_WeaponIndex);
    if (usesCustomDamage) weapon.SetCustomDamage(m_Machine.*mount.customAttack);
    // Mounts skipped above don't get here, so ShownAttack and ScaleWeapons test the reference
    // before use.
    this->*mount.weapon = weapon;
  }
}

int RobotCharacter::ShownAttack(float attackFactor) {
  const int partAttack =
      !m_IsPlayer && m_Machine.m_IsRealPlayerData ? m_Machine.m_CustomAtkTotal : m_Machine.GetAtkTotal();
  // Rounds down: a factor of 1.5 on 35 shows 52. The sum of blows below leaves the factor out.
  if (partAttack > 0) return FloorToInt(attackFactor * static_cast<float>(partAttack));
  // Fists and shields add nothing to the attack power of the parts, yet they hit: a robot armed with nothing else
  // shows what its blows are worth, so that a 0 on the bar means it is harmless.
  float blows = 0;
  for (const Mount& mount : kMounts) {
    const Ref<Weapon> weapon = this->*mount.weapon;
    if (weapon && weapon->m_WeaponType != EWeaponType::ENShield) blows += weapon->m_MinDamage;
  }
  return FloorToInt(blows);
}

void RobotCharacter::ShowNames(const std::string& robotName, const std::string& ownerName) {
  m_NameText->SetText(robotName);
  m_NameTextTop->SetText(ownerName);
}

void RobotCharacter::CalculateSpeedBasedOnWeight() {
  const auto weight = static_cast<float>(m_Machine.GetWeightTotal());
  // This is lightness rather than weight: 4 or less gives 1, 10 gives 0.5 and 16 or more gives 0.
  // At 10 the robot walks at 2.0.
  m_WeightPercent = Clamp01((weight - kLightestBody) / (kLightestBody - kHeaviestBody) + 1);
  m_Movement->m_MoveSpeed = Lerp(kSlowestWalk, kFastestWalk, m_WeightPercent);
  NimbusAnalytic::DebugPrint(fmt::format("Speed percent : {}", m_WeightPercent));
  // A light robot refills faster and waits less after a boost. At 0.5 the rate is 0.55 and the
  // wait 0.65 s; at 0 the floor lifts the rate to 0.2 and the wait is 1 s.
  m_BoosterRefillRate = Clamp(m_WeightPercent + 0.05f, 0.2f, 1.1f);
  m_CanRefillTime = Clamp(1.2f - m_BoosterRefillRate, 0.1f, 1.2f);
}

void RobotCharacter::EvaluateSwitchRobot(const Vec3& rigStartPosOffset, bool isTagTeam) {
  const float attackFactor = (m_IsGigabot ? kGigabotAttack : 1) * (m_IsRewardBot ? kRewardFactor : 1);
  // The gigabot step must run first: it sets the HP afresh from the parts and would wipe out the
  // reward bot's doubling. With 100 HP of parts, a robot that is both gets 300 and then 600.
  if (m_IsGigabot) EvaluateGigabotStat(kGigabotAttack);
  if (m_IsRewardBot) EvaluateRewardBotStat(attackFactor);

  const bool isGuest = GameInstance::m_IsOnlinePlay && !GameInstance::m_IsServerHost;
  // The player's robot gets -1 offline and on the host but 1 on the guest, so both screens of an
  // online fight agree on who stands where.
  const float side = m_IsPlayer == isGuest ? 1 : -1;
  Node().SetPosition((isTagTeam ? kTagTeamStartPlace : kStartPlace) * Vec3(side, 1, 1));
  // A side's robots are built on one spot, and push each other off it.
  m_Mesh->SetLocalPosition(Vec3{0});

  m_HPBar->UpdateHP(m_HP, m_HPMax);
  m_HPBar->UpdateAtkPowerText(ShownAttack(attackFactor));
  m_BoosterBar->UpdateHP(m_BoosterMax, m_BoosterMax);

  // StartMatch prepares touch and chips for a robot present at the start; one switched in later
  // gets them here.
  if (m_GameStarted) {
    m_HasReleasedTouch = true;
    m_Movement->Node().SetPosition(m_Movement->Node().Position() + rigStartPosOffset);
    InitChipAttackPattern();
    if (m_IsPlayer) CEventManager::QueueEvent(CEventPlayer_CanBoost{true});
  }
  CGameMode::SetPlayerRobot(*this);
}

void RobotCharacter::EvaluateGigabotStat(float atkMultiplier) {
  // Starts from the parts, so a repeated call gives the same HP, unlike the reward bonus, which
  // doubles the current m_HPMax.
  m_HP = m_HPMax = kGigabotHP * static_cast<float>(m_Machine.GetHPTotal());
  ScaleWeapons(atkMultiplier);
}

void RobotCharacter::EvaluateRewardBotStat(float atkMultiplier) {
  m_HP = m_HPMax = kRewardFactor * m_HPMax;
  ScaleWeapons(atkMultiplier);
}

void RobotCharacter::ScaleWeapons(float atkMultiplier) {
  for (const Mount& mount : kMounts) {
    if (const Ref<Weapon> weapon = this->*mount.weapon) weapon->EvaluateGigabotStat(atkMultiplier);
  }
}

}  // namespace clank
