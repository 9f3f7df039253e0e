// Rank, reincarnation, EXP and unlocked parts.

#include <algorithm>

#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/profile/MasteryTags.h"
#include "core/save/CGameData.h"
#include "core/services/AchievementReports.h"
#include "core/services/CloudSave.h"
#include "core/services/OnlineStanding.h"
#include "core/services/PlayerTags.h"
#include "core/services/ServerAccount.h"

namespace clank {
namespace {

// Raises the player's rank, carries out reincarnation and keeps EXP and the lists of unlocked
// models. AddPlayerRank goes up one step at a time to kTopRank; a step past it offers
// reincarnation in place of a championship rank-up. ResetDataMastery pays the reward, returns the
// career fields to their start, publishes the mastery level and saves. Lookups and additions of
// unlocked models share one templated switch, which pairs each list with its dirty mark.
constexpr int kRanksBetweenInventoryUploads = 4;
constexpr int kReincarnationGlobalPoints = 100'000;
constexpr int kReincarnationGems = 30;
constexpr int kGrandmasterLevel = 3;

void UpdateAchievement(EAchievementID achievement, int count) {
  Service<AchievementReports>::Get().UpdateAchievement(achievement, count);
}

void CountInstantWin() {
  static constexpr std::pair<int, EAchievementID> kGoals[] = {{3, EAchievementID::achievementDomination1},
                                                              {10, EAchievementID::achievementDomination2},
                                                              {20, EAchievementID::achievementDomination3}};
  const int count = ++CPlayerData::m_InstantWinTotalAmount;
  for (const auto& [goal, achievement] : kGoals) {
    // Goals already passed are reported again with the current count: at 12 wins the first two
    // achievements both receive 12, and the third is left out.
    if (count >= goal) UpdateAchievement(achievement, count);
  }
}

void OfferReincarnation() {
  Log::Info("Can reincarnate already, reset player champ point");
  // On false neither the tag nor the flag is set. The rank stays at the top, so the next step past
  // it tries again.
  if (!Service<OnlineStanding>::Get().ClearChampionshipWins()) return;
  Service<PlayerTags>::Get().AddPlayerTag(kCanReincarnateTag);
  GameInstance::m_CanReincarnate = true;
}

void PublishMasteryLevel(int level) {
  UpdateAchievement(EAchievementID::achievementMastery, level);
  if (level >= kGrandmasterLevel) UpdateAchievement(EAchievementID::achievementGrandmaster, level);

  PlayerTags& tags = Service<PlayerTags>::Get();
  tags.AddPlayerTag(MasteryLevelTag(level));
  // Level 3 adds its own tag and removes that of level 2. The LL makes the subtraction 64-bit, so
  // it cannot overflow for any int level.
  tags.RemovePlayerTag(MasteryLevelTag(level - 1LL));
  tags.RemovePlayerTag(kCanReincarnateTag);
}

void RestartChampionship() {
  Service<OnlineStanding>::Get().ResetChampionshipTier();
  CPlayerData::m_ChampionshipPlayersListLocalCache.clear();
  CPlayerData::m_ChampPlayfabDataListCache.clear();
  Service<OnlineStanding>::Get().ForgetChampionshipOpponents();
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
      // For kinds without a list, IsPartUnlocked therefore answers false and AddPartsUnlocked
      // changes nothing.
      return false;
  }
}

}  // namespace

int CPlayerData::AddPlayerRank(bool isInstantWin) {
  // Kept uncapped beside the capped m_PlayerRank, because only a value above kTopRank shows that
  // the player was already at the top.
  const int newRank = SaturatingSum(m_PlayerRank, 1);
  m_PlayerRank = std::min(newRank, kTopRank);
  CEventManager::QueueEvent(CEventPlayer_PlayerRankUpTier{isInstantWin});
  // Ranks 4, 8, 12 and so on ask for the inventory to go with the next save.
  if (newRank % kRanksBetweenInventoryUploads == 0) Service<CloudSave>::Get().SyncInventoryNextSave();
  if (isInstantWin) CountInstantWin();

  if (newRank > kTopRank) {
    OfferReincarnation();
  } else {
    Service<OnlineStanding>::Get().ChampionshipRankUp();
    UpdateAchievement(EAchievementID::achievementKickstartCareer, m_PlayerRank);
  }
  return m_PlayerRank;
}

