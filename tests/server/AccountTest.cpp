/*
 * Tests the account side of the server: logins, linked devices, names, saves, published robots,
 * daily marks, tags and the operator's commands. Players send typed calls with Ask, run a cloud
 * script by name with Run, or use Outcome where the test wants the error's name or "ok". The
 * operator's work goes through Admin and meets the players' in the same data, so a test can write
 * on one side and read on the other. Time is the fixture's now, which starts at kStart and moves
 * only when a test moves it.
 */
#include "protocol/api/News.h"
#include "protocol/rules/Secrets.h"
#include "protocol/rules/Text.h"
#include "server/ServerTest.h"

namespace clank::test {
namespace {

using ServerAccounts = ServerTest;

TEST_F(ServerAccounts, OnlyAMissingAccountAnswers400) {
  const Player nobody = Stranger();
  // Reads the failure without asking whether there is one, as each call passed in is expected to
  // fail.
  const auto httpCode = [&](const Call& call) { return nobody.Try(call).Failure.value().HttpCode; };
  EXPECT_EQ(httpCode(Call::Of(LoginWithCustomID{"desk"})), 400);
  // An empty ID is malformed, not missing, so it gets 422 even though the call asks for an account
  // to be created.
  EXPECT_EQ(httpCode(Call::Of(LoginWithIOSDeviceID{"", true})), 422);

  const LoginResult first = nobody.Ask(LoginWithCustomID{"desk", true});
  now += 90;
  const LoginResult second = nobody.Ask(LoginWithCustomID{"desk"});
  EXPECT_TRUE(first.NewlyCreated);
  EXPECT_FALSE(second.NewlyCreated);
  EXPECT_EQ(second.PlayFabId, first.PlayFabId);
  // The same text as another kind of ID finds nothing, so a custom ID and a device ID never stand
  // for each other.
  EXPECT_EQ(httpCode(Call::Of(LoginWithAndroidDeviceID{"desk"})), 400);

  // Uses the ticket of the first login, which must still be good after the second.
  const AccountInfo account = Player{nobody.line, first.PlayFabId, first.SessionTicket}.Ask(GetAccountInfo{});
  EXPECT_EQ(account.FirstLogin, kStart);
  EXPECT_EQ(account.LastLogin, kStart + 90);

  // A database that cannot be opened must not stop the service from being built; it answers each
  // call with an error instead.
  server::Service broken("/nowhere/server.db");
  EXPECT_FALSE(broken.IsHealthy());
  const Player stranded{[&](const std::string& batch) { return broken.Handle(batch, now); }};
  EXPECT_EQ(Outcome(stranded, LoginWithCustomID{"desk"}), "ServiceUnavailable");
}

TEST_F(ServerAccounts, AnAccountCodeBringsTheAccountToAnotherDevice) {
  const Player ann = Join("Ann");
  const Player fresh = Join("Fresh");
  const std::string code = NewAccountCode();
  ann.Ask(LinkGoogleAccount{code});
  // A code that one account has linked cannot be linked by another, even through the call of a
  // different platform.
  EXPECT_EQ(Outcome(fresh, LinkGameCenterAccount{code}), "Conflict");
  // An account's id is not accepted in place of a code, even with the flag that asks for creation.
  EXPECT_EQ(Outcome(Stranger(), LoginWithGameCenter{ann.id, true}), "InvalidRequest");

  // A code must survive being typed by hand, without hyphens, in small letters and with the letter
  // o for a zero: "A0-B" would arrive as "aob".
  std::string typed = code;
  std::erase(typed, '-');
  std::ranges::transform(typed, typed.begin(), [](char symbol) { return symbol == '0' ? 'o' : std::tolower(symbol); });
  const LoginResult login = Stranger().Ask(LoginWithGameCenter{typed});
  ASSERT_EQ(login.PlayFabId, ann.id);

  const Player moved{ann.line, ann.id, login.SessionTicket};
  EXPECT_EQ(moved.Ask(GetAccountInfo{ann.id}).AndroidDeviceHash, HashSecret("Ann-device"));
  // The flag takes the device away from Fresh, whose hash is empty afterwards, and a login from
  // that device now leads to Ann.
  moved.Ask(LinkAndroidDeviceID{"Fresh-device", true});
  EXPECT_EQ(Player::LogIn(ann.line, "Fresh-device").id, ann.id);
  EXPECT_EQ(fresh.Ask(GetAccountInfo{}).AndroidDeviceHash, "");

  // The first device still gets in, and learns that another came after it.
  EXPECT_EQ(Player::LogIn(ann.line, "Ann-device").Ask(GetAccountInfo{}).AndroidDeviceHash, HashSecret("Fresh-device"));
  ann.Ask(LinkAndroidDeviceID{"Ann-device", true});
  EXPECT_EQ(ann.Ask(GetAccountInfo{}).AndroidDeviceHash, HashSecret("Ann-device"));

  // The code, the ticket and the device IDs must not be stored in readable form. "-device" is the
  // part that the device IDs share, so one search covers them.
  for (const std::string& secret : {code, ann.ticket, std::string("-device")}) {
    EXPECT_THAT(Dump(), Not(HasSubstr(secret)));
  }
}

TEST_F(ServerAccounts, NamesAreUniqueAndCanBeSearched) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  std::string longest;
  // Twenty-five characters of two bytes each. That this passes and one more letter does not shows
  // that the limit counts characters, not bytes.
  for (int count = 0; count < 25; ++count) longest += "é";
  const std::pair<std::string, const char*> kCases[] = {
      {"aNN", "Conflict"},
      {"Bo", "InvalidRequest"},
      {"    ", "InvalidRequest"},
      {"Bo\nb", "InvalidRequest"},
      {longest + "x", "InvalidRequest"},
      {longest, "ok"},
      {"x'); DROP TABLE players;", "ok"},
      {"Big_Bob", "ok"},
      {"BIG_BOB", "ok"},
  };
  // The cases run in order on the same player, so each "ok" renames Bob. "BIG_BOB" is no conflict
  // after "Big_Bob" because he holds that name himself.
  for (const auto& [name, outcome] : kCases) EXPECT_EQ(Outcome(bob, UpdateUserTitleDisplayName{name}), outcome) << name;

