#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app/LevelName.h"
#include "core/assets/PartModel_ScriptableObject.h"
#include "core/framework/CSingleton.h"
#include "core/parts/BasePartDataStruct.h"
#include "engine/base/Enum.h"

namespace clank {

/// The values that the cloud save uploads only once they have changed. A member's name is its key there.
// clang-format off
enum class DataDirty {
  None, m_UnlockedPartListHead, m_UnlockedPartListCore, m_UnlockedPartListArm, m_UnlockedPartListLeg,
  m_UnlockedPartListWeapon, m_UnlockedPartListChip, m_SkillPoint, m_SkillResetAmount, m_HasFusedPart,
  m_IsManualControlMode, m_HasWinCurrentStoryBoss, m_InstantCratePurchased, m_Warhulk1Purchased, m_Warhulk2Purchased,
  m_Warhulk3Purchased, m_HasUnlockedUGMode, m_LastUGLeagueLeaderboardVersion, m_RemoveAdsSubscribed
};
// clang-format on

/// The live event that the news announces.
enum class EGameEvent { NONE = -1, PLACEHOLDER, FRENZYFRIDAYCRATES };

/// What screens, managers and fights share during one run. None of it is in the profile.
class GameInstance final : public CSingleton<GameInstance> {
 public:
  // The championship

  /// Fights played and won in the current series.
  static inline int m_ChampionshipMatchCount = 0;
  static inline int m_ChampionshipWinCount = 0;
  static inline int m_ChampionshipOpponentCount = 0;
  /// Series finished in this run.
  static inline int m_ChampionshipRoundsPlayed = 0;

  static void AddChampionshipMatchCount() { ++m_ChampionshipMatchCount; }
  static void ResetChampionshipMatchCount() { m_ChampionshipMatchCount = 0; }

  // Account and mastery

  /// The account's age in whole days, or -1 until the server has told it.
  static inline int m_PlayerAge = -1;
  /// In seconds since 1970, UTC.
  static inline double m_LoginDateTime = 0;
  static inline bool m_CanReincarnate = false;
  static inline int m_MasteryLevelLocal = 0;
  /// Set from a reincarnation until the next level has its data.
  static inline bool m_IsMasteryRestarting = false;

  // The last fight and the running one

  static inline bool m_PlayerWinLastRound = false;
  static inline bool m_PlayerLostLastRound = false;
  /// An ad's reward is due in the next fight.
  static inline bool m_InterstitialRewardPowerup = false;
  static inline int m_CurrentBossIndex = 0;
  /// The type of fight. 0 is the main menu.
  static inline int m_CurrentSceneIndex = 0;
  static inline int m_CurrentWeaponUnlockedIndex = 0;
  /// The global points that a win pays, and those gathered for the main menu's pop-up.
  static inline int m_GlobalPointWinAmount = 0;
  static inline int m_GlobalPointAccumulatedTopPopup = 0;
  static inline bool m_IsOnlinePlay = false;
  static inline bool m_IsServerHost = false;
  static inline bool m_IsFinalBoss = false;
  static inline bool m_IsBossFight = false;
  static inline bool m_IsTitleMatchFight = false;
  static inline bool m_IsDisconnectedFromFriendMatch = false;
  /// The settings to bring back after an online fight.
  static inline bool m_PreviousIsEnableAutoFight = false;
  static inline bool m_PreviousIsManualControlMode = false;
  /// The two above hold the player's own settings, which the online fight has switched off meanwhile.
  static inline bool m_HasSavedControlSettings = false;
  static inline bool m_HasWinBossRaid = false;
  static inline std::string m_EnemyRobotName;

  // Screens, ads and offers

