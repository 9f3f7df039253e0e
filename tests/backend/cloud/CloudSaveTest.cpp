#include "backend/Online.h"
#include "backend/account/Account.h"
#include "backend/cloud/CloudKeys.h"
#include "backend/cloud/UnsentMarks.h"
#include "backend/gateway/Session.h"
#include "core/inventory/InventoryBase.h"
#include "engine/storage/Preferences.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/api/SignIn.h"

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