  EXPECT_EQ(ann.Ask(GetAccountInfo{.TitleDisplayName = "big_bob"}).PlayFabId, bob.id);
  EXPECT_EQ(ann.Ask(GetPlayerProfile{bob.id}).DisplayName, "BIG_BOB");
  // A rename gives the old name up, so it no longer finds anyone.
  EXPECT_EQ(Outcome(ann, GetAccountInfo{.TitleDisplayName = "Bob"}), "NotFound");
}

TEST_F(ServerAccounts, ANameThatLooksLikeATakenOneOrHidesCharactersIsRefused) {
  const Player victim = Join("Victim");
  const Player kate = Join("Kate");
  const Player thief = Join("Thief");
  // InvalidRequest is for a name that is refused whoever holds what: stray spaces, hidden
  // characters, lookalike letters among Latin ones. Conflict is for a name that is well formed but
  // reads like a taken one. Names wholly in Cyrillic or Greek are well formed, so the two
  // spellings of Kate get as far as the conflict.
  const std::pair<std::string, const char*> kCases[] = {
      {"Victim ", "InvalidRequest"},
      {" Victim", "InvalidRequest"},
      {"Vic  tim", "InvalidRequest"},
      {"Vic\u200Btim", "InvalidRequest"},        // zero-width space
      {"Vic\u00A0tim", "InvalidRequest"},        // no-break space
      {"Vic\u2060tim\u202E", "InvalidRequest"},  // word joiner, right-to-left override
      {"Vict\U000E0069m", "InvalidRequest"},     // tag letter
      {"V\u0456ctim", "InvalidRequest"},         // a Cyrillic i among Latin letters
      {"Vict\u03B9m", "InvalidRequest"},         // a Greek iota
      {"vICTIM", "Conflict"},
      {"\uFF36\uFF49\uFF43\uFF54\uFF49\uFF4D", "Conflict"},  // full-width Latin
      {"\u041A\u0430\u0442\u0435", "Conflict"},              // Kate, all in Cyrillic
      {"\u039A\u0391\u03A4\u0395", "Conflict"},              // and in Greek capitals
      {"Zo\u00EB", "ok"},
      {"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", "ok"},
      {"\u30B1\u30F3 Ken", "ok"},
      {"Kate 2", "ok"},
  };
  for (const auto& [name, outcome] : kCases)
    EXPECT_EQ(Outcome(thief, UpdateUserTitleDisplayName{name}), outcome) << name;
  // The search folds names in the same way, so small Cyrillic letters find Kate, while "kate 2"
  // finds the thief, whose last accepted name it is.
  EXPECT_EQ(thief.Ask(GetAccountInfo{.TitleDisplayName = "\u043A\u0430\u0442\u0435"}).PlayFabId, kate.id);
  EXPECT_EQ(thief.Ask(GetAccountInfo{.TitleDisplayName = "kate 2"}).PlayFabId, thief.id);
}

TEST_F(ServerAccounts, TheCloudSaveKeepsWhatFitsAndNothingOfWhatDoesNot) {
  const Player ann = Join("Ann");
  const std::string large(250'000, 'w');
  ann.Ask(UpdateUserData{{{"Weapons", large}, {"Empty", ""}, {"Odd", "'\"\\:a1?é"}, {"Old", "1"}}});
  // An update merges into the save: it adds Coins, removes Old and keeps the rest. Removing a key
  // that was never there is no error.
  ann.Ask(UpdateUserData{{{"Coins", "007"}}, {"Old", "Never"}});
  const TextMap saved = {{"Weapons", large}, {"Empty", ""}, {"Odd", "'\"\\:a1?é"}, {"Coins", "007"}};
  // An empty value is a value and comes back; a removed key is simply left out of the answer.
  EXPECT_EQ(ann.Ask(GetUserData{{"Empty", "Old"}}).Data, (TextMap{{"Empty", ""}}));
  EXPECT_EQ(ann.Ask(GetUserData{{"Empty", "Old", "Coins"}}).Data.size(), 2u);

  TextMap many;
  // Naming a key is enough to create it with an empty value, so this save is refused for its
  // number of keys, not for its size.
  for (int key = 0; key < 200; ++key) many[std::to_string(key)];
  // The others go over with one value of 500,000 characters and with four that make a million
  // together. Each update also asks to remove Coins, which must still be there at the end: a
  // refused update changes nothing.
  for (const TextMap& data : {TextMap{{"A", "1"}, {"B", large + large}},
                              TextMap{{"A", large}, {"B", large}, {"C", large}, {"D", large}}, many}) {
    EXPECT_EQ(Outcome(ann, UpdateUserData{data, {"Coins"}}), "TooLarge");
  }
  EXPECT_TRUE(ann.Ask(GetUserData{}).Data == saved);
}

// kRobot with another HP.
std::string WithTotal(const std::string& hp) {
  // Swaps the five characters "_900_" for the new number between underscores, so "-1" gives
  // "_-1_". If kRobot no longer held that text, replace would throw.
  std::string robot = kRobot;
  return robot.replace(robot.find("_900_"), 5, '_' + hp + '_');
}

TEST_F(ServerAccounts, PublishedRobotsAreWholeAndOnlyTheSentSlotsChange) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  // Slots that an upload does not name keep their content, so these uploads add up in the list
  // compared below.
  ann.Run("UpdatePlayerReadOnlyData", Upload({{"RobotDataString2", kRobot}, {"RobotColorDataString2", kColors}}));
  ann.Run("UpdatePlayerReadOnlyData", Upload({{"RobotDataString", kRobot}, {"MasteryUpdate", "1"}}));
  ann.Run("UpdatePlayerUGRobotReadOnlyData",
          Upload({{"RobotDataString3", kUGRobot}, {"RobotColorDataString3", kColors}}));

  // Robots that are cut short or too long, have a leading zero, a sign or a letter, hold too large
  // a number, are of the underground kind, or have a total below zero or above a thousand million.
  // Each travels with a good robot for slot 3. As RobotData3 is absent from the list below, one
  // bad robot refuses the whole upload.
  for (const std::string& robot :
       {std::string("1_2_3_"), kRobot + "7_", kRobot.substr(0, kRobot.size() - 1), "0" + kRobot.substr(1), "-" + kRobot,
        "x" + kRobot, "99999999999" + kRobot, kUGRobot, WithTotal("-2147483648"), WithTotal("2147483647"),
        WithTotal("-1"), WithTotal("1000000001")}) {
    const ValueMap upload = Upload({{"RobotDataString3", kRobot}, {"RobotDataString2", robot}});
    EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"UpdatePlayerReadOnlyData", upload}), "InvalidRequest") << robot;
  }
  const ValueMap badColors = Upload({{"RobotDataString3", kRobot}, {"RobotColorDataString3", "0.5" + kColors}});
  EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"UpdatePlayerReadOnlyData", badColors}), "InvalidRequest");

  // Underground robots are sent under the same names as the others but stored under their own, so
  // slot 3 of one kind does not overwrite slot 3 of the other.
  const TextMap underground = {{"UGRobotData3", kUGRobot}, {"UGRobotColorData3", kColors}};
  TextMap all = {{"RobotData", kRobot}, {"RobotData2", kRobot}, {"RobotColorData2", kColors}, {"MRobotData", kRobot}};
  all.insert(underground.begin(), underground.end());
  EXPECT_EQ(bob.Ask(GetUserReadOnlyData{ann.id}).Data, all);

  ann.Run("AddUserReadOnlyMasteryLevel");
  ann.Run("AddUserReadOnlyChampionshipTier", {{"nextTier", 2}});
  // This reset puts the tier back to 1 and clears the statistics but keeps the underground robots.
  // They go with the second reset, after which others see only a mastery level of 0.
  ann.Run("ResetAllPlayerData");
  EXPECT_EQ(ann.Record("ChampionshipTier"), "1");
  EXPECT_THAT(ann.Ask(GetPlayerStatistics{}).Statistics, IsEmpty());
  EXPECT_EQ(ann.Record("UGRobotData3"), kUGRobot);
  ann.Run("ResetAllUGPlayerData");
  EXPECT_EQ(bob.Ask(GetUserReadOnlyData{ann.id}).Data, (TextMap{{"MasteryLevel", "0"}}));
}

