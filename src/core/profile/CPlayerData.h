#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/ProfileEvents.h"
#include "core/framework/CSingleton.h"
#include "core/parts/MachineStruct.h"
#include "core/records/OwedCrate.h"
#include "core/records/PlayerRecords.h"

namespace clank {

/// The positions of the purchase tally. `RemoveAds` has none.
// clang-format off
enum class EIAPDataType {
  GoldCount, GemCount, InstantCrate, IAPGem1, IAPGem2, IAPGem3, IAPGem4, IAPGem5, IAPGem6, IAPGem7, PermaGoldCount,
  PermaGemCount, RemoveAds
};
// clang-format on

/// The live profile: all that the game keeps about the player. Everything is static; the component only listens for
/// coins and gems. core/save/SavedFields.h lists what is saved.
class CPlayerData final : public CSingleton<CPlayerData> {
 public:
  static constexpr int kTopRank = 23;
  static constexpr int kSkillCount = 24;
  static constexpr int kTournamentRewardCount = 100;
  /// A balance stays between 0 and its cap.
  static constexpr int kMaxCoins = 999'999'999;
  static constexpr int kMaxGems = 99'999;
  static constexpr int kStartingCoins = 1000;
  static constexpr int kStartingGems = 50;

  // The profile as a whole

  /// Turns it into a new player's. Settings, EXP and the purchased robots stay.
  static void CreateDefaultData();
  /// Makes the selected robot the current one again, and fills in whatever is missing.
  static void NullDataChecking();
  /// Deletes all progress, here and on the server, and goes to the main menu.
  static void ResetData();

  // Mode and robots

  /// Only ever BASE or UG.
  static inline EGameMode m_CurrentGameMode = EGameMode::BASE;
  static inline MachineStruct m_Machine1;
  static inline MachineStruct m_Machine2;
  static inline MachineStruct m_Machine3;
  static inline int m_CurrentSelectedMachineIndex = 0;
  static inline MachineStruct m_UGMachine1;
  static inline MachineStruct m_UGMachine2;
  static inline MachineStruct m_UGMachine3;
  static inline int m_CurrentSelectedUGMachineIndex = 0;
  static constexpr std::array kMachines{&m_Machine1,   &m_Machine2,   &m_Machine3,
                                        &m_UGMachine1, &m_UGMachine2, &m_UGMachine3};

  /// The mode's selected robot. For mastery it is always the first base robot.
  static MachineStruct& GetPlayerCurrentMachineRef(EGameMode gameMode);
  static MachineStruct GetPlayerCurrentMachine(EGameMode gameMode) { return GetPlayerCurrentMachineRef(gameMode); }
  /// Its place in kMachines, which is also that of its upload marks in GameInstance.
  static std::size_t CurrentMachinePosition(EGameMode gameMode);
  /// Makes that robot the current one. Its totals are left to InventoryBase.
  static void UpdateRobotDataDisplay(EGameMode gameMode);

  // The current robot: the very parts of the selected one, and copies of its tints

  static inline PartPtr Core;
  static inline PartPtr Head;
  static inline PartPtr Arm;
  static inline PartPtr Leg;
  static inline PartPtr m_LWeapon;
  static inline PartPtr m_RWeapon;
  static inline PartPtr m_LShoulderWeapon;
  static inline PartPtr m_RShoulderWeapon;
  static inline PartPtr m_Chip;
  static inline PartPtr m_Chip2;
  static inline PartPtr m_Chip3;
  /// In the order of kMachineSlots.
  static constexpr std::array kCurrentParts{
      &Core,   &Head,    &Arm,    &Leg, &m_LWeapon, &m_RWeapon, &m_LShoulderWeapon, &m_RShoulderWeapon,
      &m_Chip, &m_Chip2, &m_Chip3};

