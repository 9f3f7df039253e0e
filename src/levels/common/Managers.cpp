/*
 * Brings the long-lived managers into being by asking for each one's Instance in a fixed order,
 * and connects the few that need a setting or a template. The first pass also checks a table of
 * core's services and logs the ones without a provider. Later passes go through the same list
 * again, so each step here has to bear being repeated.
 */
#include "levels/common/Managers.h"

#include <utility>

#include "backend/cloud/CCloudSaving.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "battle/effects/PoolingManager.h"
#include "battle/weapons/Projectile.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/generation/EditorPopulateCustomInternalMachine.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "core/services/AchievementReports.h"
#include "core/services/AnalyticsReports.h"
#include "core/services/CloudSave.h"
#include "core/services/EffectSounds.h"
#include "core/services/OnlineStanding.h"
#include "core/services/PlayerTags.h"
#include "core/services/Reminders.h"
#include "core/services/ServerAccount.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/ads/AppodelAdManager.h"
#include "economy/ads/InterstitialAdListener.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/notifications/PushNotificationManager.h"
#include "engine/base/Log.h"
#include "frontend/sound/SoundManager.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

struct CoreService {
  std::string_view name;
  bool (*isProvided)();
};

// The check covers just the services in this table, so a new one needs a row here for its absence
// to be noticed.
constexpr CoreService kCoreServices[] = {
    {"EffectSounds", Service<EffectSounds>::IsProvided},
    {"AchievementReports", Service<AchievementReports>::IsProvided},
    {"AnalyticsReports", Service<AnalyticsReports>::IsProvided},
    {"Reminders", Service<Reminders>::IsProvided},
    {"CloudSave", Service<CloudSave>::IsProvided},
    {"PlayerTags", Service<PlayerTags>::IsProvided},
    {"ServerAccount", Service<ServerAccount>::IsProvided},
    {"OnlineStanding", Service<OnlineStanding>::IsProvided},
};

void ReportMissingCoreServices() {
  for (const std::string_view name : MissingCoreServices()) Log::Error("[Managers] Nothing provides core's {}", name);
}

// The importer sits on the inventory's object, which outlasts a level, so a later call finds it
// there and leaves it as it is.
void AddRivalImport(GameObject& inventory) {
  using Import = EditorPopulateCustomInternalMachine;
  if (inventory.GetComponent<Import>()) return;
  auto& importer = inventory.AddComponent<Import>();
  // Disabled while the two strings are filled in, so that it is not enabled with just one of them
  // set.
  importer.SetEnabled(false);
  importer.m_MachineDataString = Settings::Get("extraMasteryRival");
  importer.m_UGMachineDataString = Settings::Get("extraUndergroundRival");
  importer.SetEnabled(true);
}

}  // namespace

// They go beside the level and not into it, so they are awake before anything there and no later level has a duplicate.
void AddManagers(GameObject& /*level*/) {
  static bool isChecked = false;
  // The exchange returns the old value, false on the first call and true from then on. The check
  // runs before the managers below are asked for, so a service that first got its provider from
  // one of them would be logged as missing.
  if (!std::exchange(isChecked, true)) ReportMissingCoreServices();
  CEventManager::Instance();
  NimbusAnalytic::Instance();  // Early, to catch what goes wrong in the others.
  GameInstance::Instance();
  AddRivalImport(InventoryBase::Instance()->Node());
  CPlayerData::Instance();
  CGameManager::Instance();
  // Any text at all in the setting means offline, even "0". The flag is set again at each level.
  PlayFabLogin::Instance()->m_OfflineMode = !Settings::Get("offline").empty();
  PlayFabSaveData::Instance();
  CCloudSaving::Instance();
  AchievementManager::Instance();  // Before the first sign-in, to load the player's achievements.
  PushNotificationManager::Instance();
  SoundManager::Instance();
  PoolingManager::Instance()->m_ProjectileTemplate = Projectile::Build;
  AppodelAdManager::Instance();
  InterstitialAdListener::Instance();
}

// Asks anew on each call and keeps the table's order. The names are views of string literals, so
// they stay valid after the call.
std::vector<std::string_view> MissingCoreServices() {
  std::vector<std::string_view> missing;
  for (const CoreService& service : kCoreServices) {
    if (!service.isProvided()) missing.push_back(service.name);
  }
  return missing;
}

}  // namespace clank
