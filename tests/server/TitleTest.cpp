/*
 * Checks who holds each title belt and what a reported fight changes. A report names a title and a
 * rank, which together pick the belt: title 0 at rank 0 is "Single0", 1 stands for "TagTeam" and 2
 * for "3v3". The holders are read from one registry that all players can read, while defends,
 * losses, ranks and shots are read from each player's own records. Tests about midnight and house
 * players move the fixture's clock between calls.
 */
#include <algorithm>

#include "server/ServerTest.h"

namespace clank::test {
namespace {

class ServerTitles : public ServerTest {
 protected:
  // Read like a player's data, although nobody can sign in under this id.
  static constexpr const char* kRegistry = "TITLES";

  /// The belt's holder, as games read it: "id_name".
  static std::string HolderOf(const Player& reader, const std::string& belt) {
    const TextMap registry = reader.Ask(GetUserReadOnlyData{kRegistry, {belt}}).Data;
    return registry.contains(belt) ? registry.at(belt) : "absent";
  }

  // merge keeps the keys that more already has, so a caller can replace any default, such as the
  // rank. The name sent is false and full of separators: a test that finds the right name in a
  // record has shown that it did not come from the report.
  static ExecuteCloudScriptResult Report(const Player& player, int title, bool isWin, ValueMap more = {}) {
    more.merge(ValueMap{{"isWin", isWin ? "1" : "0"},
                        {"titleID", std::to_string(title)},
                        {"playerName", "Forged,x_y,z_w,"},
                        {"titleRankIndex", "0"}});
    return player.Run("UpdateTitleMatchReadyOnlyData2", more);
  }