  static inline ColorVector3 HeadColorTint;
  static inline ColorVector3 CoreColorTint;
  static inline ColorVector3 ArmColorTint;
  static inline ColorVector3 LegColorTint;
  static inline ColorVector3 HeadSecondaryColorTint;
  static inline ColorVector3 CoreSecondaryColorTint;
  static inline ColorVector3 ArmSecondaryColorTint;
  static inline ColorVector3 LegSecondaryColorTint;
  static RobotTints CurrentTints();
  static void SetCurrentTints(const RobotTints& tints);

  // Displayed values. Their setters tell the labels, and give an empty player or robot name a placeholder.

  static inline std::string m_PlayerName;
  static inline std::string m_RobotName;
  static inline std::string m_TagTeamName;
  static inline int m_AtkPower = 0;
  static inline int m_HP = 0;
  static inline int m_Energy = 0;
  static inline int m_EnergyMax = 0;
  static inline int m_Weight = 0;
  /// From 0 to 100, or -1 without a core.
  static inline int m_Speed = 0;
  static inline int m_Level = 0;
  static inline int m_WinStreak = 0;
  static inline int m_TournamentWinAmount = 0;

  static const std::string& PlayerName() { return m_PlayerName; }
  static void SetPlayerName(std::string name);
  static const std::string& RobotName() { return m_RobotName; }
  static void SetRobotName(std::string name);
  static const std::string& TagTeamName() { return m_TagTeamName; }
  static void SetTagTeamName(std::string name);
  static int AtkPower() { return m_AtkPower; }
  static void SetAtkPower(int value);
  static int HP() { return m_HP; }
  static void SetHP(int value);
  static int Energy() { return m_Energy; }
  static void SetEnergy(int value);
  static int EnergyMax() { return m_EnergyMax; }
  static void SetEnergyMax(int value);
  static int Weight() { return m_Weight; }
  static void SetWeight(int value);
  static int Speed() { return m_Speed; }
  static void SetSpeed(int value);
  static int Level() { return m_Level; }
  static void SetLevel(int value);
  static int WinStreak() { return m_WinStreak; }
  static void SetWinStreak(int value);
  static int TournamentWinAmount() { return m_TournamentWinAmount; }
  static void SetTournamentWinAmount(int value);
  /// In the player's language.
  static std::string SpeedIntToText(int speed);

  // Coins and gems. Change them by queueing CEventPlayer_AddCoin and its kin.

  static inline int m_CoinAmount = 0;
  static inline int m_GemAmount = 0;
  /// The purchase tally: a number for each EIAPDataType, each followed by "_".
  static inline std::string m_CurrentGoldGemIAP;

  static int CoinAmount() { return m_CoinAmount; }
  static int GemAmount() { return m_GemAmount; }
  /// Replaces a balance in the tally, or adds to any other position. `isSet` makes no difference.
  static void UpdateIAPData(EIAPDataType dataEnum, int amountAdd, bool isSet, bool sendToPF);
  /// Tells the coin and gem labels what the balances are.
  static void AnnounceBalances();

  // Rank, mastery and EXP

  /// The championship tier, from 1 to kTopRank.
  static inline int m_PlayerRank = 1;
  /// The mastery level.
  static inline int m_ReincarnationCount = 0;
  static inline int m_ExpAmount = 0;
  static inline int m_OldExpAmount = 0;

  /// Promotes the player and returns the new rank. At the top rank it offers reincarnation instead.
  static int AddPlayerRank(bool isInstantWin);
  /// Starts the career again and saves. The caller has already raised m_ReincarnationCount.
  static void ResetDataMastery();
  static void AddExp(int amount);
  static int GetExpRequiredToLevelUp(int rank);
  /// The EXP for finishing a championship in this place, counted from 1.
  static int GetChampionshipWinExp(int rank);
  static void AddChampionshipWinExp(int rank) { AddExp(GetChampionshipWinExp(rank)); }
  /// The grade and the stars of a part of this tier.
  static int CalculatePartGradeForumla(int playerRank);
  static int CalculatePartStarForumla(int playerRank);

  // Pilot skills

  /// The level of each skill. One that the list does not hold counts as 0.
  static inline std::vector<int> m_SkillPoint;
  static inline int m_SkillResetAmount = 0;

