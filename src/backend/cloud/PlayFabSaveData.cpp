#include "backend/cloud/PlayFabSaveData.h"

#include "core/app/GameInstance.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "core/save/CInventorySaveData.h"

namespace clank {
namespace {

constexpr int kWeaponListCap = 200;
constexpr int kPartListCap = 100;

}  // namespace

void PlayFabSaveData::Init() {
  GameInstance::m_CanStartLoadingScreen = true;
}

void PlayFabSaveData::SaveCloudData() {
  CInventorySaveData& record = *CInventorySaveData::instance;
  for (const SavedPartList& list : kSavedPartLists) {
    const int cap = list.parts == &InventoryPartData::m_WeaponPartList ? kWeaponListCap : kPartListCap;
    record.*list.text = GenerateInventoryPartString(InventoryBase::GetInventoryList(list.gameMode).*list.parts, cap);
  }
  for (std::size_t i = 0; i < kSavedRobots.size(); ++i) {
    record.*kSavedRobots[i].parts = ConvertMachineToString(*CPlayerData::kMachines[i]);
    record.*kSavedRobots[i].colors = ConvertMachineColorToString(*CPlayerData::kMachines[i]);
  }
  CInventorySaveData::SaveInventoryData();
  m_CanSyncInventoryToCloud = false;
}

}  // namespace clank