  // Ends each message with a semicolon, so a comparison with "Win;" also proves that there was
  // just one message.
  static std::string Logs(const ExecuteCloudScriptResult& result) {
    std::string logs;
    for (const LogLine& log : result.Logs) logs += log.Message + ';';
    return logs;
  }
};

TEST_F(ServerTitles, ANewServersHousePlayersHoldEveryBeltWithRobotsToFight) {
  const Player ann = Join("Ann");
  const TextMap registry = ann.Ask(GetUserReadOnlyData{kRegistry}).Data;
  // Three titles with nine ranks each, 0 to 8.
  ASSERT_EQ(registry.size(), 27u);
  std::vector<std::string> holders;
  for (const std::string word : {"Single", "TagTeam", "3v3"}) {
    for (int rank = 0; rank < 9; ++rank) {
      const std::string& entry = registry.at(word + std::to_string(rank));
      // Cuts at the first underscore, because a name may contain more of them.
      const std::string id = entry.substr(0, entry.find('_'));
      EXPECT_EQ(entry, id + '_' + ann.Ask(GetAccountInfo{id}).DisplayName) << word << rank;
      EXPECT_EQ(ann.Ask(GetUserReadOnlyData{id, {"UGRobotData"}}).Data.size(), 1u) << word << rank;
      holders.push_back(id);
    }
  }
  std::ranges::sort(holders);
  // unique finds only equal neighbours, hence the sort before it. It returns the leftover tail,
  // which is empty when no holder appears twice.
  EXPECT_EQ(std::ranges::unique(holders).size(), 0u) << "each belt has a holder of its own";

  const std::string belts = Admin({"belts"});
  EXPECT_EQ(std::ranges::count(belts, '\n'), 27);
  EXPECT_THAT(belts, HasSubstr("3v38"));
  EXPECT_EQ(Outcome(ann, LoginWithCustomID{kRegistry}), "AccountNotFound");
}

TEST_F(ServerTitles, AFightMovesTheBeltAndLeavesTheHolderTheServersNameForTheChallenger) {
  const Player ann = Join("Ann");
  // The name contains both separators of the records, the comma and the underscore. Each is stored
  // as a space, so "<b>Bo,b_" becomes "<b>Bo b ", while the markup is kept.
  const Player bob = Join("<b>Bo,b_");

  EXPECT_EQ(Logs(Report(ann, 0, true)), "Win;");
  EXPECT_EQ(HolderOf(ann, "Single0"), ann.id + "_Ann");
  EXPECT_EQ(Logs(Report(bob, 0, false)), "Lose;");
  EXPECT_EQ(Logs(Report(bob, 0, false)), "Lose;");
  // Every failed challenge adds an entry that ends in a comma, so two fights leave two equal
  // entries. The lost record further down holds one entry without a comma.
  EXPECT_EQ(ann.Record("TitleMatchDefended_Single"), bob.id + "_<b>Bo b ," + bob.id + "_<b>Bo b ,");
  EXPECT_EQ(ann.Record("TitleMatchLost_Single"), "absent");

  EXPECT_EQ(Logs(Report(bob, 0, true)), "Win;");
  EXPECT_EQ(HolderOf(ann, "Single0"), bob.id + "_<b>Bo b ");
  EXPECT_EQ(ann.Record("TitleMatchLost_Single"), bob.id + "_<b>Bo b ");
  EXPECT_NE(HolderOf(ann, "TagTeam0"), bob.id + "_<b>Bo b ") << "the other belts stay";

  // The holder's own report, whatever it says, is a fight against nobody.
  const std::string before = Dump();
  EXPECT_EQ(Logs(Report(bob, 0, true)), "Lose;");
  EXPECT_EQ(Logs(Report(bob, 0, false)), "Lose;");
  EXPECT_EQ(Dump(), before);
}

TEST_F(ServerTitles, AReportForAnotherTitleOrRankIsRefusedAndChangesNothing) {
  const Player ann = Join("Ann");
  // Moves Ann from rank 0 to 1, so that a report of hers has to name rank 1.
  ann.Run("UGTitleRankUp", {{"titleRankIndex", 0}});
  const std::string before = Dump();
  // The first three rows break only the title and the next three only the rank. The last has a
  // good title and rank but an impossible result.
  const ValueMap refused[] = {
      {{"titleID", "3"}, {"titleRankIndex", "1"}},
      {{"titleID", "-1"}, {"titleRankIndex", "1"}},
      {{"titleID", "x"}, {"titleRankIndex", "1"}},
      {{"titleID", "0"}, {"titleRankIndex", "0"}},
      {{"titleID", "0"}, {"titleRankIndex", "2"}},
      {{"titleID", "0"}, {"titleRankIndex", "9"}},
      {{"titleID", "0"}, {"titleRankIndex", "1"}, {"isWin", "2"}},
  };
  for (ValueMap arguments : refused) {
    // Fills in only what a row leaves out, so the last row keeps its isWin of 2.
    arguments.merge(ValueMap{{"isWin", "1"}, {"playerName", "Ann"}});
    EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"UpdateTitleMatchReadyOnlyData2", arguments}), "InvalidRequest");
  }
  EXPECT_EQ(Dump(), before);
  // The same player with a fitting rank is accepted, so the refusals above were due to their
  // arguments.
  EXPECT_EQ(Logs(Report(ann, 2, true, {{"titleRankIndex", "1"}})), "Win;");
  EXPECT_EQ(HolderOf(ann, "3v31"), ann.id + "_Ann");
}