  static void ResetSkillPoint();
  /// Factors, which are 1 at level 0.
  static float GetSkillMultiplier_MeleeAtk();
  static float GetSkillMultiplier_RangeAtk();
  static float GetSkillMultiplier_HeadHP();
  static float GetSkillMultiplier_CoreHP();
  static float GetSkillMultiplier_ArmHP();
  static float GetSkillMultiplier_LegHP();
  static float GetSkillMultiplier_FuseEXP();
  static float GetSkillMultiplier_BluntAtk();
  static float GetSkillMultiplier_SlashAtk();
  static float GetSkillMultiplier_PierceAtk();
  static float GetSkillMultiplier_SpinnerAtk();
  static float GetSkillMultiplier_MissileAtk();
  static float GetSkillMultiplier_EnergyWeaponAtk();
  /// The share that is added to a gain, which is 0 at level 0.
  static float GetSkillMultiplier_Coin();
  static float GetSkillMultiplier_Gem();
  /// Extra energy.
  static int GetSkillMultiplier_EN();
  /// Extra chances, in percent.
  static int GetSkillMultiplier_SuperCrateChance();
  static int GetSkillMultiplier_ExtraStarChance();

  // Wins, streaks and ladders

  static inline std::vector<bool> m_TournamentRewardClaimed = std::vector<bool>(kTournamentRewardCount);
  /// Wins toward the next quick-fight crate.
  static inline int m_QuickFightWinAmount = 0;
  static inline int m_UGQuickFightWinAmount = 0;
  static inline int m_UGWinStreak = 0;
  static inline int m_TagTeamWinAmount = 0;
  /// Streaks that the player never sees. They make opponents stronger.
  static inline int m_InternalWinStreak = 0;
  static inline int m_InternalUGWinStreak = 0;
  /// The player's own row in the tag-team ranking.
  static inline TagTeamData m_TagTeamData;
  /// The current championship bracket, and its members' robots.
  static inline std::vector<std::shared_ptr<ChampionshipPlayerData>> m_ChampionshipPlayersListLocalCache;
  static inline std::vector<std::shared_ptr<PlayerCustomPlayfabData>> m_ChampPlayfabDataListCache;
  static inline std::shared_ptr<ChampionshipPlayerData> m_ChampionshipPlayerData;

  static void WinQuickFight() { ++m_QuickFightWinAmount; }
  /// Also lengthens the underground streak.
  static void WinUGQuickFight();
  static int QuickFightWinAmount() { return m_QuickFightWinAmount; }
  static void SetQuickFightWinAmount(int amount) { m_QuickFightWinAmount = amount; }
  static int UGQuickFightWinAmount() { return m_UGQuickFightWinAmount; }
  static void SetUGQuickFightWinAmount(int amount) { m_UGQuickFightWinAmount = amount; }

  // Timers, in seconds. CGameManager advances them in play, and all but the last by the time away too.

  static inline double CrateTimePassed = 0;
  static inline double UGCrateTimePassed = 0;
  static inline double TagTeamTimePassed = 0;
  static inline double ChampionshipTimePassed = 0;
  static inline double FreeCrateTimePassed = 0;
  static inline double VendorItemResetTimePassed = 0;
  static inline double ShowIntAdTimePassed = 0;
  static inline double SpecialOfferTimePassed = 0;
  static inline double UGQuickFightCostResetTimePassed = 0;
  static inline double m_InstantCrateFreeTimePassed = 0;
  static inline double m_TotalGameOpenTime = 0;

  // Crates