TEST_F(ServerAccounts, TimeAwayAndDaysFollowTheServersClock) {
  const Player ann = Join("Ann");
  // The script answers through its first log message, not through its return value.
  const auto away = [&] { return ann.Run("GetGameStartTimestamp").Logs.at(0).Message; };
  now += 50;
  // Until a start has been stored the answer is 0, however much time has passed.
  EXPECT_EQ(away(), "0");
  ann.Run("SetGameStartTimestamp");
  // Moves the server's clock ahead of now, and the gap stays for the rest of the test.
  Admin({"advance-clock", "3600"});
  EXPECT_EQ(away(), "3600");
  EXPECT_EQ(away(), "3600");

  ann.Run("SetUserReadOnlyChampionshipTier", {{"setAmount", "2"}});
  for (const int tier : {1, 2}) ann.Run("AddChampionshipWinCountCache", {{"playerTier", tier}, {"champPointAdd", 6}});
  // The new day begins half a day after kStart. The server is already 3600 seconds ahead, so now
  // stops that much earlier, and one second short of the change.
  now = kStart + kSecondsPerDay / 2 - 3600 - 1;
  EXPECT_FALSE(ann.Run("GetServerTimestamp").ReturnedTrue());
  ++now;
  EXPECT_TRUE(ann.Run("GetServerTimestamp").ReturnedTrue());
  // Asking does not use the new day up; it stays true until SetServerTimestamp takes it.
  EXPECT_TRUE(ann.Run("GetServerTimestamp").ReturnedTrue());
  EXPECT_THAT(ann.Record("ChampionshipWinCache"), testing::StartsWith("1_6,2_6,3_0,"));

  ann.Run("SetServerTimestamp");
  EXPECT_FALSE(ann.Run("GetServerTimestamp").ReturnedTrue());
  // Taking the day clears the points under tier 2, which is the player's tier, and leaves the 6
  // under tier 1.
  EXPECT_THAT(ann.Record("ChampionshipWinCache"), testing::StartsWith("1_6,2_0,3_0,"));
  // The title shot has a daily mark of its own, which the call above has not touched.
  EXPECT_TRUE(ann.Run("GetServerTimestampTitleShot").ReturnedTrue());
  ann.Run("SetServerTimestampTitleShot");
  EXPECT_FALSE(ann.Run("GetServerTimestampTitleShot").ReturnedTrue());
}

