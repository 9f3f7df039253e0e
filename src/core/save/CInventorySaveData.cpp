/*
 * Merges the cloud's inventory texts with the device's copy and rebuilds the live part lists and
 * robots from the result. A flag on the receiving record decides which side wins; the merge
 * changes that record in place, and the readers then take their input from it alone. Saving passes
 * the guard before the file is written.
 */
#include "core/save/CInventorySaveData.h"

#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "core/records/ProfileRecords.h"
#include "core/save/CSaveLoad.h"
#include "core/save/SaveGuard.h"

namespace clank {
namespace {

using Text = CInventorySaveData::Text;

// Goes through the same tables as the loader, so a text added to a table is merged as well as
// read.
template <class Visit>
void ForEachText(Visit visit) {
  for (const SavedPartList& list : kSavedPartLists) visit(list.text);
  for (const SavedRobot& robot : kSavedRobots) {
    visit(robot.parts);
    visit(robot.colors);
  }
}

void FillGapsFromLocal(CInventorySaveData& cloud, const CInventorySaveData& local) {
  Log::Info("LoadInventoryData from cloud data");
  // Without these three lists the device's copy is not used at all, and the cloud's gaps stay.
  if (!CSaveLoad::m_HasInventoryData || !local.m_CorePartList || !local.m_HeadPartList || !local.m_WeaponPartList)
    return;
  Log::Info("{}", CInventorySaveData::IsNotNullString(cloud.m_UGWeaponPartList)
                      ? "cloud weapon data not null"
                      : "Load local weapon data coz cloud is null");
  ForEachText([&](Text CInventorySaveData::*text) {
    // An empty cloud text counts as a gap here, as does one that was never set.
    if (!CInventorySaveData::IsNotNullString(cloud.*text)) cloud.*text = local.*text;
  });
}

void PreferLocal(CInventorySaveData& cloud, const CInventorySaveData& local) {
  Log::Info("LoadInventoryData from local data");
  ForEachText([&](Text CInventorySaveData::*text) {
    // An empty local text still wins, since only one that was never set is passed over.
    // ReadPartList then leaves the live list as it is.
    if (local.*text) cloud.*text = local.*text;
  });
}

// Parts and paint are independent: either may be missing or too short, and the other is still
// applied.
void ReadRobot(const Text& parts, const Text& colors, MachineStruct& robot) {
  if (parts) ProfileRecords::ReadMachine(*parts, robot);
  if (!colors) return;
  // The converted robot is only a carrier for its tints, so the parts just read stay.
  if (const auto painted = ProfileRecords::ConvertStringToMachineColor(*colors)) robot.Tints() = painted->Tints();
}

}  // namespace

void CInventorySaveData::LoadInventoryData() {
  const CInventorySaveData& local = *CSaveLoad::m_InventorySavedData;
  m_IsForceLoadCloudData ? FillGapsFromLocal(*this, local) : PreferLocal(*this, local);

  for (const SavedPartList& list : kSavedPartLists) {
    const Text& text = this->*list.text;
    if (text) ProfileRecords::ReadPartList(*text, InventoryBase::GetInventoryList(list.gameMode).*list.parts);
  }
  for (std::size_t i = 0; i < kSavedRobots.size(); ++i) {
    // One index serves both tables, so kSavedRobots and kMachines must keep the same order. Robots
    // are changed in place through their pointers.
    ReadRobot(this->*kSavedRobots[i].parts, this->*kSavedRobots[i].colors, *CPlayerData::kMachines[i]);
  }
}

bool CInventorySaveData::SaveInventoryData() {
  if (!CheckProgressIsPlausible("save")) return false;
  Log::Info("SaveInventoryData");
  return CSaveLoad::SaveInventory();
}

}  // namespace clank