  /// The ECrateType in each slot of a rack.
  static inline std::vector<int> m_CrateIndexList;
  static inline std::vector<int> m_UGCrateIndexList;
  /// Whether a crate is unlocking, in which slot, and the ads watched to hurry it.
  static inline bool m_HasActivatedCrateTimer = false;
  static inline bool m_HasActivatedUGCrateTimer = false;
  static inline int m_ActivatedCrateIndex = 0;
  static inline int m_ActivatedUGCrateIndex = 0;
  static inline int m_CrateWatchAdAmount = 0;
  static inline int m_UGCrateWatchAdAmount = 0;
  static inline bool m_IsCrateSlotFull = false;
  static inline bool m_IsUGCrateSlotFull = false;
  /// Reward crates won and not yet opened, in the order in which they open.
  static inline std::vector<OwedCrate> m_OwedCrates;
  static inline int m_UncommonChanceModifier = 0;
  static inline int m_RareChanceModifier = 0;
  static inline int m_LegendaryChanceModifier = 0;
  static inline int m_SuperCrateChanceModifier = 0;
  static inline int m_LongTimeOfflineRewardCount = 0;

  // Offers and purchases

  static inline bool m_IsEnableSpecialOffer = false;
  static inline int m_SpecialOfferIndex = 0;
  /// The underground vendor's stock.
  static inline PartList m_UGSpecialItemList;
  static inline bool m_InstantCratePurchased = false;
  static inline bool m_RemoveAdsSubscribed = false;
  static inline bool m_Warhulk1Purchased = false;
  static inline bool m_Warhulk2Purchased = false;
  static inline bool m_Warhulk3Purchased = false;
  /// The free trial of instant crates is running, or was used.
  static inline bool m_InstantCrateFreeActivated = false;
  static inline bool m_InstantCrateFreeDoneBefore = false;
  static inline int m_TotalWatchAdCount = 0;
  static inline int m_TotalIAPInitCount = 0;
  static inline int m_TotalIAPPurchaseCount = 0;
  /// The store's transactions that the profile holds, newest last, at most kHeldTransactionCount. One delivered again
  /// is confirmed without being granted again.
  static inline std::vector<std::string> m_HeldTransactions;
  static constexpr std::size_t kHeldTransactionCount = 32;
  /// The account whose operator's gifts the two marks below count.
  static inline std::string m_GiftAccount;
  /// The server's running total of gems given that the profile has paid.
  static inline int m_GiftGemsPaid = 0;
  /// The number of the last command run, or 0.
  static inline int m_GiftCommandRun = 0;
  /// Queues a CEventPlayer_GrantHeld behind the events that pay a grant, and gives its ticket.
  static std::uint64_t QueueGrantHeld(EHeldGrant kind, std::string id, std::int64_t mark);
  /// The grant of that ticket is in the profile: a save from now on keeps it.
  static bool IsGrantHeld(std::uint64_t ticket);
  static bool IsTransactionHeld(std::string_view transactionId);

  // The underground league and its title matches

  static inline bool m_HasUnlockedUGMode = false;
  /// The account's age in days when it was unlocked, and the next milestone since then to report.
  static inline int m_UGModeUnlockAge = 0;
  static inline int m_UGModeStayCurrentIndex = 0;
  /// Sets the price of the next quick fight.
  static inline int m_UGQuickFightAmount = 0;
  static inline int m_HighestUGLeagueRankReached = 0;
  static inline int m_CollectedSpectrePartsAmount = 0;
  static inline std::string m_UGLeaguePastResult;
  static inline int m_UGTitleShotUsed = 0;
  static inline int m_TitleMatchRankingIndex = 0;
  /// For each title: defences in a row, who was beaten, and who took it.
  static inline int m_TitleMatchDefStreak_Single = 0;
  static inline int m_TitleMatchDefStreak_TagTeam = 0;
  static inline int m_TitleMatchDefStreak_3v3 = 0;
  static inline std::vector<std::string> m_TitleMatchDefendedNameList_Single;
  static inline std::vector<std::string> m_TitleMatchDefendedNameList_TagTeam;
  static inline std::vector<std::string> m_TitleMatchDefendedNameList_3v3;
  static inline std::string m_TitleMatchLostName_Single;
  static inline std::string m_TitleMatchLostName_TagTeam;
  static inline std::string m_TitleMatchLostName_3v3;
  /// Defences that wait to be shown with their reward.
  static inline std::vector<int> m_DefendCountList;
  /// The seasons last seen.
  static inline int m_LastGlobalLeaderboardVersion = 0;
  static inline int m_LastUGLeagueLeaderboardVersion = 0;

