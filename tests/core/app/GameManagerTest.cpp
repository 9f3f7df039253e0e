/*
 * The game is launched on prepared save files and taken through pausing, quitting, changing
 * levels, time away and a reset. A profile is installed in the data directory first, and the
 * launch then loads it into the static player data. Tests change that data, trigger a save and
 * search the main and backup files for the text they expect. Listeners are set up before the step
 * whose events they count.
 */
#include <gtest/gtest.h>

#include "backend/Online.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/save/CSaveLoad.h"
#include "core/save/ResetGame.h"
#include "core/save/SaveFormat.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "fixtures/Profiles.h"
#include "support/ExpectedErrors.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

constexpr std::string_view kMain = CSaveLoad::m_FileName;
constexpr std::string_view kBackup = CSaveLoad::m_BackupFileName;

bool FileHas(std::string_view file, std::string_view text) {
  // A missing file reads as empty text, so the answer is false both when the text is absent and
  // when the file is.
  return DataDirectory::Read(file).value_or("").find(text) != std::string::npos;
}

// Leaves the profile installed as a side effect, so a test that wants other files has to replace
// them afterwards.
std::string FileOf(std::string_view profile) {
  InstallProfile(profile);
  return *DataDirectory::Read(kMain);
}

// Pausing is the shortest way to ask for a save. The game is resumed at once so that later frames
// run.
void PauseAndResume() {
  Application::SetPaused(true);
  Application::SetPaused(false);
}

void LaunchAs(std::string_view profile) {
  // The levels are registered before the launch, each with its own managers. A change to any other
  // level fails.
  for (const char* level : {"Start", "Robot", "RobotUG"}) Scene::RegisterLevel(level, AddManagers);
  InstallProfile(profile);
  Launch();
}

TEST(GameManager, AFirstLaunchMakesAProfileAndQuittingSavesIt) {
  const auto& loaded = Heard<CEventPlayer_GameDataFinishLoaded>();
  Launch();
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(GameInstance::m_SaveFileNotFound);
  EXPECT_TRUE(CInventorySaveData::instance->m_IsForceLoadCloudData);
  EXPECT_EQ(InventoryBase::m_UGInventoryPartDataList->m_CorePartList.size(), 1u);

  Deliver(CEventPlayer_AddCoin{234});
  Application::QuitNow();
  // A new profile starts with 1,000 coins and 50 gems, so 234 more make 1,234.
  EXPECT_TRUE(FileHas(kMain, "\"m_Coin\":1234,"));
  EXPECT_TRUE(FileHas(kMain, "\"m_CurrentGoldGemIAP\":\"1234_50_"));
  EXPECT_EQ(DataDirectory::Read(kBackup), DataDirectory::Read(kMain));
  EXPECT_TRUE(FileHas(CSaveLoad::m_InventorySaveFileName, "Robo,"));
}

TEST(GameManager, ALaunchLoadsAndAnnouncesTheSavedProfile) {
  InstallProfile("veteran");
  // Installing only writes the files; the data in memory still has its default rank. What is
  // announced below therefore comes from the launch.
  ASSERT_EQ(CPlayerData::m_PlayerRank, 1);
  const auto& texts = Heard<CEventPlayer_UpdateText>();
  Launch();

  std::map<ETextType, std::string> shown;
  // Later texts of a type overwrite earlier ones, so the map ends up with what the player sees
  // last.
  for (const auto& text : texts) shown[text.m_TextType] = text.m_Text;
  EXPECT_EQ(shown[ETextType::Coin], "250000");
  EXPECT_EQ(shown[ETextType::PlayerName], "Sprocket");
  EXPECT_EQ(shown[ETextType::PlayerRobotName], "Tin Samurai");
  EXPECT_NE(shown[ETextType::HP].find(','), std::string::npos);
  EXPECT_EQ(CPlayerData::m_LWeapon, CPlayerData::m_Machine1.m_LWeapon);
  EXPECT_FALSE(GameInstance::m_SaveFileNotFound);
}

/// What each file holds, and the player who is then loaded.
struct FileChoice {
  // The first two name an entry of the test's table of contents, or "missing" for no file at all.
  const char* main;
  const char* backup;
  const char* player;
};

