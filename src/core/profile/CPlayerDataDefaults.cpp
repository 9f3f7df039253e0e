// A new profile, the repair of a loaded one, and the player's reset.

#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "core/profile/MasteryTags.h"
#include "core/services/CloudSave.h"
#include "core/services/OnlineStanding.h"
#include "core/services/PlayerTags.h"
#include "core/services/ServerAccount.h"
#include "engine/storage/Preferences.h"

namespace clank {
namespace {

// Puts the player's data into its starting state, fills the gaps in loaded data and carries out a
// full reset. CreateDefaultData works group by group on the shared profile fields, clearing most
// and giving the rest a starting value. NullDataChecking replaces only what is missing or out of
// range. ResetData raises the delete flag, runs CreateDefaultData, then calls for the server,
// standing and cloud data to be reset before it queues the return to the start scene.
constexpr const char* kFirstRobotName = "Robo";
constexpr int kBetaTesterGems = 3000;
/// Longer than any wait, so that the first free crate is due at once.
constexpr double kLongAgo = 999'999;

/// Makes each value zero, false or empty.
template <class... T>
void Clear(T&... values) {
  ((values = T{}), ...);
}

// Assigning an empty machine first drops every old field, so the parts created next do not mix
// with earlier ones.
void MakeEmpty(MachineStruct& robot) {
  robot = {};
  robot.CreateEmptyParts();
}

}  // namespace

void CPlayerData::CreateDefaultData() {
  for (MachineStruct* robot : kMachines) {
    MakeEmpty(*robot);
    robot->m_IsRealPlayerData = true;
  }
  Clear(m_CurrentScreenIndex, m_CurrentSelectedMachineIndex);
  m_CurrentGameMode = EGameMode::BASE;
  SetCurrentTints({});
  SetRobotName(kFirstRobotName);
  m_Machine1.m_Name = kFirstRobotName;
  m_PlayerName = "PlayerName";
  for (PartPtr* part : kCurrentParts) *part = MakePart();

  for (const EGameMode mode : {EGameMode::BASE, EGameMode::UG}) {
    // Emptied first, so that the call below finds nothing left of the old inventory in this mode.
    Clear(InventoryBase::GetInventoryList(mode));
    InventoryBase::CreateDefaultInventoryPartIfEmpty(mode);
  }
  Clear(m_UnlockedPartListHead, m_UnlockedPartListCore, m_UnlockedPartListArm, m_UnlockedPartListLeg,
        m_UnlockedPartListWeapon, m_UnlockedPartListChip);

  // The career
  Service<PlayerTags>::Get().RemovePlayerTag(MasteryLevelTag(m_ReincarnationCount));
  Service<PlayerTags>::Get().RemovePlayerTag(kCanReincarnateTag);
  SetWinStreak(0);
  SetTournamentWinAmount(0);
  // Ranks count from 1, which is also the lowest value NullDataChecking accepts.
  m_PlayerRank = 1;
  // m_ReincarnationCount may be cleared only now, because the mastery tag removed above is built
  // from it.
  Clear(m_Level, m_ReincarnationCount, GameInstance::m_MasteryLevelLocal, GameInstance::m_CanReincarnate);
  Clear(m_UGWinStreak, m_TagTeamWinAmount, m_QuickFightWinAmount, m_UGQuickFightWinAmount, TagTeamTimePassed);
  Clear(m_TutorialIndex, m_HasFinishedTutorial, m_CurrentStoryIndex, m_HasWinCurrentStoryBoss, m_IsManualControlMode);
  Clear(m_ChampionshipPlayersListLocalCache, m_ChampPlayfabDataListCache, m_LastGlobalLeaderboardVersion);
  // This fills the list with zeros instead of emptying it, so each skill keeps its position, and
  // it marks the list as dirty.
  ResetSkillPoint();
  m_SkillResetAmount = 0;

  // Money, crates and purchases
  m_CoinAmount = kStartingCoins;
  m_GemAmount = GameInstance::m_IsBetaTester ? kBetaTesterGems : kStartingGems;
  // The amounts were written directly, without the set handlers that queue the text updates, so
  // the new balances have to be announced here.
  AnnounceBalances();
  Clear(m_CrateIndexList, CrateTimePassed, m_HasActivatedCrateTimer, m_ActivatedCrateIndex, m_IsCrateSlotFull);
  Clear(m_UGCrateIndexList, UGCrateTimePassed, m_HasActivatedUGCrateTimer, m_ActivatedUGCrateIndex,
        m_IsUGCrateSlotFull);
  Clear(m_OwedCrates);
  FreeCrateTimePassed = kLongAgo;
  Clear(m_InstantCratePurchased, m_InstantCrateFreeActivated, m_InstantCrateFreeDoneBefore,
        m_InstantCrateFreeTimePassed);
  Clear(m_RemoveAdsSubscribed, ShowIntAdTimePassed, m_ClaimedNewsletterGemReward);

  // The underground league
  Clear(m_HasUnlockedUGMode, m_HighestUGLeagueRankReached, m_CollectedSpectrePartsAmount,
        m_LastUGLeagueLeaderboardVersion);
  Clear(m_UGQuickFightAmount, UGQuickFightCostResetTimePassed, m_UGTitleShotUsed, m_DefendCountList);
  Clear(m_TitleMatchDefStreak_Single, m_TitleMatchDefendedNameList_Single, m_TitleMatchLostName_Single);
  Clear(m_TitleMatchDefStreak_TagTeam, m_TitleMatchDefendedNameList_TagTeam, m_TitleMatchLostName_TagTeam);
  Clear(m_TitleMatchDefStreak_3v3, m_TitleMatchDefendedNameList_3v3, m_TitleMatchLostName_3v3);
  Service<OnlineStanding>::Get().ClearTitleTallies();

  Clear(m_PartCollectedAmount, m_PartFusedAmount, m_WinMatchTotalAmount, m_InstantWinTotalAmount,
        m_BuzzsawWinTotalAmount, m_BoostTotalAmount, m_SuperCrateOpenAmount, m_GiantSuperCrateOpenAmount,
        m_GiantLegendaryCrateOpenAmount, m_NoLegWinTotalAmount, m_NoHeadWinTotalAmount, m_NoArmWinTotalAmount,
        m_HeavyweightWinTotalAmount, m_LightweightWinTotalAmount, m_UltimateRobotWinTotalAmount);
}

void CPlayerData::NullDataChecking() {
  UpdateRobotDataDisplay(m_CurrentGameMode);
  for (PartPtr* part : kCurrentParts) {
    // Only null slots get a new part; loaded parts stay as they are.
    if (!*part) *part = MakePart();
  }
  // Only an empty list is rebuilt. A list that is merely short is left alone, as LevelOf reads its
  // absent positions as level 0.
  if (m_SkillPoint.empty()) ResetSkillPoint();
  if (m_PlayerRank < 1) m_PlayerRank = 1;
  if (m_UGModeUnlockAge < 1) m_UGModeUnlockAge = GameInstance::m_PlayerAge;
  for (MachineStruct* robot : kMachines) {
    // A machine without a core is rebuilt whole, so anything else it still held is dropped too.
    if (!robot->m_Core) MakeEmpty(*robot);
  }
}

void CPlayerData::ResetData() {
  // Raised before anything is cleared, so code called from here on can tell that a full reset is
  // under way.
  GameInstance::m_IsRestartingGameDeleteAll = true;
  CreateDefaultData();

  Service<ServerAccount>::Get().ResetAllPlayerData();
  Service<OnlineStanding>::Get().ResetChampionshipTier();
  Service<CloudSave>::Get().ClearAllCloudData();

  ArmRatePrompts(true);
  Preferences::SetInt("m_ShownFreeInstantCratePromo", 0);
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

// Marks all four rate prompts as already shown, so the stored flags agree with m_HasRatedGame.
void CPlayerData::SetHasRatedGame() {
  m_HasRatedGame = true;
  ArmRatePrompts(false);
}

void CPlayerData::ArmRatePrompts(bool isArmed) {
  for (const char* wasShown : {"ShowRateScreen", "ShowRateScreen2", "ShowRateScreen3", "ShowRateScreen4"}) {
    // The keys record that a prompt was shown, the reverse of being armed: arming writes 0 and
    // disarming writes 1.
    Preferences::SetInt(wasShown, isArmed ? 0 : 1);
  }
}

}  // namespace clank
