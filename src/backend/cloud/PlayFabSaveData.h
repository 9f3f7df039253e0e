#pragma once

#include "core/framework/CSingleton.h"
#include "core/records/ProfileRecords.h"

namespace clank {

/// The cloud save: the profile, the inventories and the robots on the server. CloudKeys.cpp lists what it holds.
/// Nothing is uploaded until it is known that the server has nothing newer.
class PlayFabSaveData final : public CSingleton<PlayFabSaveData>, public ProfileRecords {
 public:
  /// The next upload includes the part lists and robots.
  static inline bool m_CanSyncInventoryToCloud = false;

  /// The cloud save has been found to be no newer than the profile, or has been loaded into it.
  static bool IsInStep() { return m_Standing == EStanding::InStep; }

  /// Writes the inventory file, and uploads the profile when it is in step and looks sound.
  static void SaveCloudData();
  /// Brings the inventory file up to date with the live part lists and robots, as a main save does, and uploads
  /// nothing. Whether it was written.
  static bool SaveInventoryFile();
  static void ClearAllCloudData();

  /// Compares the profile with the cloud save, and asks for a load when that is ahead. Called again, it repeats only a
  /// comparison or a load that failed.
  static void Init();
  /// Asks for a load in which the cloud's parts and robots win over this device's.
  static void TakeOverFromAnotherDevice();
  /// Loads the cloud save into the profile and goes to the main menu. False while another load is under way.
  static bool StartForceLoadGame();

 private:
  enum class EStanding { Unknown, Checking, Behind, Loading, InStep };

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void CheckLatestCloudData();
  static void AskForLoad();
  static void LoadUserCloudData();
  static void SetInStep();

  static TimedStep EvaluateLoadCloudData();

  static inline EStanding m_Standing = EStanding::Unknown;
  /// A load has been applied, and the main menu is still to be asked for.
  static inline bool m_ForceSyncSuccess = false;
};

}  // namespace clank