// GoogleTest calls this to print the parameter when a case fails.
void PrintTo(const FileChoice& choice, std::ostream* out) {
  *out << choice.player;
}

class GameManagerFiles : public testing::TestWithParam<FileChoice> {};

TEST_P(GameManagerFiles, TheBetterFileIsLoadedAndADamagedOneKept) {
  CGameData unfilled;
  std::map<std::string, std::string> files{{"older", FileOf("starter")},
                                           {"newer", FileOf("veteran")},
                                           {"unfilled", EncodeSave(unfilled)},
                                           {"damaged", "{\"kind"}};
  const auto edited = [](std::string text, std::string_view from, std::string_view to) {
    // If the searched text is not there, replace throws, so a changed save format cannot slip by
    // unnoticed.
    return text.replace(text.find(from), from.size(), to);
  };
  // Same age but another name, which shows that the main file wins a tie.
  files["equallyOld"] = edited(files["older"], "Rookie", "Twin");
  // A later open time does not help a save that was never filled in: the older, real profile is
  // still chosen.
  files["newerUnfilled"] = edited(files["unfilled"], "OpenTime\":0", "OpenTime\":9");

  const std::pair<std::string_view, std::string> contents[] = {{kMain, GetParam().main}, {kBackup, GetParam().backup}};
  for (const auto& [file, kind] : contents) {
    // Clears what FileOf left behind, so that "missing" really means no file.
    DataDirectory::Remove(file);
    if (kind != "missing") DataDirectory::Write(file, files.at(kind));
  }
  Launch();
  EXPECT_EQ(CPlayerData::m_PlayerName, GetParam().player);

  // The save overwrites both files, so damaged content can survive only in the copy set aside.
  // Intact or missing files must not leave such a copy.
  PauseAndResume();
  for (const auto& [file, kind] : contents)
    EXPECT_EQ(FileHas(std::string(file) + ".unreadable", "{\"kind"), kind == "damaged");
}

// Case names read main file first, then backup, as in "older_newer". With no usable file on either
// side, a fresh profile with the default name is loaded.
INSTANTIATE_TEST_SUITE_P(
    , GameManagerFiles,
    testing::Values(FileChoice{"older", "newer", "Sprocket"}, FileChoice{"newer", "older", "Sprocket"},
                    FileChoice{"older", "equallyOld", "Rookie"}, FileChoice{"older", "newerUnfilled", "Rookie"},
                    FileChoice{"unfilled", "older", "Rookie"}, FileChoice{"missing", "older", "Rookie"},
                    FileChoice{"damaged", "older", "Rookie"}, FileChoice{"older", "damaged", "Rookie"},
                    FileChoice{"unfilled", "missing", "PlayerName"}, FileChoice{"damaged", "damaged", "PlayerName"}),
    [](const auto& test) { return fmt::format("{}_{}", test.param.main, test.param.backup); });

TEST(GameManager, SavesWaitForSignInAndThenForTheLock) {
  LaunchAs("starter");
  // Each call uses its own number of gems, so the text found in the files belongs to this save and
  // not to an earlier one. Main and backup must agree either way.
  const auto savesGems = [](int gems) {
    CPlayerData::m_GemAmount = gems;
    PauseAndResume();
    const std::string text = fmt::format("\"m_Gem\":{},", gems);
    EXPECT_EQ(FileHas(kMain, text), FileHas(kBackup, text));
    return FileHas(kMain, text);
  };
  GameInstance::m_CanStartLoadingScreen = false;
  EXPECT_FALSE(savesGems(1));
  GameInstance::m_CanStartLoadingScreen = true;
  EXPECT_TRUE(savesGems(2));
  // The lock lasts five seconds from the last save that went through. The attempt refused at 4.9 s
  // does not start it again, since the one at 5.1 s succeeds.
  RunSeconds(4.9f);
  EXPECT_FALSE(savesGems(3));
  RunSeconds(0.2f);
  EXPECT_TRUE(savesGems(4));
}

