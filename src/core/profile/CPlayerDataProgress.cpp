// Rank, reincarnation, EXP and unlocked parts.

#include <algorithm>

#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/PlayFabLogin.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/profile/MasteryTags.h"
#include "core/save/CGameData.h"
#include "economy/achievements/AchievementManager.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

constexpr int kRanksBetweenInventoryUploads = 4;
constexpr int kReincarnationGlobalPoints = 100'000;
constexpr int kReincarnationGems = 30;
constexpr int kGrandmasterLevel = 3;

void CountInstantWin() {
  static constexpr std::pair<int, EAchievementID> kGoals[] = {{3, EAchievementID::achievementDomination1},
                                                              {10, EAchievementID::achievementDomination2},
                                                              {20, EAchievementID::achievementDomination3}};
  const int count = ++CPlayerData::m_InstantWinTotalAmount;
  for (const auto& [goal, achievement] : kGoals) {
    if (count >= goal) AchievementManager::UpdateAchievement(achievement, count);
  }
}

void OfferReincarnation() {
  PlayFabLogin::m_ChampionshipInstantWin = false;
  Log::Info("Can reincarnate already, reset player champ point");
  for (const auto& row : PlayFabLogin::m_ChampionshipPlayerDataList) {
    if (row->playfabID != PlayFabLogin::m_PlayerPlayFabID) continue;
    row->winCount = 0;
    PlayFabLogin::SetChampionshipWinCountCache(0);
    PlayFabFriendGroup::AddPlayerTagServerCall(PlayFabLogin::m_PlayerPlayFabID, kCanReincarnateTag);
    GameInstance::m_CanReincarnate = true;
    return;
  }
}

void PublishMasteryLevel(int level) {
  AchievementManager::UpdateAchievement(EAchievementID::achievementMastery, level);
  if (level >= kGrandmasterLevel) AchievementManager::UpdateAchievement(EAchievementID::achievementGrandmaster, level);

  const std::string& player = PlayFabLogin::m_PlayerPlayFabID;
  PlayFabFriendGroup::AddPlayerTagServerCall(player, MasteryLevelTag(level));
  PlayFabFriendGroup::RemovePlayerTagServerCall(player, MasteryLevelTag(level - 1LL));
  PlayFabFriendGroup::RemovePlayerTagServerCall(player, kCanReincarnateTag);
}

void RestartChampionship() {
  PlayFabLogin::m_ChampionshipTier = 1;
  PlayFabLogin::SetChampionshipEloStatistics(true);
  CPlayerData::m_ChampionshipPlayersListLocalCache.clear();
  CPlayerData::m_ChampPlayfabDataListCache.clear();
  PlayFabLogin::m_ChampMachineLoadedNoSelfDataList.clear();
}

/// Gives what `use(list, dirtyMark)` does for the unlocked models of a kind, or false when the kind has none.
template <class Use>
bool WithUnlockedList(EPartSlot kind, Use use) {
  switch (kind) {
    case EPartSlot::Head:
      return use(CPlayerData::m_UnlockedPartListHead, DataDirty::m_UnlockedPartListHead);
    case EPartSlot::Core:
      return use(CPlayerData::m_UnlockedPartListCore, DataDirty::m_UnlockedPartListCore);
    case EPartSlot::Arm:
      return use(CPlayerData::m_UnlockedPartListArm, DataDirty::m_UnlockedPartListArm);
    case EPartSlot::Leg:
      return use(CPlayerData::m_UnlockedPartListLeg, DataDirty::m_UnlockedPartListLeg);
    case EPartSlot::Weapon:
      return use(CPlayerData::m_UnlockedPartListWeapon, DataDirty::m_UnlockedPartListWeapon);
    case EPartSlot::Chip:
      return use(CPlayerData::m_UnlockedPartListChip, DataDirty::m_UnlockedPartListChip);
    default:
      return false;
  }
}

}  // namespace