TEST_F(ServerTitles, CountsRanksAndShotsAreTheCallersOwn) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  // Returns the whole record after the call: a wins_defends pair for each title, in the order of
  // the title numbers.
  const auto count = [&](const std::string& isWin, int defends, int title) {
    ann.Run("AddTitleMatchWinDefCount", {{"isWin", isWin}, {"defendAmount", defends}, {"matchIndex", title}});
    return ann.Record("TitleMatchWinDefCount");
  };
  EXPECT_EQ(count("1", 5, 0), "1_0,0_0,0_0") << "a win counts one win and no defends";
  EXPECT_EQ(count("0", 3, 2), "1_0,0_0,0_3");
  // Defends add up, here 3 + 2, and the other titles keep their counts.
  EXPECT_EQ(count("0", 2, 2), "1_0,0_0,0_5");
  EXPECT_EQ(count("1", 0, 1), "1_0,1_0,0_5");

  // The new rank is one above the rank sent and stops at 8. It does not depend on the stored rank:
  // after 8, sending 3 gives 4.
  const std::pair<int, const char*> rankUps[] = {{0, "1"}, {7, "8"}, {8, "8"}, {3, "4"}};
  for (const auto& [before, after] : rankUps) {
    ann.Run("UGTitleRankUp", {{"titleRankIndex", before}});
    EXPECT_EQ(ann.Record("UGTitleRankIndex"), after) << before;
  }
  for (const Value& rank : {Value(-1), Value(9), Value("next")}) {
    EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"UGTitleRankUp", {{"titleRankIndex", rank}}}), "InvalidRequest");
  }
  ann.Run("SetUGTitleShotUsed", {{"playerID", ann.id}, {"titleShotUsed", "2"}});
  EXPECT_EQ(ann.Record("UGTitleShotUsed"), "2");

  // Nothing that names another player reaches that player.
  const std::string annBefore = ann.Record("TitleMatchWinDefCount") + ann.Record("UGTitleRankIndex");
  for (const std::string key : {"PlayFabId", "PlayfabID", "playfabID", "player"}) {
    bob.Run("AddTitleMatchWinDefCount", {{"isWin", "0"}, {"defendAmount", 9}, {"matchIndex", 0}, {key, ann.id}});
    bob.Run("UGTitleRankUp", {{"titleRankIndex", 0}, {key, ann.id}});
    bob.Run("SetUGTitleShotUsed", {{"titleShotUsed", "3"}, {key, ann.id}});
  }
  EXPECT_EQ(ann.Record("TitleMatchWinDefCount") + ann.Record("UGTitleRankIndex"), annBefore);
  EXPECT_EQ(ann.Record("UGTitleShotUsed"), "2");
  // The four calls with foreign keys did succeed, but for Bob himself: 4 times 9 defends is 36.
  EXPECT_EQ(bob.Record("TitleMatchWinDefCount"), "0_36,0_0,0_0");
}

TEST_F(ServerTitles, RemovingHistoryTakesOnlyTheCallersDefendsAndLosses) {
  const Player ann = Join("Ann");
  const Player bob = Join("Bob");
  // Ann wins the tag team belt and keeps it against Bob, which gives her a defend. Then she wins
  // the single belt and Bob takes it, which gives her a loss.
  Report(ann, 1, true);
  Report(bob, 1, false);
  Report(ann, 0, true);
  Report(bob, 0, true);
  ASSERT_NE(ann.Record("TitleMatchDefended_TagTeam"), "absent");
  ASSERT_NE(ann.Record("TitleMatchLost_Single"), "absent");

  // The call is accepted but works on Bob's own data, so the id he sends does not reach Ann's
  // record.
  bob.Run("RemovePlayerReadOnlyData",
          {{"KeysToRemove", TextList{"TitleMatchDefended_TagTeam"}}, {"PlayFabId", ann.id}});
  EXPECT_NE(ann.Record("TitleMatchDefended_TagTeam"), "absent");
  ann.Run("RemovePlayerReadOnlyData",
          {{"KeysToRemove", TextList{"TitleMatchDefended_TagTeam", "TitleMatchLost_Single"}}});
  EXPECT_EQ(ann.Record("TitleMatchDefended_TagTeam") + ann.Record("TitleMatchLost_Single"), "absentabsent");
  // Only the fight history may be removed. Counts, rank and used shots are refused even to their
  // owner.
  for (const char* kept : {"TitleMatchWinDefCount", "UGTitleRankIndex", "UGTitleShotUsed"}) {
    EXPECT_EQ(Outcome(ann, ExecuteCloudScript{"RemovePlayerReadOnlyData", {{"KeysToRemove", TextList{kept}}}}),
              "Forbidden")
        << kept;
  }
}

