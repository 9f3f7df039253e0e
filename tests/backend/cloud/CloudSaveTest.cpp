#include <gmock/gmock.h>

#include "backend/Online.h"
#include "backend/account/Account.h"
#include "backend/cloud/CloudKeys.h"
#include "backend/cloud/UnsentMarks.h"
#include "backend/gateway/Session.h"
#include "core/inventory/InventoryBase.h"
#include "core/save/CSaveLoad.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/api/SignIn.h"
#include "support/ExpectedErrors.h"

namespace clank::test {
namespace {

class CloudSave : public Online {
 protected:
  static void Save() {
    PlayFabSaveData::SaveCloudData();
    RunFrames(1);
  }

  static void Load() {
    ASSERT_TRUE(PlayFabSaveData::StartForceLoadGame());
    RunSeconds(0.5f);
  }

  /// What a new run knows of the marks.
  static void ForgetAndRestoreMarks() {
    PlayFabSaveData::m_CanSyncInventoryToCloud = false;
    GameInstance::m_IsRobotDirtyList = {};
    UnsentMarks::Restore();
  }

  const std::vector<CEventPlayer_OpenCloudSyncResetScreen>& m_Asks = Heard<CEventPlayer_OpenCloudSyncResetScreen>();
};

TEST_F(CloudSave, EveryKeyComesBackAsItWentAndAResetRemovesThemAll) {
  LaunchOnline();
  protocol::TextMap expected;
  int number = 0;
  for (const CloudBatch& batch : CloudBatches()) {
    if (batch.kind != CloudBatch::EKind::Profile) continue;
    for (const CloudKey& key : batch.keys) {
      const std::string now = key.write();
      const bool isFlag = now == "True" || now == "False";
      const bool isList = now.empty() || now.ends_with(',');
      expected[key.name] = isFlag ? "True" : isList ? "1,2," : std::to_string(++number);
    }
  }
  expected["m_CurrentSelectedMachineIndex"] = "2";
  PutInCloud(expected);
  Load();
  EXPECT_EQ(CPlayerData::RobotName(), "Hornet");

  PlayFabSaveData::ClearAllCloudData();
  EXPECT_TRUE(Cloud().empty());
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  Save();
  const protocol::TextMap cloud = Cloud();
  EXPECT_EQ(cloud.size(), 76u);
  for (const auto& [key, text] : expected) {
    if (key.find("Time") == std::string::npos || text == "True") {
      EXPECT_EQ(cloud.at(key), text) << key;
    } else {
      EXPECT_NEAR(std::stod(cloud.at(key)), std::stod(text), 0.9) << key;  // The timers have run on.
    }
  }
}

TEST_F(CloudSave, NothingOverwritesANewerSaveWhileTheCheckOrTheLoadFails) {
  const protocol::TextMap newer{{"TotalTimePassed", "9000"}, {"CoinAmount", "7"}};
  PutInCloud(newer);
  const auto expectUntouched = [&] {
    s_Failing.reset();
    Save();
    EXPECT_EQ(Cloud(), newer);
    Deliver(CFabEvent_EvaluateTimePassed{0});
    RunFrames(2);
  };

  s_Failing = "GetUserData";
  LaunchOnline();
  expectUntouched();
  EXPECT_EQ(m_Asks.size(), 1u);

  s_Failing = "GetUserData";
  Load();
  EXPECT_FALSE(PlayFabSaveData::StartForceLoadGame());
  RunSeconds(10);
  expectUntouched();
  EXPECT_EQ(m_Asks.size(), 2u);

  Load();
  Save();
  EXPECT_EQ(CPlayerData::m_CoinAmount, 7);
  EXPECT_EQ(Cloud().at("FinishTutorial"), "True");
  Deliver(CFabEvent_EvaluateTimePassed{100});
  EXPECT_NEAR(CGameManager::m_TotalTimePassed, 9100, 1);
}

/// A part record of this kind with the other 21 fields as a sound writer leaves them.
std::string PartRecord(int kind, int rarity = 0) {
  return fmt::format("{}_1_1_1_1_1_0_0_0_0_0_0_0_1_0_1_0_0_{}_0_0_0_", kind, rarity);
}

TEST_F(CloudSave, ACloudSaveThatCannotBeReadWholeChangesNothingAndIsLogged) {
  const struct {
    std::string key, text, problem;
  } cases[] = {
      {"GemAmount", "12abc", "GemAmount: \"12abc\" is no whole number"},
      {"CoinAmount", "99999999999", "CoinAmount: 99999999999 is out of range"},
      {"GemAmount", "-100", "GemAmount: -100 is below 0"},
      {"CoinAmount", "-1", "CoinAmount: -1 is below 0"},
      {"m_SkillPoint", "3,-2,", "m_SkillPoint: -2 is below 0"},
      {"TotalTimePassed", "9000.5", "TotalTimePassed: \"9000.5\" is no whole number"},
      {"CrateTimePassed", "soon", "CrateTimePassed: \"soon\" is no number"},
      {"FinishTutorial", "Yes", "FinishTutorial: \"Yes\" is neither True nor False"},
      {"UGCrateIndexList", "1,2", "UGCrateIndexList: it is cut short"},
      // What a newer version of the game may write.
      {"m_UnlockedPartListHead", "1,250,", "m_UnlockedPartListHead: 250 is unknown to this version of the game"},
      {"CrateIndexList", "1,28,", "CrateIndexList: 28 is unknown to this version of the game"},
      {"HeadPartList", PartRecord(1, 6) + ",", "HeadPartList: part 1: field 19: 6 is unknown to this version"},
      {"ArmPartList", PartRecord(3) + "7_,", "ArmPartList: part 1: it has 23 fields, not 22"},
      // What a hostile server may send, and the garage could not show.
      {"CorePartList", ",", "CorePartList: part 1: it is cut short"},
      {"CorePartList", PartRecord(2) + "," + PartRecord(0) + ",", "part 2: a part of kind None has no place here"},
      {"WeaponPartList", PartRecord(5) + "," + PartRecord(6) + ",", "part 2: a part of kind LWeapon has no place"},
      {"ChipPartList", "10_1_,", "ChipPartList: part 1: it has 2 fields, not 22"},
      {"m_MachineData1", "Tin Samurai,,,", "m_MachineData1: it has 3 elements, not 12"},
      {"m_MachineData2", "Hornet," + PartRecord(5) + ",,,,,,,,,,,", "m_MachineData2: slot 1: a part of kind Weapon"},
      {"m_MachineColorData1", "1.00_0.5_", "m_MachineColorData1: it has 2 values, not 24"},
  };
  LaunchOnline();
  const auto fileBytes = [] {
    std::vector<std::optional<std::string>> files;
    for (const std::string_view name : {CSaveLoad::m_FileName, CSaveLoad::m_BackupFileName}) {
      files.push_back(DataDirectory::Read(name));
    }
    return files;
  };
  const auto before = fileBytes();
  ASSERT_TRUE(before[0] && before[1]);

  for (const auto& [key, text, problem] : cases) {
    SCOPED_TRACE(key + " " + text);
    protocol::TextMap newer{{"TotalTimePassed", "90000"}, {"GemAmount", "7"}, {"CoinAmount", "8"}};
    newer[key] = text;
    WebApi::Send(protocol::UpdateUserData{.KeysToRemove = AllCloudKeyNames()});
    PutInCloud(newer);
    const ExpectedErrors log;
    GameInstance::m_IsSyncingToCloud = false;
    Load();
    EXPECT_THAT(log.warnings, testing::Contains(testing::AllOf(testing::HasSubstr("The cloud save was not loaded"),
                                                               testing::HasSubstr(problem))));
    EXPECT_EQ(CPlayerData::m_GemAmount, 480);
    EXPECT_EQ(CPlayerData::m_CoinAmount, 250'000);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(PlayFabSaveData::IsInStep());
    Save();  // An ordinary save does not send the device's profile over the newer one.
    EXPECT_EQ(Cloud(), newer);
  }

  // Values in their range are taken, and the balances capped as always.
  WebApi::Send(protocol::UpdateUserData{.KeysToRemove = {"m_MachineColorData1"}});
  PutInCloud({{"CoinAmount", "1500000000"}, {"CrateIndexList", "1,27,"}});
  GameInstance::m_IsSyncingToCloud = false;
  Load();
  EXPECT_EQ(CPlayerData::m_GemAmount, 7);
  EXPECT_EQ(CPlayerData::m_CoinAmount, CPlayerData::kMaxCoins);
  EXPECT_EQ(CPlayerData::m_CrateIndexList, (std::vector<int>{1, 27}));
  EXPECT_TRUE(PlayFabSaveData::IsInStep());
  EXPECT_NE(fileBytes(), before);

  // And so is all that this game writes.
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  for (auto* marks : {&GameInstance::m_IsRobotDirtyList, &GameInstance::m_IsRobotColorDirtyList}) marks->fill(true);
  GameInstance::m_IsUGInventoryDirtyList.fill(true);
  GameInstance::m_IsDataDirtyList.fill(true);
  Save();
  ASSERT_TRUE(Cloud().contains("UGWeaponPartList") && Cloud().contains("m_UGMachineColorData3"));
  const ExpectedErrors log;
  GameInstance::m_IsSyncingToCloud = false;
  Load();
  EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("not loaded"))));
  EXPECT_EQ(CPlayerData::RobotName(), "Tin Samurai");
}

