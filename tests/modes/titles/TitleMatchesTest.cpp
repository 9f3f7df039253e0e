/*
 * Plays title matches against the built-in server by signing several accounts in, one after the
 * other, within one process. Become switches the player and clears the local title state, Fight
 * and LoadHistory go through the game's own requests, and Own and Leave read and write the
 * player's read-only data beside it. The tests can so compare the local lists with the text stored
 * on the server. Because the local state is static, a test that needs some of it for the new
 * player has to set it after Become.
 */
#include <gmock/gmock.h>

#include "backend/gateway/ServerTime.h"
#include "modes/Ladder.h"
#include "modes/titles/TitleMatches.h"
#include "server/storage/Shelf.h"

namespace clank::test {
namespace {

using T = TitleMatches;
using testing::ElementsAre;
using testing::IsEmpty;

/// Players of the title matches on the built-in server, each signed in in turn.
class TitleMatchesTest : public Ladder {
 protected:
  void SetUp() override {
    Ladder::SetUp();
    CPlayerData::m_HasFinishedTutorial = CPlayerData::m_HasUnlockedUGMode = true;
  }

  /// Signs in to that player's account, made at the first time, as a game does that knows nothing of titles yet.
  static std::string Become(const std::string& name) {
    // The device id is made from the name, so a second Become("Ann") reaches the same account with
    // what the server stored for it, while the local lists below start empty.
    Session::m_PlayerPlayFabID = Ask(protocol::LoginWithAndroidDeviceID{name + "-device", true}).PlayFabId;
    Session::m_HasLogin = true;
    CPlayerData::m_PlayerName = name;
    SendRequest(protocol::UpdateUserTitleDisplayName{name});
    Settle();
    // The belt flags go too, even for a player who holds a belt on the server. Tests that need a
    // game still believing in its belt set the flag by hand afterwards.
    T::m_UGTitleMatchBeltHolder.assign(T::kTitles, false);
    T::m_UGTitleMatchLocalWinAmountList.assign(T::kTitleCount, 0);
    T::m_UGTitleMatchLocalDefAmountList.assign(T::kTitleCount, 0);
    T::ResetUGTitleMatchCurrentNameList();
    CPlayerData::m_DefendCountList.clear();
    CPlayerData::m_TitleMatchDefendedNameList_Single.clear();
    CPlayerData::m_TitleMatchDefendedNameList_3v3.clear();
    CPlayerData::m_TitleMatchDefStreak_Single = 0;
    CPlayerData::m_TitleMatchLostName_Single.clear();
    return Session::m_PlayerPlayFabID;
  }

  // Settles after the report, so that the checks behind it see the server's answer and not the
  // state before it.
  static void Fight(int title, bool isWin) {
    T::UpdateTitleMatchReadyOnlyData(isWin, title);
    Settle();
  }

  static void LoadHistory() {
    T::GetTitleMatchWinLostReadOnlyData(Session::m_PlayerPlayFabID);
    Settle();
  }

  static std::string Own(const std::string& key) {
    const protocol::TextMap data = Ask(protocol::GetUserReadOnlyData{Session::m_PlayerPlayFabID, {key}}).Data;
    // The word tells a missing key from one stored with an empty text.
    return data.contains(key) ? data.at(key) : "absent";
  }