void CPlayerData::ResetDataMastery() {
  // The flag is raised just below and not lowered in this method, so a repeated call cannot pay
  // the reward again while it is set.
  if (GameInstance::m_IsMasteryRestarting) return;
  GameInstance::m_IsMasteryRestarting = true;
  GameInstance::m_CanReincarnate = false;
  // The count is read here and again for publishing but not raised in this method, so the caller
  // must have set the new level beforehand.
  GameInstance::m_MasteryLevelLocal = m_ReincarnationCount;

  Service<CloudSave>::Get().SyncInventoryNextSave();
  Service<ServerAccount>::Get().UpdatePlayerRobotData(true);
  OnlineStanding& standing = Service<OnlineStanding>::Get();
  standing.AddGlobalPoints(kReincarnationGlobalPoints, true);
  standing.SendGlobalPoints();
  // The gems go through the normal gain handler, so the skill extra applies: at Gem level 10 the
  // share is 0.3 and 30 gems bring 9 more.
  CEventManager::QueueEvent(CEventPlayer_AddGem{kReincarnationGems});

  SetWinStreak(0);
  SetTournamentWinAmount(0);
  m_PlayerRank = 1;
  m_Level = m_TagTeamWinAmount = m_QuickFightWinAmount = m_InternalWinStreak = m_InternalUGWinStreak = 0;
  m_CurrentStoryIndex = 0;
  m_HasWinCurrentStoryBoss = false;
  GameInstance::SetDataDirty(DataDirty::m_HasWinCurrentStoryBoss);
  m_InstantCrateFreeActivated = false;
  Service<ServerAccount>::Get().LeaveTagTeam();

  PublishMasteryLevel(m_ReincarnationCount);
  RestartChampionship();
  // Saving comes last, so that the fields reset above are in place when it runs.
  CGameData::instance->SaveGameData(false);
}

void CPlayerData::AddExp(int amount) {
  m_ExpAmount = SaturatingSum(m_ExpAmount, amount);
}

// Only ranks 2 and 3 differ; any other value, 0 and negatives included, needs 100.
int CPlayerData::GetExpRequiredToLevelUp(int rank) {
  return rank == 2 ? 250 : rank == 3 ? 500 : 100;
}

// The parameter is the place reached, while the EXP base comes from the player's own rank. At
// player rank 3 the base is 500, so place 7 falls in the 0.6 band and earns 300.
int CPlayerData::GetChampionshipWinExp(int rank) {
  struct Band {
    int lastPlace;
    float share;
  };
  // Bands must stay in ascending order, since the first match wins. Place 0 or below earns
  // nothing, and so does a place beyond 100, which matches no band.
  static constexpr Band kBands[] = {{0, 0}, {1, 1}, {3, 0.8f}, {10, 0.6f}, {50, 0.4f}, {100, 0.2f}};
  for (const Band& band : kBands) {
    if (rank <= band.lastPlace)
      return FloorToInt(static_cast<float>(GetExpRequiredToLevelUp(m_PlayerRank)) * band.share);
  }
  return 0;
}

// Taking 1 off first keeps the last star of a grade in that grade: if a grade had 5 stars, rank 5
// would be grade 0 and rank 6 grade 1.
int CPlayerData::CalculatePartGradeForumla(int playerRank) {
  return SaturatingSum(playerRank, -1) / kStarsPerGrade;
}

// For ranks from 1 up the star runs from 1 to kStarsPerGrade, never 0.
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
  // Leaving early keeps the lists free of duplicates and avoids marking unchanged data as dirty.
  if (IsPartUnlocked(partType, index)) return;
  WithUnlockedList(partType, [index]<class Model>(std::vector<Model>& models, DataDirty mark) {
    models.push_back(static_cast<Model>(index));
    GameInstance::SetDataDirty(mark);
    return true;
  });
}

}  // namespace clank
