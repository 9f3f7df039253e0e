#pragma once

#include "core/framework/Behaviour.h"
#include "core/parts/MachineStruct.h"

namespace clank {

class Animator;
class CharacterMovement;
class HPBar;
class HurtBox;
class Label;
class Ragdoll;
class RobotRigSetup;
class RobotTankLegLogic;
class Weapon;
class WorldText;
struct CEventPlayer_GameDataFinishLoaded;
struct CustomMachineData;
struct PlayerCustomPlayfabData;

/// One robot in a fight. The level sets its side and its references; it builds itself once, when the game data are
/// ready. Each group of operations below has a source file of its own.
class RobotCharacter final : public Behaviour {
 public:
  /// The indices that BreakJoint takes.
  static constexpr int kHeadJoint = 0;
  static constexpr int kLeftArmJoint = 1;
  static constexpr int kRightArmJoint = 2;

  /// Where the right-hand side starts. The left-hand side is its mirror image.
  static constexpr Vec3 kStartPlace{2.8f, 0, 0};
  static constexpr Vec3 kTagTeamStartPlace{1.8f, 0, 0.55f};

  RobotCharacter();

  // Building

  /// Builds the fighter, the first time only, and enters it in the match's lists if it has a core.
  void InitLoadLevelFinished();
  /// Puts the fighter in its starting place and makes it its side's current robot. In a running match it comes in at
  /// `rigStartPosOffset` from there.
  void EvaluateSwitchRobot(const Vec3& rigStartPosOffset, bool isTagTeam);
  void EvaluateGigabotStat(float atkMultiplier);
  void EvaluateRewardBotStat(float atkMultiplier);
  /// Whether the player walks and attacks by buttons with this fighter.
  bool IsManualMode() const;
  static EGameMode GetBaseOrMasteryGameMode();

  // Controls. The computer presses the same boost buttons.

  void StartMatch();
  void OnPressBoostUpButton();
  /// Each boosts towards its own side of the screen. Under manual control it walks, and a double tap boosts.
  void OnPressBoostLeftButton() { OnPressSideButton(true); }
  void OnPressBoostRightButton() { OnPressSideButton(false); }
  /// Boost up and boost forward, whatever the state of the match.
  void OnPressLeftScreen();
  void OnPressRightScreen();
  /// A finger has lifted, or a key that stands for one: manual walking stops.
  void OnTouchReleased();
  void OnPressSwitchChipButton();
  /// Plays the current chip's attack for a second.
  void OnPressAttackButton();
  void InitChipAttackPattern();
  bool IsFacingLeft() const;

  // Combat. In an online fight only the host's fighters take damage.

  void ReceiveDamage(float damage);
  /// Ice and shock build up by `elementDamage`; fire burns for that share of `weaponDamage` on each tick.
  void ReceiveElementalDamage(EElementType elementType, float elementDamage, float weaponDamage);
  /// A boost sheds ice and fans flames.
  void OnCharacterBoosted();
  void OnLanded();
  void BreakJoint(int jointIndex);
  void OnRobotDestroyed();
  /// The guest's robots take their hit points from the host's stream.
  void ClientUpdateHP(float hp);
  void HideMesh();
  void OnWin();
  void OnLose();
  /// Snaps the body to its pose, after a turn.
  void ResetBodyDriver();
  /// Lets the body fall in a heap.
  void ResetBodyDriverWeight();

  // Set by the level

  bool m_IsPlayer = false;
  /// The side's robot slot from 1 to 3, or 0 for the one that the player has selected.
  int m_PlayerMachineIndex = 0;
  /// 0 is the player's team. Weapons never hit their own team.
  int m_TeamIndex = 0;
  /// The testing ground's target, which only counts the damage that it takes.
  bool m_IsTrainingbot = false;

  Ref<CharacterMovement> m_Movement;
  /// The object that moves, with the character controller.
  Ref<GameObject> m_Mesh;
  Ref<Ragdoll> m_BodyDriver;
  Ref<Animator> m_Animator;
  Ref<RobotRigSetup> m_RobotRigMeshSetup;
  Ref<RobotTankLegLogic> m_TankLeg;
  /// Where effects appear.
  Ref<GameObject> m_CoreMesh;
  Ref<GameObject> m_CharacterRing;
  Ref<GameObject> m_SmokingVFX;
  Ref<GameObject> m_LWeapon, m_RWeapon, m_LShoulderWeapon, m_RShoulderWeapon;
  Ref<GameObject> m_HeadJoint, m_LArmJoint, m_RArmJoint, m_BodyJoint;

  Ref<WorldText> m_NameText;
  Ref<Label> m_NameTextTop;
  /// Only in tag-team fights.
  Ref<Label> m_NameTextTopTag;
  Ref<HPBar> m_HPBar;
  Ref<HPBar> m_BoosterBar;

  // Set by the match before the fighter enters

  bool m_IsGigabot = false;
  bool m_IsRewardBot = false;