TEST_F(ServerAccounts, TagsComeOldestFirstAndOnlyMasteryIsShownToOthers) {
  const Player ann = Join("Ann");
  // RemoveAds is added twice but must be listed once, in its first place. Below, the second
  // removal of RankMastery finds nothing and must still succeed.
  for (const char* tag : {"RemoveAds", "ML_1", "RankMastery", "RemoveAds", "ML_2"}) {
    ann.Run("AddPlayerTagServerCall", {{"playerTagName", tag}});
  }
  for (const char* tag : {"RankMastery", "RankMastery"}) ann.Run("RemovePlayerTagServerCall", {{"playerTagName", tag}});
  TextList names;
  for (const std::string& tag : ann.Ask(GetPlayerTags{ann.id}).Tags) names.emplace_back(Split(tag, '.').back());
  EXPECT_THAT(names, ElementsAre("RemoveAds", "ML_1", "ML_2"));

  ann.Run("AddGlobalPointStatistics", {{"globalPointAdd", 5}});
  // Another player sees a single tag here, the latest mastery; neither RemoveAds nor the older
  // ML_1 shows.
  EXPECT_THAT(Join("Bob").Ask(GetLeaderboard{"GlobalPoint"}).Leaderboard.at(0).Tags,
              ElementsAre(testing::EndsWith(".ML_2")));
}