int CPlayerData::AddPlayerRank(bool isInstantWin) {
  const int newRank = SaturatingSum(m_PlayerRank, 1);
  m_PlayerRank = std::min(newRank, kTopRank);
  CEventManager::QueueEvent(CEventPlayer_PlayerRankUpTier{isInstantWin});
  if (newRank % kRanksBetweenInventoryUploads == 0) PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  if (isInstantWin) CountInstantWin();

  if (newRank > kTopRank) {
    OfferReincarnation();
  } else {
    PlayFabLogin::AddUserReadOnlyChampionshipTier();
    PlayFabLogin::ServerChampionshipEloStatisticsUpdate();
    PlayFabLogin::ServerCreateDefaultChampionshipCache();
    PlayFabLogin::SetChampionshipWinCountCache(0);
    AchievementManager::UpdateAchievement(EAchievementID::achievementKickstartCareer, m_PlayerRank);
  }
  return m_PlayerRank;
}

void CPlayerData::ResetDataMastery() {
  if (GameInstance::m_IsMasteryRestarting) return;
  GameInstance::m_IsMasteryRestarting = true;
  GameInstance::m_CanReincarnate = false;
  GameInstance::m_MasteryLevelLocal = m_ReincarnationCount;

  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  PlayFabLogin::UpdatePlayerRobotData(true);
  PlayFabLogin::AddGlobalPointStatistics(kReincarnationGlobalPoints, true);
  PlayFabLogin::ServerGlobalPointStatisticsUpdate();
  CEventManager::QueueEvent(CEventPlayer_AddGem{kReincarnationGems});

  SetWinStreak(0);
  SetTournamentWinAmount(0);
  m_PlayerRank = 1;
  m_Level = m_TagTeamWinAmount = m_QuickFightWinAmount = m_InternalWinStreak = m_InternalUGWinStreak = 0;
  m_CurrentStoryIndex = 0;
  m_HasWinCurrentStoryBoss = false;
  GameInstance::SetDataDirty(DataDirty::m_HasWinCurrentStoryBoss);
  m_InstantCrateFreeActivated = false;
  PlayFabLogin::m_TagTeamMembership = ETagTeamMembership::None;

  PublishMasteryLevel(m_ReincarnationCount);
  RestartChampionship();
  CGameData::instance->SaveGameData(false);
}

void CPlayerData::AddExp(int amount) {
  m_ExpAmount = SaturatingSum(m_ExpAmount, amount);
}

int CPlayerData::GetExpRequiredToLevelUp(int rank) {
  return rank == 2 ? 250 : rank == 3 ? 500 : 100;
}

int CPlayerData::GetChampionshipWinExp(int rank) {
  struct Band {
    int lastPlace;
    float share;
  };
  static constexpr Band kBands[] = {{0, 0}, {1, 1}, {3, 0.8f}, {10, 0.6f}, {50, 0.4f}, {100, 0.2f}};
  for (const Band& band : kBands) {
    if (rank <= band.lastPlace)
      return FloorToInt(static_cast<float>(GetExpRequiredToLevelUp(m_PlayerRank)) * band.share);
  }
  return 0;
}

int CPlayerData::CalculatePartGradeForumla(int playerRank) {
  return SaturatingSum(playerRank, -1) / kStarsPerGrade;
}

int CPlayerData::CalculatePartStarForumla(int playerRank) {
  return playerRank - kStarsPerGrade * CalculatePartGradeForumla(playerRank);
}

void CPlayerData::WinUGQuickFight() {
  ++m_UGQuickFightWinAmount;
  ++m_UGWinStreak;
}

bool CPlayerData::IsPartUnlocked(EPartSlot partType, int index) {
  return WithUnlockedList(partType, [index]<class Model>(const std::vector<Model>& models, DataDirty) {
    return std::find(models.begin(), models.end(), static_cast<Model>(index)) != models.end();
  });
}

void CPlayerData::AddPartsUnlocked(EPartSlot partType, int index) {
  if (IsPartUnlocked(partType, index)) return;
  WithUnlockedList(partType, [index]<class Model>(std::vector<Model>& models, DataDirty mark) {
    models.push_back(static_cast<Model>(index));
    GameInstance::SetDataDirty(mark);
    return true;
  });
}

}  // namespace clank
