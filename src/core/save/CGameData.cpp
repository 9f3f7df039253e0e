/*
 * Moves the player's profile between the live game state and the saved records. Saving goes
 * through the guard, repairs the live profile, copies it into this record and then has CSaveLoad
 * write a file. Loading picks one of two records, copies it over the live fields, fills gaps and
 * then runs the setters, because the copy bypasses them.
 */
#include "core/save/CGameData.h"

#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/save/CSaveLoad.h"
#include "core/save/SaveGuard.h"
#include "core/services/ServerAccount.h"
#include "engine/scene/Application.h"

namespace clank {
namespace {

template <class T>
void SetLoadData(T& data, const T& loadData) {
  data = loadData;
}

// Chosen over the plain overload for shared pointers. A null live pointer does not erase the
// object that the record holds.
template <class T>
void SetLoadData(std::shared_ptr<T>& data, const std::shared_ptr<T>& loadData) {
  if (loadData) data = loadData;
}

/// Gives the game what it counts on without checking, whatever the file held.
void CompleteLoadedProfile() {
  for (const EGameMode mode : {EGameMode::BASE, EGameMode::UG}) {
    InventoryBase::LoadPartData(mode, InventoryBase::GetInventoryListRef(mode));
  }
  for (MachineStruct* robot : CPlayerData::kMachines) {
    if (!robot->m_Core) continue;  // NullDataChecking replaces it whole.
    // CopyToProfile also copies null pointers, so slots missing from the file are filled here.
    for (const auto slot : kMachineSlots) {
      if (!(robot->*slot)) robot->*slot = MakePart();
    }
  }
  // Claims already loaded stay; a shorter list is padded and a longer one cut to the fixed count.
  CPlayerData::m_TournamentRewardClaimed.resize(CPlayerData::kTournamentRewardCount);
}

// Each setter gets the value that its field already holds, so that its own effects run for fields
// that CopyToProfile assigned directly.
void AnnounceLoadedProfile() {
  CPlayerData::SetPlayerName(CPlayerData::m_PlayerName);
  CPlayerData::SetRobotName(CPlayerData::m_RobotName);
  CPlayerData::SetTournamentWinAmount(CPlayerData::m_TournamentWinAmount);
  CPlayerData::SetTagTeamName(CPlayerData::m_TagTeamName);
  CPlayerData::SetWinStreak(CPlayerData::m_WinStreak);
  CPlayerData::SetHP(CPlayerData::m_HP);
  CPlayerData::SetAtkPower(CPlayerData::m_AtkPower);
  CPlayerData::SetEnergy(CPlayerData::m_Energy);
  CPlayerData::SetEnergyMax(CPlayerData::m_EnergyMax);
  CPlayerData::SetWeight(CPlayerData::m_Weight);
  CPlayerData::SetSpeed(CPlayerData::m_Speed);
  CPlayerData::SetLevel(CPlayerData::m_Level);
  // The balances are in place already, so that no save can miss them. These apply their caps.
  CEventManager::QueueEvent(CEventPlayer_SetCoin{CPlayerData::m_CoinAmount});
  CEventManager::QueueEvent(CEventPlayer_SetGem{CPlayerData::m_GemAmount});
}

}  // namespace

void CGameData::CopyFromProfile() {
  ForEachSavedField([this]<class T>(std::string_view name, T& liveValue) { SetLoadData(Field<T>(name), liveValue); });
  // An online fight switches the player's control settings off while it runs; a save keeps the player's own.
  if (GameInstance::m_HasSavedControlSettings) {
    // Must follow the copy above, which has just stored the temporary values. Field needs the
    // exact stored type, or its any_cast throws.
    Field<bool>("m_IsEnableAutoFight") = GameInstance::m_PreviousIsEnableAutoFight;
    Field<bool>("m_IsManualControlMode") = GameInstance::m_PreviousIsManualControlMode;
  }
}

void CGameData::CopyToProfile() {
  ForEachSavedField([this]<class T>(std::string_view name, T& liveValue) { liveValue = Field<T>(name); });
}

void CGameData::SaveGameData(bool isBackup) {
  if (!CheckProgressIsPlausible("save")) return;
  // Repairs the live profile before the copy, so that the record receives the repaired values.
  CPlayerData::NullDataChecking();
  Log::Info("SaveGameData");
  CopyFromProfile();
  isBackup ? CSaveLoad::SaveBackup() : CSaveLoad::Save();
}

void CGameData::PropagateLoadData() {
  // A reference, so choosing the backup below also replaces CSaveLoad's main record.
  std::shared_ptr<CGameData>& chosen = CSaveLoad::m_SavedGame;
  const std::shared_ptr<CGameData>& backup = CSaveLoad::m_SavedGameBackup;
  // The longer total open time wins: 120 in the backup beats 100 in the main record, and a tie
  // keeps the main one. A record without a core never wins over one that has it.
  if (backup->HasCore() && (!chosen->HasCore() || backup->TotalGameOpenTime() > chosen->TotalGameOpenTime())) {
    chosen = backup;
  }
  if (!chosen->HasCore()) {
    CPlayerData::CreateDefaultData();
    return;
  }

  // Set before the work and cleared only as its last step, so an exception anywhere between leaves
  // it set.
  GameInstance::m_HasLoadingError = true;
  try {
    chosen->CopyToProfile();
    CompleteLoadedProfile();
    AnnounceLoadedProfile();
    CPlayerData::NullDataChecking();
    GameInstance::m_HasLoadingError = false;
  } catch (const std::exception& failure) {
    Log::Error("Loading error: {}", failure.what());
    Service<ServerAccount>::Get().UpdateOnlineDebugText(
        fmt::format("Version : {}Error: Loading game data error", Application::Version()));
  }
  CheckProgressIsPlausible("load");
}

}  // namespace clank