TEST_F(CloudSave, ALoadThatUnlocksTheUndergroundFetchesItsLeague) {
  LaunchOnline();
  CPlayerData::m_HasUnlockedUGMode = UndergroundLeague::m_FinishLoadedUGLeagueData = false;
  PutInCloud({{"TotalTimePassed", "9000"}, {"m_HasUnlockedUGMode", "True"}});
  Load();
  EXPECT_TRUE(UndergroundLeague::m_FinishLoadedUGLeagueData);
  EXPECT_EQ(UndergroundLeague::m_UGLeaguePoints, 15000);
}

TEST_F(CloudSave, AnEqualTotalIsNotNewer) {
  Preferences::SetDouble("TotalTimePassed", 500);
  PutInCloud({{"TotalTimePassed", "500"}});
  LaunchOnline();
  EXPECT_TRUE(m_Asks.empty());
  EXPECT_TRUE(PlayFabSaveData::IsInStep());
}

TEST_F(CloudSave, MarksOutliveTheRunUntilTheirKeysAreSent) {
  LaunchOnline();
  s_Failing = "m_MachineData1";
  Save();
  ForgetAndRestoreMarks();
  EXPECT_TRUE(PlayFabSaveData::m_CanSyncInventoryToCloud);
  EXPECT_TRUE(GameInstance::m_IsRobotDirtyList[0]);
  EXPECT_FALSE(GameInstance::m_IsRobotDirtyList[3]);

  s_Failing.reset();
  Save();
  EXPECT_TRUE(Cloud().at("m_MachineData1").starts_with("Tin Samurai,"));
  ForgetAndRestoreMarks();
  EXPECT_FALSE(PlayFabSaveData::m_CanSyncInventoryToCloud || GameInstance::m_IsRobotDirtyList[0]);

  CPlayerData::m_Machine1.m_Name = "Held back";
  GameInstance::m_IsRobotDirtyList[0] = true;
  Save();
  EXPECT_TRUE(Cloud().at("m_MachineData1").starts_with("Tin Samurai,"));
  ForgetAndRestoreMarks();
  EXPECT_TRUE(GameInstance::m_IsRobotDirtyList[0]);
}