  /// An offer was shown in this run.
  static inline bool m_PromoTriggered = false;
  static inline bool m_FinishGetAccountInfo = false;
  static inline bool m_DoInterstitialAdCheck = false;
  static inline bool m_ShowingInterstitialAd = false;
  static inline bool m_ShowingStory = false;
  /// Holds the animated coin and gem counters still.
  static inline bool m_StopCoinGemTextLerp = false;
  static inline bool m_MainMenuIsActive = false;
  static inline bool m_IsOpeningCrate = false;
  static inline bool m_IsNoGlobalStar = false;
  static inline int m_AdTypeIndex = 0;
  /// The achievements open as soon as the game service has signed the player in.
  static inline bool m_IsPressedShowAchievementButton = false;
  static inline bool m_IsChampionshipTimerReached = false;
  static inline bool m_PromptNewPlayerScreen = false;
  static inline bool m_PromptNewUGRoundScreen = false;
  static inline bool m_HasPromptGameEvent = false;
  static inline bool m_IsPurchasingWarhulk = false;
  /// The underground league opens early.
  static inline bool m_EarlyUnlockWarhulk = false;
  static inline bool m_IsArabicText = false;
  static inline bool m_IsNewTypeUserTest = false;

  // Loading and the cloud save

  /// Sign-in is over, whether or not it worked. Nothing is saved before that.
  static inline bool m_CanStartLoadingScreen = false;
  static inline bool m_IsBetaTester = false;
  static inline bool m_IsRestartingGameDeleteAll = false;
  static inline bool m_IsSyncingToCloud = false;
  /// Set while a saved record is copied into the profile, and for good if that fails.
  static inline bool m_HasLoadingError = false;
  /// Neither profile file could be read at launch.
  static inline bool m_SaveFileNotFound = false;

  // News

  static inline EGameEvent m_GameEventIndex = EGameEvent::NONE;
  static inline std::string m_TitleTop;
  static inline std::string m_TitleMid;
  static inline std::string m_Body;
  static inline double m_LastTitleMatchLoadingTimeStamp = 0;
  static inline std::string m_UGVendorRarityStar;

  // What the cloud save must upload. A dirty mark stays for the rest of the run, and UnsentMarks keeps it longer.

  /// By part list: core, head, arm, leg, weapon, chip.
  using InventoryMarks = std::array<bool, 7>;
  /// The three base robots, then the three underground ones.
  using RobotMarks = std::array<bool, 14>;

  static inline InventoryMarks m_IsBaseInventoryEmptyList{};
  static inline InventoryMarks m_IsUGInventoryEmptyList{};
  static inline InventoryMarks m_IsBaseInventoryDirtyList{};
  static inline InventoryMarks m_IsUGInventoryDirtyList{};
  static inline RobotMarks m_IsRobotDirtyList{};
  static inline RobotMarks m_IsRobotColorDirtyList{};
  static inline std::array<bool, kEnumCount<DataDirty>> m_IsDataDirtyList{};

  static void SetDataDirty(DataDirty data) { m_IsDataDirtyList.at(static_cast<std::size_t>(data)) = true; }
  /// Both do nothing for mastery, or for an index that has no mark.
  static void EvaluateInventoryDirtyMark(int index, EGameMode gameMode);
  static void EvaluateInventoryEmptyMark(int inventoryCount, int index, EGameMode gameMode);

  /// The looks of each robot family, by its name.
  static inline const PartModel_ScriptableObject::Map m_PartModelList = PartModel_ScriptableObject::ForEveryFamily();

  // Special parts

  /// Earned but not yet announced. They count as unlocked once the announcement has shown them.
  static inline PartList m_PartsToBeUnlocked;

  /// Queues every earned part that is not unlocked, even one that is queued already. Does nothing until the tutorial is
  /// finished and the underground league is open.
  static void EvaluatePartsToBeUnlocked();
  static void EvaluateWeaponToBeUnlocked(int titleDefendedCount);

  /// A name for a computer opponent.
  static std::string GetRandomName();

  std::vector<std::string> m_FriendIDList;

 private:
  void Awake() override { KeepFirstInstance(); }
};

}  // namespace clank
