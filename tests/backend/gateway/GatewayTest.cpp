/*
 * Runs the client's online layer against a server whose state the tests set through Admin. A test
 * usually prepares that server state, starts the client with LaunchOnline and then advances frames
 * or seconds until the answers have been handled. Results are read from static state such as
 * CPlayerData, Session and GameInstance, or from the event lists returned by Heard, which are
 * taken before the launch so that early events are not missed. The gift tests compare two sides:
 * what the player was paid and what the server still holds. The last test needs no login and calls
 * the new-day service directly.
 */
#include "backend/Online.h"
#include "backend/account/Account.h"
#include "backend/account/OperatorCommands.h"
#include "backend/account/OwnRecord.h"
#include "backend/account/SignIn.h"
#include "backend/cloud/CCloudSaving.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/ServerTime.h"
#include "backend/gateway/Session.h"
#include "backend/gateway/TitleSwitches.h"
#include "core/app/CGameManager.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/inventory/InventoryBase.h"
#include "core/services/Service.h"
#include "engine/storage/Preferences.h"
#include "platform/account/DeviceId.h"
#include "platform/settings/Settings.h"
#include "protocol/rules/Secrets.h"

namespace clank::test {
namespace {

using Gateway = Online;

// The gem balance before any gift, so a grant of 50 is expected to end at 530.
constexpr int kVeteranGems = 480;

TEST_F(Gateway, ALoginBringsTheServersStandingAndSwitches) {
  Admin({"set-tier", kPlayer, "5"});
  Admin({"set-mastery", kPlayer, "2"});
  Admin({"set-title", "UnlockUGLevel", "9"});
  Admin({"set-title", "GameVersionAndroid", "99.5"});
  Admin({"set-title", "UGVendorRarityStar", "1_2_3_4_x_7"});
  const auto& loaded = Heard<CFabEvent_FinishPlayfabDataLoading>();
  const auto& updates = Heard<CEventUI_GameVersionNotLatest>();
  LaunchOnline();
  // This is an assertion because the checks below read values that only the finished load fills
  // in.
  ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));

  EXPECT_EQ(CPlayerData::m_PlayerRank, 5);
  EXPECT_EQ(CPlayerData::m_ReincarnationCount, 2);
  EXPECT_EQ(GameInstance::m_PlayerAge, 0);
  EXPECT_EQ(TitleSwitches::m_UnlockUGModeRank, 9);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].m_LatestVersion, 99.5f);
  // The mastery of 2 set above must also reach the server's tags for the player, as the ending
  // ".ML_2".
  EXPECT_TRUE(Ask(protocol::GetPlayerTags{Session::m_PlayerPlayFabID}).Tags.at(0).ends_with(".ML_2"));

  // Reads the value and empties it in one step, so a second application of the same switches would
  // show up as a refilled string after the next fetch.
  EXPECT_EQ(std::exchange(GameInstance::m_UGVendorRarityStar, ""), "1_2_3_4_x_7");
  TitleSwitches::GetUnlockUGModeLevel();
  RunFrames(1);
  EXPECT_EQ(GameInstance::m_UGVendorRarityStar, "") << "A version is applied once";
}