TEST_F(CloudSave, TheDevicesRobotsWinUnlessAnotherDeviceHadTheAccount) {
  LaunchOnline();
  Save();
  const auto renameInCloud = [] {
    MachineStruct robot = CPlayerData::m_Machine1;
    robot.m_Name = "Elsewhere";
    PutInCloud({{"m_MachineData1", ProfileRecords::ConvertMachineToString(robot)}});
  };
  renameInCloud();
  Load();
  EXPECT_EQ(CPlayerData::RobotName(), "Tin Samurai");

  renameInCloud();
  GameInstance::m_IsSyncingToCloud = false;
  WebApi::Send(protocol::LinkAndroidDeviceID{"another device", true});
  Account::PF_GetAccountInfo(Session::m_PlayerPlayFabID);
  RunFrames(2);
  EXPECT_EQ(m_Asks.size(), 1u);
  EXPECT_FALSE(PlayFabSaveData::IsInStep());
  PlayFabSaveData::StartForceLoadGame();
  RunFrames(2);
  EXPECT_EQ(CPlayerData::RobotName(), "Elsewhere");
}

TEST_F(CloudSave, ADamagedProfileIsReportedAndNotUploaded) {
  LaunchOnline();
  CPlayerData::m_HasFinishedTutorial = false;
  Save();
  EXPECT_TRUE(Cloud().empty());

  CPlayerData::m_HasFinishedTutorial = true;
  for (const EGameMode mode : {EGameMode::BASE, EGameMode::UG}) InventoryBase::GetInventoryList(mode) = {};
  GameInstance::m_IsBaseInventoryEmptyList = GameInstance::m_IsUGInventoryEmptyList = {};
  Save();
  EXPECT_FALSE(Cloud().contains("CoinAmount"));
  EXPECT_NE(Admin({"diagnostics", kPlayer}).find("problemSavingCount : 14"), std::string::npos);
}

}  // namespace
}  // namespace clank::test
