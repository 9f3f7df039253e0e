/*
 * Keeps the game service's list of achievements and uses it to decide which completions to send. A
 * game-service sign-in triggers a load, the callback stores the records in m_Achievements, and
 * UpdateAchievement consults that list before it reports. Calls from core arrive through the
 * provider at the end, which forwards them to the static method. Work that needs the service first
 * asks CCloudSaving whether the player is authenticated.
 */
#include "economy/achievements/AchievementManager.h"

#include <algorithm>

#include "backend/cloud/CCloudSaving.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/services/AchievementReports.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

constexpr double kComplete = 100;

}  // namespace

void AchievementManager::Awake() {
  if (KeepFirstInstance()) ListenWhileEnabled(&AchievementManager::CPlayer_OnGameServiceLoginSuccess);
}

void AchievementManager::CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& /*event*/) {
  if (!CCloudSaving::IsAuthenticated()) return;
  Achievements().Load(
      [self = Ref<AchievementManager>(this)](std::vector<AchievementRecord> records, std::string error) {
        // A failed load leaves the earlier list in place, so completions known from a previous
        // load still hold back reports.
        if (!error.empty()) {
          Log::Info("Request to load achievements failed with error. Error: {}", error);
          return;
        }
        for (const AchievementRecord& record : records) Log::Info("Achievement {} {}", record.id, record.isCompleted);
        if (self) self->m_Achievements = std::move(records);
      });
}

void AchievementManager::UpdateAchievement(EAchievementID achievementID, int /*currentAmount*/) {
  if (!CCloudSaving::IsAuthenticated()) return;
  const Ref<AchievementManager> manager = Instance();
  if (!manager || manager->m_Achievements.empty()) return;
  const std::string_view id = EnumName(achievementID);
  const auto& records = manager->m_Achievements;
  // The enum member's name is the service's id. An id missing from the list is still reported;
  // only a record marked complete stops it.
  const auto found = std::find_if(records.begin(), records.end(), [id](const auto& record) { return record.id == id; });
  if (found != records.end() && found->isCompleted) return;
  // The list stays as loaded, so a second report in this run goes out again; the service ignores it.
  Achievements().ReportProgress(id, kComplete, [](const std::string& error) {
    if (error.empty()) {
      Log::Info("Request to submit progress finished successfully.");
    } else {
      Log::Info("Request to submit progress failed with error. Error: {}", error);
    }
  });
}

void AchievementManager::ShowAchievementsUI() {
  if (CCloudSaving::IsAuthenticated()) {
    Achievements().ShowList([] { SoundManager::PlayAudio("SFX_UIChime4"); });
    return;
  }
  // Set before the sign-in starts, so the wish to see the list is already noted when it ends.
  GameInstance::m_IsPressedShowAchievementButton = true;
  CCloudSaving::ConnectGameService();
}

namespace {

struct CoreAchievements final : AchievementReports {
  void UpdateAchievement(EAchievementID achievementID, int currentAmount) override {
    AchievementManager::UpdateAchievement(achievementID, currentAmount);
  }
};

// Its constructor does the registering; without this object core's reports reach the empty base.
Service<AchievementReports>::Provider<CoreAchievements> providedAchievements;

}  // namespace
}  // namespace clank