TEST_F(ServerAccounts, WhatTheOperatorSetsReachesTheGame) {
  const Player ann = Join("Ann");
  EXPECT_EQ(ann.Record("CustomCall"), "");
  Admin({"set-title", "UnlockUGLevel", "3"});
  const TextMap title = Decode<TitleData>(ann.Run("GetUnlockUGModeLevel").Logs.at(0).Message).Data;
  EXPECT_EQ(title.at("UnlockUGLevel"), "3");
  // The test never sets this key, so its value is a default that must remain beside the operator's
  // own.
  EXPECT_EQ(title.at("m_NewbieIndicatorLevelMax"), "6");

  Admin({"add-news", "1_Crate_Frenzy", "Twice the parts"});
  Admin({"add-news", "0_Old_News", "Long ago", "1000"});
  EXPECT_EQ(ann.Ask(GetTitleNews{}).News.at(0).Timestamp, kStart);
  Admin({"remove-news", "1"});
  EXPECT_EQ(ann.Ask(GetTitleNews{}).News.at(0).Body, "Long ago");

  // The operator may name a player in any case or by id, and the two grants add up to 50.
  Admin({"grant-gems", "ann", "30"});
  Admin({"grant-gems", ann.id, "20"});
  Admin({"command", "Ann", "AddCoin_250"});
  Admin({"set-tier", "Ann", "7"});
  // Each of these must be refused without a trace. The data compared below holds only what the
  // good commands did, and CustomCallNumber still counts a single command.
  for (const TextList& slip : {TextList{"command", "Ann", "AddPart_5_12"}, TextList{"command", "Ann", "Message_a_b"},
                               TextList{"grant-gems", "Nobody", "1"}, TextList{"set-tier", "Ann", "24"},
                               TextList{"set-tier", "Ann"}, TextList{"set-title", "Typo", "1"}, TextList{}}) {
    EXPECT_THROW(Admin(slip), server::Refusal);
  }
  EXPECT_EQ(ann.Ask(GetUserReadOnlyData{ann.id}).Data, (TextMap{{"CustomGemAdd", "50"},
                                                                {"CustomGemAddTotal", "50"},
                                                                {"CustomCall", "AddCoin_250"},
                                                                {"CustomCallNumber", "1"},
                                                                {"ChampionshipTier", "7"}}));
  // Setting a tier also sets the rating that goes with it.
  EXPECT_EQ(StatisticOf(ann, "ChampionshipElo"), 71000);

  // Without a paid total or a command number, the gift is cleared whatever it is.
  ann.Run("SetCustomGemAdd", {{"playerID", ann.id}, {"customGemAdd", "0"}});
  ann.Run("SetCustomCall", {{"playerID", ann.id}, {"customCall", ""}});
  EXPECT_EQ(ann.Record("CustomGemAdd") + ann.Record("CustomCall"), "0");
}