TEST(GameManager, AProfileThatLooksLostDoesNotReplaceTheFiles) {
  LaunchAs("veteran");
  const auto& prompts = Heard<CEventPlayer_OpenCloudSyncResetScreen>();
  // Having neither coins nor gems makes the profile look lost. The files keep their 480 gems, and
  // the player is prompted once instead.
  CPlayerData::m_CoinAmount = CPlayerData::m_GemAmount = 0;
  PauseAndResume();
  RunFrames(1);
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_TRUE(FileHas(kMain, "\"m_Gem\":480"));
  EXPECT_TRUE(FileHas(kBackup, "\"m_Gem\":480"));
}

TEST(GameManager, TheQuitPromptSavesAndGivesTheFightTypeBack) {
  LaunchAs("starter");
  GameInstance::m_CurrentSceneIndex = 4;
  CPlayerData::m_GemAmount = 77;
  CGameManager::OpenCloseGameScreen();
  // The index is 0 while the prompt is open, and closing it brings back the 4.
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, 0);
  EXPECT_TRUE(FileHas(kMain, "\"m_Gem\":77"));
  CGameManager::ExitCloseGameScreen();
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, 4);
}

TEST(GameManager, LevelChangesGoOneAtATimeAndSaveOnlyAfterFiveMinutes) {
  LaunchAs("starter");
  const auto& loaded = Heard<CEventPlayer_GameDataFinishLoaded>();
  CPlayerData::m_GemAmount = 77;
  Deliver(CEventPlayer_ChangeScene{ELevelName::Robot});
  // These requests come 0.3 s and 2.4 s into the first change and are dropped. Had one been
  // queued, the level would be RobotUG by the later check.
  for (const float wait : {0.3f, 2.1f}) {
    RunSeconds(wait);
    Deliver(CEventPlayer_ChangeScene{ELevelName::RobotUG});
  }
  EXPECT_NE(Scene::LevelName(), "Robot");
  RunSeconds(0.2f);
  EXPECT_EQ(Scene::LevelName(), "Robot");
  // 297.6 s have passed since the change was asked for, just under five minutes, so nothing is
  // saved yet. Three more seconds cross that limit, and the next change saves.
  RunSeconds(295);
  EXPECT_EQ(Scene::LevelName(), "Robot");
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_EQ(CPlayerData::m_GemAmount, 77) << "The files were read again";
  EXPECT_FALSE(FileHas(kMain, "\"m_Gem\":77"));

  RunSeconds(3);
  Deliver(CEventPlayer_ChangeScene{ELevelName::Start});
  RunSeconds(3);
  EXPECT_EQ(Scene::LevelName(), "Start");
  EXPECT_TRUE(FileHas(kMain, "\"m_Gem\":77"));
}

TEST(GameManager, ALevelThatDoesNotExistBlocksNoLaterChange) {
  LaunchAs("starter");
  const ExpectedErrors log;
  // None stands for no registered level. Its failure logs one error and must release the change,
  // or the second request would be dropped.
  for (const ELevelName level : {ELevelName::None, ELevelName::Robot}) {
    Deliver(CEventPlayer_ChangeScene{level});
    RunSeconds(3);
  }
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(Scene::LevelName(), "Robot");
}

TEST(GameManager, TimeAwayAdvancesOnlyTheRunningTimers) {
  Preferences::SetDouble("TotalTimePassed", 5000);
  LaunchAs("starter");
  CPlayerData::m_HasActivatedUGCrateTimer = true;
  // The hour is added to the crate timer that was activated, to the vendor's timer and to the
  // lifetime total, 5,000 + 3,600. The other crate timer was not started, and time away does not
  // count as time with the game open.
  Deliver(CFabEvent_EvaluateTimePassed{3600});
  EXPECT_NEAR(CPlayerData::UGCrateTimePassed, 3600, 1);
  EXPECT_NEAR(CPlayerData::VendorItemResetTimePassed, 3600, 1);
  EXPECT_NEAR(CGameManager::m_TotalTimePassed, 8600, 1);
  EXPECT_EQ(CPlayerData::CrateTimePassed, 0);
  EXPECT_LT(CPlayerData::m_TotalGameOpenTime, 1);

  CPlayerData::m_HasFinishedTutorial = false;
  // A negative absence, here with the tutorial unfinished, adds nothing to the crate timer and
  // sets the total back to the start.
  Deliver(CFabEvent_EvaluateTimePassed{-20});
  EXPECT_NEAR(CPlayerData::UGCrateTimePassed, 3600, 1);
  EXPECT_LT(CGameManager::m_TotalTimePassed, 1);
}

