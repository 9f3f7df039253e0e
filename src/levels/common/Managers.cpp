#include "levels/common/Managers.h"

#include "backend/cloud/CCloudSaving.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/PlayFabLogin.h"
#include "battle/effects/PoolingManager.h"
#include "battle/weapons/Projectile.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/generation/EditorPopulateCustomInternalMachine.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/ads/AppodelAdManager.h"
#include "economy/ads/InterstitialAdListener.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/notifications/PushNotificationManager.h"
#include "frontend/sound/SoundManager.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

void AddRivalImport(GameObject& inventory) {
  using Import = EditorPopulateCustomInternalMachine;
  if (inventory.GetComponent<Import>()) return;
  auto& importer = inventory.AddComponent<Import>();
  importer.SetEnabled(false);
  importer.m_MachineDataString = Settings::Get("extraMasteryRival");
  importer.m_UGMachineDataString = Settings::Get("extraUndergroundRival");
  importer.SetEnabled(true);
}

}  // namespace

// They go beside the level and not into it, so they are awake before anything there and no later level has a duplicate.
void AddManagers(GameObject& /*level*/) {
  CEventManager::Instance();
  NimbusAnalytic::Instance();  // Early, to catch what goes wrong in the others.
  GameInstance::Instance();
  AddRivalImport(InventoryBase::Instance()->Node());
  CPlayerData::Instance();
  CGameManager::Instance();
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

}  // namespace clank