TEST_F(ServerAccounts, AGameClearsOnlyTheGiftsItHasPaid) {
  const Player ann = Join("Ann");
  Admin({"grant-gems", "Ann", "30"});
  Admin({"command", "Ann", "AddCoin_250"});
  // Given after the game read them, and before it cleared them.
  Admin({"grant-gems", "Ann", "20"});
  Admin({"command", "Ann", "SkipTutorial"});
  // The game has paid 30 of a total of 50, so 20 remain due. It has carried out command 1, but
  // SkipTutorial is number 2 and therefore stays.
  ann.Run("SetCustomGemAdd", {{"playerID", ann.id}, {"customGemAdd", "0"}, {"paidUpTo", "30"}});
  ann.Run("SetCustomCall", {{"playerID", ann.id}, {"customCall", ""}, {"customCallNumber", "1"}});
  EXPECT_EQ(ann.Record("CustomGemAdd"), "20");
  EXPECT_EQ(ann.Record("CustomCall"), "SkipTutorial");
  EXPECT_EQ(ann.Record("CustomGemAddTotal"), "50");

  // Now the total and the number are both up to date, so nothing remains. The running total itself
  // does not go down when gems are paid.
  ann.Run("SetCustomGemAdd", {{"playerID", ann.id}, {"customGemAdd", "0"}, {"paidUpTo", "50"}});
  ann.Run("SetCustomCall", {{"playerID", ann.id}, {"customCall", ""}, {"customCallNumber", "2"}});
  EXPECT_EQ(ann.Record("CustomGemAdd") + ann.Record("CustomCall"), "0");
  // The game's own reminder of the newsletter is a new command too.
  ann.Run("SetCustomCall", {{"playerID", ann.id}, {"customCall", "NewsletterReward"}});
  EXPECT_EQ(ann.Record("CustomCallNumber"), "3");
  EXPECT_ANY_THROW(ann.Run("SetCustomGemAdd", {{"playerID", ann.id}, {"customGemAdd", "0"}, {"paidUpTo", "-1"}}));
}

