// The upload.

#include "backend/cloud/PlayFabSaveData.h"

#include "backend/cloud/CloudKeys.h"
#include "backend/cloud/UnsentMarks.h"
#include "backend/gateway/Diagnostics.h"
#include "backend/gateway/Requests.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "core/save/CInventorySaveData.h"
#include "core/save/SaveGuard.h"
#include "core/services/CloudSave.h"
#include "engine/scene/Application.h"
#include "protocol/api/PlayerData.h"

namespace clank {
namespace {

using protocol::TextMap;
using protocol::UpdateUserData;

/// With this many of its lists missing, a profile is taken to be damaged.
constexpr int kTooManyProblems = 13;

struct Upload {
  /// In the order of CloudBatches.
  std::vector<TextMap> batches;
  int problems = 0;
};

/// Counts up, so that the answer to an old upload cannot vouch for newer changes.
int uploadNumber = 0;

bool IsSet(const bool* mark) {
  return mark && *mark;
}

Upload CollectUpload() {
  Upload upload;
  for (const CloudBatch& batch : CloudBatches()) {
    TextMap& values = upload.batches.emplace_back();
    for (const CloudKey& key : batch.keys) {
      std::string text = key.write();
      const bool isMissing = text.empty() && !IsSet(key.emptyMark);
      const bool isUnchanged = key.dirtyMark && !*key.dirtyMark;
      if (isMissing && key.whenEmpty == CloudKey::EWhenEmpty::Problem) {
        ++upload.problems;
      } else if (isUnchanged) {
        if (batch.kind == CloudBatch::EKind::PartLists) ++upload.problems;
      } else if (!isMissing) {
        values[key.name] = std::move(text);
      }
    }
  }
  return upload;
}

/// Empty for an upload that looks sound.
std::string ReasonToSkip(const Upload& upload) {
  if (!IsProgressPlausible()) return "CPlayerData.PlayerRank > 1 && !CPlayerData.m_HasFinishedTutorial";
  if (upload.problems < kTooManyProblems || GameInstance::m_HasLoadingError) return "";
  return fmt::format("problemSavingCount : {} dataList count : {} dataListUG count : {}", upload.problems,
                     upload.batches[0].size(), upload.batches[1].size());
}

void UpdateTimeStamp() {
  if (!CPlayerData::m_HasFinishedTutorial) return;
  const auto wholeSeconds = static_cast<long long>(CGameManager::m_TotalTimePassed);
  SendRequest(UpdateUserData{.Data = {{kTotalTimeCloudKey, std::to_string(wholeSeconds)}}});
}

void SendBatches(const Upload& upload, bool withInventory) {
  // It gets back to 0 only when all of them succeed.
  const auto inventoryBatchesLeft = std::make_shared<int>(0);
  for (std::size_t i = 0; i < upload.batches.size(); ++i) {
    const TextMap& values = upload.batches[i];
    const bool isInventory = CloudBatches()[i].kind != CloudBatch::EKind::Profile;
    if (values.empty() || (isInventory && !withInventory)) continue;

    if (isInventory) ++*inventoryBatchesLeft;
    const auto onSuccess = [=, number = uploadNumber](const protocol::EmptyResult&) {
      if (number != uploadNumber) return;
      UnsentMarks::Forget(values);
      if (isInventory && --*inventoryBatchesLeft == 0) UnsentMarks::ForgetInventoryUpload();
    };
    SendRequest(UpdateUserData{.Data = values}, onSuccess, [isInventory](const protocol::Error&) {
      if (isInventory) PlayFabSaveData::m_CanSyncInventoryToCloud = true;
    });
  }
}

}  // namespace

void PlayFabSaveData::Awake() {
  if (KeepFirstInstance()) UnsentMarks::Restore();
}

// At these two moments the backup file can be written without the main save, which would have stored the marks.
void PlayFabSaveData::OnApplicationPause(bool paused) {
  if (paused) UnsentMarks::Store();
}

void PlayFabSaveData::OnApplicationQuit() {
  UnsentMarks::Store();
}

bool PlayFabSaveData::SaveInventoryFile() {
  CollectUpload();  // It builds the inventory record's texts.
  return CInventorySaveData::SaveInventoryData();
}

void PlayFabSaveData::SaveCloudData() {
  ++uploadNumber;
  const Upload upload = CollectUpload();
  CInventorySaveData::SaveInventoryData();
  UnsentMarks::Store();
  Log::Info("problemSavingCount : {}", upload.problems);
  if (!IsInStep()) return;

  UpdateTimeStamp();
  if (const std::string reason = ReasonToSkip(upload); !reason.empty()) {
    constexpr std::string_view kSkipped = "Error: Cloud save failed and skipped";
    Log::Warning("{}", kSkipped);
    Diagnostics::UpdateOnlineDebugText(fmt::format("Version : {} {} - {}", Application::Version(), kSkipped, reason));
    return;
  }
  Log::Info("Cloud save success");
  if (!m_CanSyncInventoryToCloud) {
    for (const char* what : {"inventory", "ug inventory"}) {
      Log::Info("Skip cloud save {} due to !m_CanSyncInventoryToCloud", what);
    }
  }
  SendBatches(upload, std::exchange(m_CanSyncInventoryToCloud, false));
}

// In one request, so that no half of a save can be left behind.
void PlayFabSaveData::ClearAllCloudData() {
  SendRequest(UpdateUserData{.KeysToRemove = AllCloudKeyNames()});
}

namespace {

struct CoreCloudSave final : CloudSave {
  void Init() override { PlayFabSaveData::Init(); }
  void SaveCloudData() override { PlayFabSaveData::SaveCloudData(); }
  void SyncInventoryNextSave() override { PlayFabSaveData::m_CanSyncInventoryToCloud = true; }
  void ClearAllCloudData() override { PlayFabSaveData::ClearAllCloudData(); }
};

Service<CloudSave>::Provider<CoreCloudSave> providedCloudSave;

}  // namespace
}  // namespace clank
