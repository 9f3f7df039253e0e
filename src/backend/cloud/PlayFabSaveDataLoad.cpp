// The comparison and the load.

#include "backend/account/OwnRecord.h"
#include "backend/cloud/CloudKeys.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Requests.h"
#include "core/app/CGameManager.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/save/CSaveLoad.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"
#include "protocol/api/PlayerData.h"

namespace clank {
namespace {

using protocol::TextMap;

/// There from a change of device until the load that it needs has been saved, however many runs that takes.
constexpr std::string_view kTakeOverKey = "CloudTakeOver";

// All in seconds.
constexpr float kPollTime = 1;
constexpr float kLoadTimeLimit = 10;
constexpr float kMenuDelay = 0.1f;

bool IsNewer(const TextMap& cloud) {
  if (CGameManager::m_TotalTimePassed < FindNumber(cloud, kTotalTimeCloudKey).value_or(0)) return true;
  const std::string* hasFinishedTutorial = FindText(cloud, kTutorialCloudKey);
  return hasFinishedTutorial && *hasFinishedTutorial == "True" && !CPlayerData::m_HasFinishedTutorial;
}

/// An empty list in the cloud leaves the device's alone. On a new device, that would be a second set of starter parts.
void DropStarterParts(const TextMap& cloud) {
  for (const EGameMode mode : {EGameMode::BASE, EGameMode::UG}) {
    for (const InventoryShelf& shelf : kInventoryShelves) {
      const std::string* text = FindText(cloud, PartListCloudKey(mode, shelf.kind));
      if (text && text->empty()) (InventoryBase::GetInventoryList(mode).*shelf.parts).clear();
    }
  }
}

void SelectBaseRobot() {
  CPlayerData::m_CurrentGameMode = EGameMode::BASE;
  if (&CPlayerData::GetPlayerCurrentMachineRef(EGameMode::BASE) == &CPlayerData::m_Machine1) {
    CPlayerData::m_CurrentSelectedMachineIndex = 0;  // Also for an index that names no robot.
  }
  CPlayerData::UpdateRobotDataDisplay(EGameMode::BASE);
  MachineStruct& robot = CPlayerData::GetPlayerCurrentMachineRef(EGameMode::BASE);
  CPlayerData::SetEnergy(robot.GetEnergyTotal());
  CPlayerData::SetEnergyMax(robot.GetEnergyMaxTotal());
}

void ApplyCloudSave(const TextMap& cloud) {
  const bool isNewDevice = !CPlayerData::m_HasFinishedTutorial && CInventorySaveData::instance->m_IsForceLoadCloudData;
  for (const CloudBatch& batch : CloudBatches()) {
    for (const CloudKey& key : batch.keys) {
      const std::string* text = FindText(cloud, key.name);
      if (text && !text->empty()) key.read(*text);
    }
  }
  if (const std::string* total = FindText(cloud, kTotalTimeCloudKey); total && !total->empty()) {
    CGameManager::SetTotalTimePassed(*ParseInt(*total));
  }

  CInventorySaveData::instance->LoadInventoryData();
  if (isNewDevice) DropStarterParts(cloud);
  CPlayerData::NullDataChecking();
  SelectBaseRobot();
}

/// The stored total now says that this device is in step, so the files must be too before the game can be cut off.
TimedStep SaveLoadedProfile() {
  co_await Wait(kMenuDelay);  // The balances come by event.
  CGameData::instance->SaveGameData(true);
  CGameData::instance->SaveGameData(false);
  PlayFabSaveData::SaveCloudData();
  Preferences::DeleteKey(kTakeOverKey);
}

TimedStep FailSafeForceSync() {
  co_await Wait(kLoadTimeLimit);
  GameInstance::m_IsSyncingToCloud = false;
}

}  // namespace

void PlayFabSaveData::Init() {
  GameInstance::m_CanStartLoadingScreen = true;
  if (!Session::PlayerLoginIsValid()) return;
  if (m_Standing == EStanding::Behind) return AskForLoad();
  if (m_Standing != EStanding::Unknown) return;
  Preferences::HasKey(kTakeOverKey) ? TakeOverFromAnotherDevice() : CheckLatestCloudData();
}

void PlayFabSaveData::CheckLatestCloudData() {
  m_Standing = EStanding::Checking;
  // A load that has begun meanwhile makes the answer moot.
  const auto onSuccess = [](const protocol::UserDataResult& result) {
    if (m_Standing == EStanding::Checking) IsNewer(result.Data) ? AskForLoad() : SetInStep();
  };
  SendRequest(protocol::GetUserData{{kTotalTimeCloudKey, kTutorialCloudKey}}, onSuccess, [](const protocol::Error&) {
    if (m_Standing == EStanding::Checking) m_Standing = EStanding::Unknown;
  });
}

void PlayFabSaveData::TakeOverFromAnotherDevice() {
  Preferences::SetInt(kTakeOverKey, 1);
  CInventorySaveData::instance->m_IsForceLoadCloudData = true;
  AskForLoad();
}

void PlayFabSaveData::AskForLoad() {
  if (m_Standing != EStanding::Loading) m_Standing = EStanding::Behind;
  CEventManager::QueueEvent(CEventPlayer_OpenCloudSyncResetScreen{});
}

void PlayFabSaveData::SetInStep() {
  m_Standing = EStanding::InStep;
  OwnRecord::CollectWaitingGifts();
}

bool PlayFabSaveData::StartForceLoadGame() {
  if (std::exchange(GameInstance::m_IsSyncingToCloud, true)) return false;
  if (!CSaveLoad::LoadInventory()) CInventorySaveData::instance->m_IsForceLoadCloudData = true;
  m_ForceSyncSuccess = false;
  LoadUserCloudData();
  Instance()->StartStep(FailSafeForceSync());
  Instance()->StartStep(EvaluateLoadCloudData());
  return true;
}

void PlayFabSaveData::LoadUserCloudData() {
  if (!Session::PlayerLoginIsValid()) return;
  m_Standing = EStanding::Loading;
  const auto onSuccess = [](const protocol::UserDataResult& result) {
    // Taking half of a save, or zeros for what cannot be read, would lose what the player has. The profile, its files
    // and the cloud all stay as they are, and nothing is uploaded over the cloud until a load succeeds.
    if (const std::string problem = CloudSaveProblem(result.Data); !problem.empty()) {
      Log::Warning("The cloud save was not loaded, as it cannot be read whole: {}", problem);
      m_Standing = EStanding::Behind;
      return;
    }
    m_ForceSyncSuccess = !result.Data.empty();
    if (m_ForceSyncSuccess) {
      ApplyCloudSave(result.Data);
      Instance()->StartStep(SaveLoadedProfile());
    } else {
      Preferences::DeleteKey(kTakeOverKey);  // There is nothing that an upload could overwrite.
    }
    SetInStep();
  };
  SendRequest(protocol::GetUserData{AllCloudKeyNames()}, onSuccess,
              [](const protocol::Error&) { m_Standing = EStanding::Behind; });
}

TimedStep PlayFabSaveData::EvaluateLoadCloudData() {
  while (true) {
    co_await Wait(kPollTime);
    if (std::exchange(m_ForceSyncSuccess, false)) break;
    if (!GameInstance::m_IsSyncingToCloud) co_return;
  }
  GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
  co_await Wait(kMenuDelay);
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

}  // namespace clank