  // State that the match reads

  EGameMode m_GameMode = EGameMode::BASE;
  MachineStruct m_Machine;
  float m_HP = 0;
  float m_HPMax = 0;
  int m_EN = 0;
  int m_ENMax = 0;
  float m_Booster = 0;
  float m_BoosterMax = 100;
  /// Lightness, from 0 to 1. It sets the speed and scales the knock-back taken.
  float m_WeightPercent = 0;
  /// The moving object of the computer's target.
  Ref<GameObject> m_PlayerTransform;
  Ref<Weapon> m_LWeaponComp, m_RWeaponComp, m_LShoulderWeaponComp, m_RShoulderWeaponComp;

  bool m_FinishLoading = false;
  bool m_GameStarted = false;
  bool m_GameEnded = false;
  bool m_IsDead = false;
  bool m_HeadJointBroken = false;
  bool m_LArmJointBroken = false;
  bool m_RArmJointBroken = false;
  bool m_BodyJointBroken = false;

 private:
  /// The animator's layers.
  static constexpr int kChipLayer = 1;
  static constexpr int kFrostLayer = 2;

  void Awake() override;
  void Update() override;

  // Building
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
  void Init();
  void InitPlayer();
  void InitOpponent();
  void InitPlayerMachineData();
  void InitHPAndBoosterBar();
  void InitHurtBox();
  void InitWeapon();
  void InitAIWeapon();
  void MountWeapons(bool usesCustomDamage);
  void ScaleWeapons(float atkMultiplier);
  void CalculateSpeedBasedOnWeight();
  void ShowNames(const std::string& robotName, const std::string& ownerName);
  /// The attack on the bar; a giant's or a reward robot's `attackFactor` is already in its weapons' damage.
  int ShownAttack(float attackFactor = 1);
  int ChipSlotCount() const;

  // Choosing an opponent
  void ChooseOpponentMachine();
  void UseRecord(const CustomMachineData& record);
  void UsePreset(const std::vector<CustomMachineData>& presets, int index);
  void UseListedRobot(const PlayerCustomPlayfabData& player);
  void Generate(int winAmount, EGameMode gameMode);
  void ChooseQuickFightOpponent();
  void ChooseTagTeamRobot();
  void ChooseChampionshipOpponent();
  void BecomePracticeTarget();
  void ScaleForReincarnations();

  // Controls
  void OnPressSideButton(bool isLeft);
  bool PayForBoost();
  void RefillBooster();
  void ShowBooster();
  EChip ChipIn(int slot) const;
  bool TakeChip(int slot);
  void CycleChips();
  void RunManualAttack();
  bool ChipSecondHasPassed();
  void PlayCurrentChip();
  void ShowChipNumber() const;

  // Computer control
  void EvaluateAIMove();
  void WatchTargetHeight();
  int LeftBoostChance() const;

  // Combat
  bool CanBeHurt() const;
  /// Runs the clock by which the practice target divides its damage.
  void CheckDPS();
  void CountPracticeDamage(float damage);
  void EvaluateDebuffModifier();
  void Burn();
  void EvaluatePartBroken();
  void TearOff(GameObject& joint);
  static void DestroyAllChildComponent(GameObject& targetJoint);
  TimedStep DelayPlayExplodeFX();
  TimedStep PlayWinAnim();
  TimedStep ResetBodyDriverDelay();

  std::vector<Ref<HurtBox>> m_HurtBoxList;
  /// Seconds since the match started.
  float m_Timer = 0;
  bool m_IsAtCriticalHP = false;
  bool m_HasReleasedTouch = false;

  float m_BoosterRefillRate = 0;
  bool m_CanRefill = false;
  float m_CanRefillTimer = 0;
  float m_CanRefillTime = 0;
  /// The time and the side of the last press of either side button.
  float m_LastLPressTime = 0;
  bool m_IsPressedLBoostButton = false;

  bool m_HaveChipSlot = false;
  float m_ChipTimer = 3;
  EChip m_CurrentChipIndex = EChip::None;
  EChip m_LastChipIndex = EChip::None;
  int m_CurrentChipCycleIndex = -1;
  bool m_AttackButtonPressed = false;

  float m_AiTimer = 0;
  float m_AiTime = 0;
  float m_AiHeightTimer = 0;
  int m_AIBoostUpChance = 0;

  float m_DebuffSlowTotal = 0;
  float m_DebuffSlowModifier = 1;
  /// The damage of each tick.
  float m_DebuffBurnTotal = 0;
  float m_DebuffBurnTimer = 0;
  float m_DebuffBurnDecayTimer = 0;
  float m_DebuffBurnMinDecay = 0;
  float m_DebuffShockTotal = 0;
  int m_ShockTriggeredAmount = 0;

  float m_TrainingDPS = 0;
  float m_TrainingTotalDamage = 0;
  float m_TrainingDPSTimer = 0;
};

}  // namespace clank