TEST_F(Gateway, GiftsArriveOnceThoughTwoReadsOverlap) {
  LaunchOnline();
  Admin({"grant-gems", kPlayer, "50"});
  Admin({"command", kPlayer, "AddCoin_250"});
  // Each round starts two reads before a frame runs, so both can bring the same gift. After four
  // reads the balance must still have grown once: 480 + 50 gems and 250,000 + 250 coins.
  for (int round = 0; round < 2; ++round) {
    OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
    OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
    RunFrames(3);
    EXPECT_EQ(CPlayerData::m_GemAmount, kVeteranGems + 50);
    EXPECT_EQ(CPlayerData::m_CoinAmount, 250'250);
  }
}

// Asks the server itself for the two gift fields, so the tests see what is still waiting there
// regardless of what the client believes it has handled.
protocol::TextMap WaitingGifts() {
  return Ask(protocol::GetUserReadOnlyData{Session::m_PlayerPlayFabID, {"CustomGemAdd", "CustomCall"}}).Data;
}

TEST_F(Gateway, AGiftIsClearedOnlyOnceASaveHoldsItAndWhatCameSinceStays) {
  LaunchOnline();
  // The quit prompt saves the main file, which then holds back the next main save for a while.
  CGameManager::OpenCloseGameScreen();
  CGameManager::ExitCloseGameScreen();
  Admin({"grant-gems", kPlayer, "50"});
  Admin({"command", kPlayer, "AddCoin_250"});
  OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
  RunFrames(3);
  EXPECT_EQ(CPlayerData::m_GemAmount, kVeteranGems + 50);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 250'250);
  // The player already has the gift in memory, but no save holds it yet, so the server must keep
  // its copy. Clearing it now would lose the gift if the game ended before the save.
  EXPECT_EQ(WaitingGifts(), (protocol::TextMap{{"CustomGemAdd", "50"}, {"CustomCall", "AddCoin_250"}}));

  // Given while the first wait for the save.
  Admin({"grant-gems", kPlayer, "30"});
  Admin({"command", kPlayer, "AddCoin_7"});
  RunSeconds(6);
  // By now the save holds the first gifts, and only those are taken off: of 50 + 30 gems 30
  // remain, and of the two commands the later one. The new gems are not paid yet, because no read
  // has fetched them.
  EXPECT_EQ(WaitingGifts(), (protocol::TextMap{{"CustomGemAdd", "30"}, {"CustomCall", "AddCoin_7"}}));
  EXPECT_EQ(CPlayerData::m_GemAmount, kVeteranGems + 50);

  // A further read pays the rest, 480 + 80 gems and 250,000 + 250 + 7 coins. Once saved, the
  // emptied fields hold "0" and "" and are not removed from the record.
  OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
  RunSeconds(6);
  EXPECT_EQ(CPlayerData::m_GemAmount, kVeteranGems + 80);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 250'257);
  EXPECT_EQ(WaitingGifts(), (protocol::TextMap{{"CustomGemAdd", "0"}, {"CustomCall", ""}}));
}

TEST_F(Gateway, AGiftThatTheProfileHoldsIsClearedWithoutBeingPaidAgain) {
  LaunchOnline();
  Admin({"grant-gems", kPlayer, "50"});
  Admin({"command", kPlayer, "AddCoin_250"});
  // As when the game went away after the save that held them, before the server heard.
  CPlayerData::m_GiftAccount = Session::m_PlayerPlayFabID;
  // Together with the account id, these counts say that 50 gems and one command are already in the
  // profile. The read must match them against the waiting gift and clear it, leaving both balances
  // as they were.
  CPlayerData::m_GiftGemsPaid = 50;
  CPlayerData::m_GiftCommandRun = 1;
  OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
  RunSeconds(1);
  EXPECT_EQ(CPlayerData::m_GemAmount, kVeteranGems);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 250'000);
  EXPECT_EQ(WaitingGifts(), (protocol::TextMap{{"CustomGemAdd", "0"}, {"CustomCall", ""}}));
}

TEST_F(Gateway, AGiftWaitsForTheCloudLoadThatWouldOverwriteIt) {
  // The cloud save carries 7 gems. If the gift were paid before this load, the load would reset
  // the balance to 7; paid afterwards it gives 7 + 50 = 57.
  PutInCloud({{"TotalTimePassed", "9000"}, {"GemAmount", "7"}});
  Admin({"grant-gems", kPlayer, "50"});
  LaunchOnline();
  PlayFabSaveData::StartForceLoadGame();
  RunFrames(3);
  EXPECT_EQ(CPlayerData::m_GemAmount, 57);
}

TEST_F(Gateway, OperatorCommands) {
  const auto& messages = Heard<CFabEvent_SendCustomMessage>();
  LaunchOnline();
  const PartList& weapons = InventoryBase::GetInventoryList(EGameMode::UG).m_WeaponPartList;
  const std::size_t before = weapons.size();
  // Every command here must report Cleared, including the incomplete ones and those with unusable
  // numbers, so that none of them stays queued. Only the last one adds a part, and the two
  // NewsletterReward entries together add 500 gems.
  for (const char* command : {"", "AddCoin", "AddPart_5_9999", "AddPart_77_1", "Message_Hello_there",
                              "NewsletterReward", "NewsletterReward", "AddPart_5_12_2_3_0_0_4_5_6_7_8_1"}) {
    EXPECT_EQ(RunOperatorCommand(command), ECommandFate::Cleared) << command;
  }
  EXPECT_EQ(RunOperatorCommand("NoGlobalStar"), ECommandFate::Kept);
  RunFrames(1);

  EXPECT_EQ(CPlayerData::m_GemAmount, kVeteranGems + 500);
  ASSERT_EQ(messages.size(), 1u);
  // The text ends at the next underscore, since that character separates the arguments:
  // "Message_Hello_there" shows "Hello".
  EXPECT_EQ(messages[0].m_Message, "Hello");
  ASSERT_EQ(weapons.size(), before + 1);
  const BasePartDataStruct& part = *weapons.back();
  // The stats in the command all differ, so two swapped arguments would be noticed. After the slot
  // 5 come index 12, grade 2 and 3 stars, then two zeros, then energy 4, HP 5, maximum damage 6,
  // minimum damage 7 and level 8.
  EXPECT_EQ((std::vector{part.ModelIndex(), part.m_PartGrade, part.m_StarsAmount, part.m_Energy, part.m_HP,
                         part.m_MaxDamage, part.m_MinDamage, part.m_Level}),
            (std::vector{12, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Gateway, AFailedRecordIsReadAgainWithoutCountingTheTimeAwayTwice) {
  const auto& absences = Heard<CFabEvent_EvaluateTimePassed>();
  // Set before the launch so that the very first read of the record fails. Once it is lifted, the
  // client must recover without another login, and the 15 seconds below leave room for its retry.
  s_Failing = "CustomGemAdd";
  LaunchOnline();
  EXPECT_FALSE(OwnRecord::m_StartedLeaderboardLoading);
  s_Failing.reset();
  EXPECT_TRUE(RunUntil([] { return Session::m_FinishedAllDataLoading; }, 15));
  EXPECT_EQ(absences.size(), 1u);
}

TEST_F(Gateway, ALoginDuringAFightFetchesItsDataInTheMenu) {
  // The scene is set before the launch, so the login completes during a fight. An age of -1
  // afterwards shows that the player's data has not been fetched; the reconnect event in the menu
  // then brings it.
  GameInstance::m_CurrentSceneIndex = FightType::kRankingChallenge;
  LaunchOnline();
  RunSeconds(8);
  EXPECT_TRUE(Session::m_HasLogin);
  EXPECT_EQ(GameInstance::m_PlayerAge, -1);

  GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
  Deliver(CFabEvent_ReconnectLogin{false});
  RunFrames(1);
  EXPECT_EQ(GameInstance::m_PlayerAge, 0);
}

TEST_F(Gateway, ComingBackWithdrawsADeletion) {
  LaunchOnline();
  Account::Server_MarkDeletion(false);
  RunFrames(1);
  EXPECT_TRUE(CPlayerData::m_IsDeletingAccount);
  SignIn::PF_Login(false);
  RunSeconds(0.5f);
  EXPECT_FALSE(CPlayerData::m_IsDeletingAccount);
  // The purge would remove an account that is still marked, so the lookup after it proves that the
  // second login withdrew the mark on the server as well as in the profile.
  Admin({"purge", "0"});
  EXPECT_NO_THROW(Admin({"player", kPlayer}));
}

TEST_F(Gateway, OnlyANewProfileGetsAnAccountAndAWrongCodeIsNeverLinked) {
  Preferences::DeleteKey("DeviceId");
  const auto& refusals = Heard<CFabEvent_LoginFailed>();
  LaunchOnline();
  ASSERT_TRUE(GameService::UseAccountCode(protocol::NewAccountCode()));
  CCloudSaving::ConnectGameService();
  SignIn::PF_Login(true);
  RunSeconds(0.5f);
  EXPECT_EQ(refusals.size(), 3u);

  // With this rank the profile counts as new, so the same login call that was refused above now
  // creates an account. The unknown code must be dropped and not attached to it.
  CPlayerData::m_PlayerRank = 2;
  SignIn::PF_Login(true);
  RunSeconds(0.5f);
  EXPECT_TRUE(Session::PlayerLoginIsValid());
  EXPECT_FALSE(CCloudSaving::IsAuthenticated());
  EXPECT_EQ(GameService::AccountCode(), "");
}

TEST_F(Gateway, NoSecretIsLogged) {
  // Declared before the listener that captures it by reference, so it is destroyed after it. The
  // listener in turn exists before the launch and hears the startup messages too.
  std::string log;
  const LogListener listener([&log](ELogLevel, std::string_view message) { log += message; });
  LaunchOnline();
  s_Failing = "";
  CCloudSaving::ConnectGameService();
  SignIn::PF_Login(false);
  RunFrames(3);
  // Shows that messages of failed calls were really captured; on an empty log the search for
  // secrets would prove nothing.
  EXPECT_NE(log.find("The line is down"), std::string::npos);
  // Searching for an empty string succeeds at position 0, so this check also fails if either
  // secret is missing.
  for (const std::string& secret : {DeviceId(), GameService::AccountCode()}) EXPECT_EQ(log.find(secret), log.npos);
}

TEST_F(Gateway, TheEditorNeedsACustomId) {
  Settings::Set("platform", "Editor");
  LaunchOnline();
  CPlayerData::m_PlayerRank = 1;
  for (const std::string id : {"", "workbench"}) {
    Settings::Set("customId", id);
    SignIn::PF_Login(true);
    RunFrames(2);
    EXPECT_EQ(Session::PlayerLoginIsValid(), !id.empty());
  }
}

// The gateway hears of a new day below the topics, and only the component above them can act on it.
TEST(ServerDays, ANewChampionshipDayAsksForTheInventoryUploadEveryThirdDayOfTheAccount) {
  // An age of -1, not yet known, must ask for the upload as well. Since -1 % 3 is not 0 in C++,
  // that case does not follow from the every-third-day rule that covers 3 and 4.
  for (const auto& [age, uploads] : {std::pair{-1, true}, {3, true}, {4, false}}) {
    GameInstance::m_PlayerAge = age;
    // The flag is static, so without this reset the true from age 3 would still stand at age 4.
    PlayFabSaveData::m_CanSyncInventoryToCloud = false;
    Service<NewServerDay>::Get().ChampionshipReset();
    EXPECT_EQ(PlayFabSaveData::m_CanSyncInventoryToCloud, uploads) << "at the age of " << age;
  }
}

}  // namespace
}  // namespace clank::test