TEST_F(ServerAccounts, TheOperatorReadsBoundedDiagnosticsAndPurgesOnlyStandingMarks) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  std::string flood;
  // Three bytes each in UTF-8, 60,000 in all, far beyond the 16 KiB allowed below. The oldest text
  // gives way, and the cut must fall between characters, so the report still starts with a whole
  // sign.
  for (int count = 0; count < 20'000; ++count) flood += "€";
  for (const std::string& text : {flood, std::string("\x1b[2Jlast")})
    ann.Run("UpdateOnlineDebugText", {{"addText", text}});
  const std::string diagnostics = Admin({"diagnostics", "Ann"});
  EXPECT_LE(diagnostics.size(), 16u << 10);
  // The escape byte is shown as a question mark, so a player's text cannot steer the operator's
  // terminal.
  EXPECT_TRUE(diagnostics.starts_with("€") && diagnostics.ends_with("\n?[2Jlast\n"));
  for (int count = 0; count < 2; ++count) ann.Run("UpdateIAPBoughtCount");
  EXPECT_THAT(Admin({"player", "Ann"}), HasSubstr("PurchaseCount = 2"));

  // Both ask for deletion and Bob takes it back, which leaves only Ann's mark standing.
  for (const Player& player : {ann, bob}) player.Run("MarkDeletion", {{"cancelDelete", false}});
  bob.Run("MarkDeletion", {{"cancelDelete", true}});
  // Her mark is too young for a purge of seven days; exactly seven days later it is old enough.
  EXPECT_THAT(Admin({"purge", "7"}), HasSubstr("0"));
  now += 7 * kSecondsPerDay;
  Admin({"purge", "7"});
  EXPECT_THAT(Dump(), Not(HasSubstr(ann.id)));
  EXPECT_EQ(Outcome(ann, GetUserData{}), "NotAuthenticated");
  EXPECT_THAT(Admin({"players"}), testing::StartsWith(bob.id));
}

TEST_F(ServerAccounts, WhatPlayersWriteCannotForgeLinesOfTheOperatorsView) {
  const Player ann = Join("Ann");
  const std::string forged = "1_2\nCustomGemAdd = 99999";
  // In the operator's view the line break would make the rest look like a field of its own, so the
  // script refuses it.
  EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"SetGoldGemIAPData", {{"currentGoldGemIAP", forged}}}), "InvalidRequest");
  ann.Run("SetGoldGemIAPData", {{"currentGoldGemIAP", "1_2_3"}});
  EXPECT_THAT(Admin({"player", "Ann"}), HasSubstr("\nCurrencyTally = 1_2_3\n"));

  // As a database written before the server refused them might hold.
  server::Database db(database);
  // Writes straight to the shelf, past the script's check, so that the view has to cope with the
  // text by itself.
  db.Transact(server::EAccess::Write,
              [&] { server::Shelf(db, ann.id, server::EShelf::Internal).Set("CurrencyTally", forged + "\x1b[2J\\"); });
  const std::string view = Admin({"player", "Ann"});
  // Control characters appear as their codes, and a backslash is doubled so that one in the text
  // cannot be taken for the start of such a code.
  EXPECT_THAT(view, HasSubstr("CurrencyTally = 1_2\\x0aCustomGemAdd = 99999\\x1b[2J\\\\\n"));
  EXPECT_THAT(view, Not(HasSubstr("\nCustomGemAdd")));
}

TEST_F(ServerAccounts, ADatabaseFromANewerServerIsLeftAlone) {
  // Creates the tables first, so that there is a list of migrations to add to.
  service.Prepare();
  // Adds a migration that this server does not know. Prepare must then throw instead of working on
  // a layout newer than its own.
  server::Database(database).Run("INSERT INTO migrations VALUES (?)", 1000);
  EXPECT_THROW(server::Service(database).Prepare(), server::StorageError);
}

}  // namespace
}  // namespace clank::test