  // Unlocked models, in the order of unlocking

  static inline std::vector<EHead> m_UnlockedPartListHead;
  static inline std::vector<ECore> m_UnlockedPartListCore;
  static inline std::vector<EArm> m_UnlockedPartListArm;
  static inline std::vector<ELeg> m_UnlockedPartListLeg;
  static inline std::vector<EWeapon> m_UnlockedPartListWeapon;
  static inline std::vector<EChip> m_UnlockedPartListChip;

  /// `index` is the model's number. A mount such as LWeapon is no kind of part, and unlocks nothing.
  static void AddPartsUnlocked(EPartSlot partType, int index);
  static bool IsPartUnlocked(EPartSlot partType, int index);

  // Story and tutorial

  static inline int m_TutorialIndex = 0;
  static inline bool m_HasFinishedTutorial = false;
  static inline int m_CurrentStoryIndex = 0;
  static inline bool m_HasWinCurrentStoryBoss = false;

  // Achievement counters

  static inline std::uint16_t m_PartCollectedAmount = 0;
  static inline std::uint16_t m_PartFusedAmount = 0;
  static inline std::uint16_t m_WinMatchTotalAmount = 0;
  static inline std::uint16_t m_InstantWinTotalAmount = 0;
  static inline std::uint16_t m_BuzzsawWinTotalAmount = 0;
  static inline std::uint16_t m_BoostTotalAmount = 0;
  static inline std::uint16_t m_SuperCrateOpenAmount = 0;
  static inline std::uint16_t m_GiantSuperCrateOpenAmount = 0;
  static inline std::uint16_t m_GiantLegendaryCrateOpenAmount = 0;
  static inline std::uint16_t m_NoLegWinTotalAmount = 0;
  static inline std::uint16_t m_NoHeadWinTotalAmount = 0;
  static inline std::uint16_t m_NoArmWinTotalAmount = 0;
  static inline std::uint16_t m_HeavyweightWinTotalAmount = 0;
  static inline std::uint16_t m_LightweightWinTotalAmount = 0;
  static inline std::uint16_t m_UltimateRobotWinTotalAmount = 0;

  // Tag teams

  /// The teams that the player has asked to join.
  static inline std::vector<std::string> m_JoinedTeamIdList;
  static inline std::string m_TagGroupID;

  // Settings and prompts

  static inline int m_CurrentScreenIndex = 0;
  static inline int m_SelectedLightIndex = 0;
  /// How far each is turned down.
  static inline float m_MusicVolumeDecrease = 0;
  static inline float m_SoundVolumeDecrease = 0;
  static inline bool m_IsCursorOff = false;
  static inline bool m_EnableInventoryAutoSort = false;
  static inline bool m_EnablePushNotification = true;
  static inline std::string m_PushNotificationCrateID;
  static inline std::string m_PushNotificationFreeCrateID;
  static inline bool m_IsManualControlMode = false;
  static inline bool m_IsDisableFightUI = false;
  static inline bool m_IsEnableAutoFight = false;
  static inline bool m_HasRatedGame = false;
  static inline bool m_HasFusedPart = false;
  static inline bool m_ClaimedNewsletterGemReward = false;
  static inline bool m_SubscribedEmail = false;
  static inline bool m_ShownFreeInstantCratePromo = false;
  static inline bool m_IsDeletingAccount = false;

  /// No prompt to rate the game shows again.
  static void SetHasRatedGame();

 private:
  static void ArmRatePrompts(bool isArmed);

  void Awake() override;
  void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
  void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event);
  void CPlayer_OnAddGem(const CEventPlayer_AddGem& event);
  void CPlayer_OnSetGem(const CEventPlayer_SetGem& event);
  void CPlayer_OnGrantHeld(const CEventPlayer_GrantHeld& event);
};

}  // namespace clank