  /// Writes the player's read-only data as a server might have left it.
  static void Leave(const protocol::TextMap& values) {
    server::Database database(BuiltInDatabasePath());
    // Writes straight to the database in one transaction, past the requests, so a test can plant
    // texts that the game's own reports would not produce.
    database.Transact(server::EAccess::Write, [&] {
      const server::Shelf shelf(database, Session::m_PlayerPlayFabID, server::EShelf::ReadOnly);
      // An empty text removes the key. A table row with "" therefore means that the server has no
      // such data, and it also clears what the row before left on the same account.
      for (const auto& [key, value] : values) value.empty() ? shelf.Remove(key) : shelf.Set(key, value);
    });
  }
};

TEST_F(TitleMatchesTest, AWinTakesTheBeltAndTheNextHolderLoadSaysWhoHasItSince) {
  const std::string ann = Become("Ann");
  T::GetCurrentTitleMatchHolder();
  Settle();
  for (int title = 0; title < T::kTitles; ++title) {
    const std::string& id = T::m_UGTitleMatchCurrentID[static_cast<std::size_t>(title)];
    EXPECT_EQ(id.size(), 16u) << "a house player holds each belt of a new server";
    // Id and name are loaded into separate lists, so the account behind the id is asked for its
    // name to prove that the two belong together.
    EXPECT_EQ(T::m_UGTitleMatchCurrentName[static_cast<std::size_t>(title)],
              Ask(protocol::GetAccountInfo{id}).DisplayName);
  }
  EXPECT_FALSE(T::m_IsLoadingCurrentTitleMatchHolderData);

  Fight(0, true);
  EXPECT_EQ(T::m_UGTitleMatchLocalWinAmountList[0], 1);
  // One wins_defends pair for each title, in title order: title 0 has one win and no defends.
  EXPECT_EQ(Own("TitleMatchWinDefCount"), "1_0,0_0,0_0");
  Fight(0, true);  // The holder's own report is refused as "Lose", and counts nothing.
  EXPECT_EQ(T::m_UGTitleMatchLocalWinAmountList[0], 1);
  EXPECT_TRUE(T::m_UGTitleMatchBeltHolder[0]);

  Become("Bob");
  Fight(0, true);
  Become("Ann");
  // Become cleared the flag. Setting it again gives the state of a game that has not heard of
  // Bob's win, so the holder load has something to correct.
  T::m_UGTitleMatchBeltHolder[0] = true;
  T::GetCurrentTitleMatchHolder();
  Settle();
  EXPECT_FALSE(T::m_UGTitleMatchBeltHolder[0]);
  EXPECT_EQ(T::m_UGTitleMatchCurrentName[0], "Bob");
  EXPECT_NE(T::m_UGTitleMatchCurrentID[0], ann);
}

TEST_F(TitleMatchesTest, DefendsAreCountedAndQueuedOnceAndALossNamesWhoTookTheBelt) {
  Become("Ann");
  Fight(0, true);
  // The name contains "," and "_", which separate entries and fields in the stored texts. Both
  // come back as spaces, giving "<b>B o b", while the tag passes unchanged.
  Become("<b>B,o_b");
  // Ann holds the belt, so a challenger's loss is a defend for her: two here and one by Cid make
  // the 3 checked below.
  Fight(0, false);
  Fight(0, false);
  Become("Cid");
  Fight(0, false);

  Become("Ann");
  CPlayerData::m_TitleMatchDefendedNameList_Single = {"Older"};
  // Each reopening of the screen asks again, while the first load is still being counted.
  for (int frame = 0; frame < 8; ++frame) {
    T::GetTitleMatchWinLostReadOnlyData(Session::m_PlayerPlayFabID);
    RunFrames(1);
  }
  Settle();
  // Eight requests still add three names, behind the one already in the list and in the order of
  // the fights. Counting each answer separately would repeat them.
  EXPECT_THAT(CPlayerData::m_TitleMatchDefendedNameList_Single, ElementsAre("Older", "<b>B o b", "<b>B o b", "Cid"));
  EXPECT_THAT(CPlayerData::m_DefendCountList, ElementsAre(3, 0, 0));
  EXPECT_EQ(CPlayerData::m_TitleMatchDefStreak_Single, 3);
  EXPECT_EQ(T::m_UGTitleMatchLocalDefAmountList[0], 3);
  // Once counted, the list is gone from the server and its number has moved into the stored pair,
  // 1_3. That is why the next LoadHistory leaves the queued count at 3.
  EXPECT_EQ(Own("TitleMatchDefended_Single"), "absent");
  EXPECT_EQ(Own("TitleMatchWinDefCount"), "1_3,0_0,0_0");
  EXPECT_FALSE(T::m_IsLoadingTitleMatchWinLostData);
  LoadHistory();
  EXPECT_THAT(CPlayerData::m_DefendCountList, ElementsAre(3, 0, 0));

  Become("<b>B,o_b");
  Fight(0, true);
  Become("Ann");
  // Flag and streak as they stood before the loss, since Become wiped them. The load has to take
  // both back.
  T::m_UGTitleMatchBeltHolder[0] = true;
  CPlayerData::m_TitleMatchDefStreak_Single = 3;
  LoadHistory();
  EXPECT_EQ(CPlayerData::m_TitleMatchLostName_Single, "<b>B o b");
  EXPECT_FALSE(T::m_UGTitleMatchBeltHolder[0]);
  EXPECT_EQ(CPlayerData::m_TitleMatchDefStreak_Single, 0);
  EXPECT_EQ(T::m_UGTitleMatchCurrentName[0], "<b>B o b") << "a lost belt loads the holders again";

  // Taking it back forgets the defends and the loss of the last time.
  Fight(0, true);
  EXPECT_THAT(CPlayerData::m_TitleMatchDefendedNameList_Single, IsEmpty());
  EXPECT_EQ(CPlayerData::m_TitleMatchLostName_Single, "");
  EXPECT_EQ(Own("TitleMatchLost_Single"), "absent");
  // The new win is added to the stored 1_3. Forgetting the names does not reduce the total of
  // defends.
  EXPECT_EQ(Own("TitleMatchWinDefCount"), "2_3,0_0,0_0");
}

TEST_F(TitleMatchesTest, HistoryIsReadAsFarAsItsFieldsGo) {
  struct History {
    const char* what;
    std::string counts, defended, lost;
    std::vector<int> wins, defends;
    std::vector<std::string> names;
    std::string lostName;
  };
  // A defended text is a run of entries, each closed by "," and with the name after its "_".
  // "A_Ada,B_Bea," gives two names and raises the three against three title, entry 2, from 0 to 2
  // defends.
  const History histories[] = {
      {"three titles' counts", "3_7,0_2,1_0", "", "", {3, 0, 1}, {7, 2, 0}, {}, ""},
      {"an entry without \"_\" keeps its counts", "5,1_1,x_y", "", "", {9, 1, 0}, {9, 1, 0}, {}, ""},
      {"two defends", "", "A_Ada,B_Bea,", "", {9, 0, 0}, {9, 0, 2}, {"Ada", "Bea"}, ""},
      {"the last without its \",\" is lost", "", "A_Ada,B_Bea", "", {9, 0, 0}, {9, 0, 1}, {"Ada"}, ""},
      {"a piece without \"_\" is counted unnamed", "", "A,B_Bea,", "", {9, 0, 0}, {9, 0, 2}, {"Bea"}, ""},
      {"a name keeps what comes before its \"_\"", "", "", "X_Win_ner", {9, 0, 0}, {9, 0, 0}, {}, "Win"},
      {"a loss without \"_\" is none", "", "", "Nobody", {9, 0, 0}, {9, 0, 0}, {}, ""},
  };
  for (const History& history : histories) {
    Become("Ann");
    // The 9 marks entry 0 as untouched: it must survive when the counts are absent or the entry
    // has no "_". In "5,1_1,x_y" the first entry keeps 9, the second becomes 1 and 1, and the
    // third ends at 0 and 0.
    T::m_UGTitleMatchLocalWinAmountList[0] = T::m_UGTitleMatchLocalDefAmountList[0] = 9;
    Leave({{"TitleMatchWinDefCount", history.counts},
           {"TitleMatchDefended_3v3", history.defended},
           {"TitleMatchLost_Single", history.lost}});
    LoadHistory();
    const auto& wins = T::m_UGTitleMatchLocalWinAmountList;
    const auto& defends = T::m_UGTitleMatchLocalDefAmountList;
    // Compares the first three entries, one for each title, whatever length kTitleCount gives the
    // lists.
    EXPECT_EQ(std::vector(wins.begin(), wins.begin() + 3), history.wins) << history.what;
    EXPECT_EQ(std::vector(defends.begin(), defends.begin() + 3), history.defends) << history.what;
    EXPECT_EQ(CPlayerData::m_TitleMatchDefendedNameList_3v3, history.names) << history.what;
    EXPECT_EQ(CPlayerData::m_TitleMatchLostName_Single, history.lostName) << history.what;
  }
}

TEST_F(TitleMatchesTest, TheTitleRankRisesByOneUpToTheLast) {
  Become("Ann");
  // Rank 7 rises to 8, and 8 stays. The rows share one account, so the last one shows that no 9
  // replaces the "8" already stored.
  const std::pair<int, const char*> rankUps[] = {{0, "1"}, {7, "8"}, {8, "8"}};
  for (const auto& [rank, stored] : rankUps) {
    CPlayerData::m_TitleMatchRankingIndex = rank;
    T::UGTitleRankUp(rank);
    Settle();
    EXPECT_EQ(CPlayerData::m_TitleMatchRankingIndex, std::min(rank + 1, 8)) << rank;
    EXPECT_EQ(Own("UGTitleRankIndex"), stored) << rank;
  }
}

TEST_F(TitleMatchesTest, ANewDayOfShotsIsActedOnOnceARun) {
  Become("Ann");
  // Puts a 3 on the server first, so that the "0" read later can come only from the reset.
  T::SetUGTitleShotUsed(Session::m_PlayerPlayFabID, 3);
  Settle();
  EXPECT_EQ(Own("UGTitleShotUsed"), "3");

  CPlayerData::m_UGTitleShotUsed = 3;
  ServerTime::m_IsTitleShotReset = true;
  T::TitleShotNextRoundCheck();
  Settle();
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 0);
  EXPECT_EQ(Own("UGTitleShotUsed"), "0");
  CPlayerData::m_UGTitleShotUsed = 3;
  // The second check must leave the 3 alone, or shots spent after the day's reset would be given
  // back.
  T::TitleShotNextRoundCheck();
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 3);
}

}  // namespace
}  // namespace clank::test