using GameManagerOnline = Online;

TEST_F(GameManagerOnline, PlayRightAfterASaveIsNotCountedAgainInTheTimeAway) {
  // Static, so that the clock's lambda can read it without a capture.
  static double away = 0;
  WallClock::SetSource([] { return 1.78e9 + away + Time::Now(); });
  const auto& absences = Heard<CFabEvent_EvaluateTimePassed>();
  LaunchOnline();
  ASSERT_TRUE(RunUntil([] { return Session::m_FinishedAllDataLoading; }, 15));
  // The quit prompt's save holds back the pause's main save, 3 s later.
  CGameManager::OpenCloseGameScreen();
  CGameManager::ExitCloseGameScreen();
  RunSeconds(3);
  const double vendorTime = CPlayerData::VendorItemResetTimePassed;
  const double totalTime = CGameManager::m_TotalTimePassed;
  const std::size_t absencesBefore = absences.size();

  Application::SetPaused(true);
  // Only the wall clock jumps; no frame runs during the absence.
  away += 600;
  Application::SetPaused(false);
  ASSERT_TRUE(RunUntil([&] { return absences.size() > absencesBefore; }, 5));
  // Exactly 600, not 603: the three seconds played since the last save are already in the timers.
  EXPECT_EQ(absences.back().m_TimePassed, 600);
  EXPECT_NEAR(CPlayerData::VendorItemResetTimePassed - vendorTime, 600, 1);
  EXPECT_NEAR(CGameManager::m_TotalTimePassed - totalTime, 600, 1);
}

TEST(GameManager, AnOfflineRunAddsToTheLifetimeTotal) {
  Preferences::SetDouble("TotalTimePassed", 5000);
  LaunchAs("starter");
  RunSeconds(10);
  Application::QuitNow();
  // 5,000 were stored, 10 s are run here, and the other half second passes during the launch.
  EXPECT_NEAR(Preferences::GetDouble("TotalTimePassed"), 5010.5, 0.1);
}

TEST(GameManager, AResetStartsAgainAndDeletesOnlyTheMainFile) {
  LaunchAs("veteran");
  // Gives the reset something to clear, so that the zero below means something.
  CPlayerData::SetHasRatedGame();
  GameInstance::m_IsBetaTester = true;
  ResetGame::ResetGameData();
  RunSeconds(3);

  EXPECT_EQ(Scene::LevelName(), "Start");
  EXPECT_FALSE(DataDirectory::Exists(kMain));
  // The backup survives but is not loaded again: the veteran's 480 gems do not come back.
  EXPECT_TRUE(DataDirectory::Exists(kBackup));
  // Both preferences have to be back at zero.
  EXPECT_EQ(Preferences::GetInt("ResetGame") + Preferences::GetInt("ShowRateScreen3"), 0);
  EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
  EXPECT_EQ(CPlayerData::m_GemAmount, 3000);
  EXPECT_EQ(CPlayerData::m_ExpAmount, 2400);
  EXPECT_FALSE(CPlayerData::m_UGMachine3.HasCore());
  EXPECT_EQ(InventoryBase::m_InventoryPartDataList->m_WeaponPartList.size(), 1u);
}

TEST(GameManager, ASecondSetOfManagersStandsDown) {
  LaunchAs("starter");
  Scene::Level().CreateChild("Manager").AddComponent<CGameManager>();
  Scene::Level().CreateChild("Profile").AddComponent<CPlayerData>();
  Deliver(CEventPlayer_AddGem{1});
  // The starter has 50 gems. Two listening profiles would have made it 52.
  EXPECT_EQ(CPlayerData::m_GemAmount, 51);
  EXPECT_EQ(Scene::FindAll<CGameManager>().size(), 1u);
  // The extra manager must not leave level changes blocked when it goes.
  EXPECT_TRUE(CGameManager::CanChangeScene());
}

}  // namespace
}  // namespace clank::test
