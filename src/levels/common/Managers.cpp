#include "levels/common/Managers.h"

#include "backend/gateway/PlayFabLogin.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "frontend/sound/SoundManager.h"

namespace clank {

// They go beside the level and not into it, so they are awake before anything there and no later level has a duplicate.
void AddManagers(GameObject& /*level*/) {
  CEventManager::Instance();
  NimbusAnalytic::Instance();  // Early, to catch what goes wrong in the others.
  GameInstance::Instance();
  InventoryBase::Instance();
  CPlayerData::Instance();
  CGameManager::Instance();
  PlayFabLogin::Instance();
  SoundManager::Instance();
}

}  // namespace clank