// The title screen refills the shots in the last second of the day, and midnight must not refill them again.
TEST_F(ServerTitles, ATitleShotRefillJustBeforeMidnightIsThatMidnightsRefill) {
  const Player ann = Join("Ann");
  // kStart is noon, so taking off the remainder of 43200 seconds gives that day's start, and one
  // more day gives the coming midnight.
  const UtcTime midnight = kStart - kStart % kSecondsPerDay + kSecondsPerDay;
  const auto isNewDay = [&] { return ann.Run("GetServerTimestampTitleShot").FunctionResult == Value(true); };
  struct Refill {
    UtcTime at, asked;
    bool isNewDay;
  };
  // A refill 1 or 30 seconds early already counts for the coming day, while one an hour early does
  // not. The last row shows that an early refill covers that one day only: at the following
  // midnight the shots are due again.
  const Refill refills[] = {
      {midnight - 1, midnight + 5, false},
      {midnight - 30, midnight + 5, false},
      {midnight - 3600, midnight + 5, true},
      {midnight + 5, midnight + kSecondsPerDay - 1, false},
      {midnight - 1, midnight + kSecondsPerDay, true},
  };
  for (const Refill& refill : refills) {
    now = refill.at;
    // Every row writes its own refill time first, so the rows do not depend on each other although
    // the clock runs back between some of them.
    ann.Run("SetServerTimestampTitleShot");
    now = refill.asked;
    EXPECT_EQ(isNewDay(), refill.isNewDay) << refill.at - midnight << ' ' << refill.asked - midnight;
  }
}

TEST_F(ServerTitles, HousePlayersChallengeAPlayersBeltUntilOneTakesIt) {
  Admin({"set-title", "HouseTitleChallenges", "24"});
  const Player ann = Join("Ann");
  Report(ann, 2, true);
  ASSERT_EQ(HolderOf(ann, "3v30"), ann.id + "_Ann");

  // The fights are drawn at random: some are lost, and when the belt is, its holder takes it back.
  int defends = 0;
  int losses = 0;
  // Goes hour by hour until both a defend and a loss have been seen. The limit of 1000 keeps the
  // test from running forever if one of them never comes.
  for (int hour = 0; hour < 1000 && (defends == 0 || losses == 0); ++hour) {
    now += 3600;
    const std::string defended = ann.Record("TitleMatchDefended_3v3");
    // Each entry ends in a comma, so the number of commas is the number of defends.
    defends = defended == "absent" ? 0 : static_cast<int>(std::ranges::count(defended, ','));
    const std::string holder = HolderOf(ann, "3v30");
    if (holder == ann.id + "_Ann") continue;
    ++losses;
    EXPECT_EQ(ann.Record("TitleMatchLost_3v3"), holder);
    // A comma in a house player's name would split his entry in the list of defends.
    EXPECT_EQ(holder.find(','), std::string::npos);
    EXPECT_THAT(Admin({"belts"}), HasSubstr(holder.substr(0, holder.find('_')) + "  house"));
    // Without the belt Ann could not be challenged again, and a defend might never be seen.
    Report(ann, 2, true);
  }
  EXPECT_GT(defends, 0);
  EXPECT_GT(losses, 0);

  // Switched off, they challenge nobody.
  Report(ann, 0, true);
  Admin({"house-off"});
  // Read after the switch and before the clock moves, so the ten days that follow are all that
  // could change it.
  const std::string before = ann.Record("TitleMatchDefended_Single");
  now += 10 * kSecondsPerDay;
  EXPECT_EQ(ann.Record("TitleMatchDefended_Single"), before);
  EXPECT_EQ(HolderOf(ann, "Single0"), ann.id + "_Ann");

  for (const TextList& refused :
       {TextList{"set-title", "HouseTitleChallenges", "97"}, TextList{"set-title", "TitleRegistry", ann.id},
        TextList{"set-title", "TitleRegistry", "a b"}}) {
    // The admin command runs in this process, so its refusal arrives as an exception and not as an
    // error code.
    EXPECT_THROW(Admin(refused), server::Refusal) << refused.at(2);
  }
}

}  // namespace
}  // namespace clank::test
