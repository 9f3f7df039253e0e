// The title matches over the underground league screen, on the built-in server, with the belts' holders set by hand.

#include <gmock/gmock.h>

#include "backend/events/BackendEvents.h"
#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/titles/TitleMatches.h"
#include "modes/titles/UGTitleMatchScreen.h"
#include "modes/underground/UGMenu.h"

namespace clank::test {
namespace {

using T = TitleMatches;

// Needs the underground level that the set-up opens. Through it, tests call handlers whose buttons
// are covered and set state that a tap would reach only along with a real download.
UGTitleMatchScreen& Titles() {
  return *Scene::Level().Find<UGTitleMatchScreen>("UGTitleMatchScreen");
}

/// Seconds since 1970 of a time of day on 29 December 2026.
double At(int hour, int minute, int second) {
  // Whole days from 1970 to that date: 56 years with 14 leap days make 20454, and 29 December
  // comes 362 days after New Year.
  constexpr double kThatDay = 20816.0 * WallClock::kSecondsPerDay;
  return kThatDay + hour * 3600 + minute * 60 + second;
}

// A test starts on the league screen, with two belts held by one rival and the third by nobody.
// Counts, ranks and shots are static, so tests usually set them before they open the titles
// screen, which then shows cards, rewards and rank-ups from them.
class UGTitleMatchScreenTest : public UGMenu {
 protected:
  void SetUp() override {
    UGMenu::SetUp();
    // The name holds a tag, a comma and an underscore, so a screen that interprets or replaces any
    // of them fails the comparison.
    m_Holder = AddRival("Gasket<b>,_x");
    OpenUndergroundMenu();
    OpenLeague();
    // The league's sign-in above ran before the menu's level, and made a controller of its own; the badges are the
    // menu's.
    for (const Ref<CGameMode>& controller : Scene::FindAll<CGameMode>()) {
      if (!controller->m_IsMainMenuScreen) controller->Node().Destroy();
    }
    RunFrames(1);
    // The single belt and the three against three have a holder; the tag team's has none.
    T::m_UGTitleMatchCurrentID = {m_Holder, "", m_Holder};
    // The entries follow the order of the cards: 0 single, 1 tag team, 2 three against three. The
    // belt without a holder has an empty id beside the name "Unknown".
    T::m_UGTitleMatchCurrentName = {"Gasket<b>,_x", "Unknown", "Gasket<b>,_x"};
    T::m_UGTitleMatchBeltHolder = {false, false, false};
    // The holders are fresh, so the screen loads nothing over them.
    GameInstance::m_LastTitleMatchLoadingTimeStamp = CGameManager::m_TotalTimePassed;
  }

  static void OpenTitles() {
    Tap("UGLeagueScreen/titleMatches");
    // A failed ASSERT returns from this helper only, so the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(Shows("UGTitleMatchScreen/screenGroup"));
  }

  std::string m_Holder;
};

TEST_F(UGTitleMatchScreenTest, TheCardsShowTheHoldersNamesAsTheyAreAndThePlayersOwnBeltCannotBeChallenged) {
  // Makes card 2 the player's own: the holder bonus takes the place of the belts, and its
  // challenge button is locked.
  T::m_UGTitleMatchBeltHolder = {false, false, true};
  T::m_UGTitleMatchLocalWinAmountList[2] = 3;
  T::m_UGTitleMatchLocalDefAmountList[2] = 7;
  CPlayerData::m_TitleMatchDefStreak_3v3 = 4;
  OpenTitles();

  EXPECT_EQ(TextOf("card0/holder"), "Gasket<b>,_x");
  EXPECT_EQ(TextOf("card1/holder"), "Unknown");
  EXPECT_EQ(TextOf("card0/title"), "Duel Master");
  EXPECT_EQ(TextOf("card2/title"), "Ultimate Warhulks");
  EXPECT_TRUE(Shows("card0/belts"));
  EXPECT_FALSE(Shows("card0/holderBonus"));
  EXPECT_TRUE(Scene::Level().Find<Button>("card0/challenge")->IsInteractable());

  EXPECT_FALSE(Shows("card2/belts"));
  EXPECT_TRUE(Shows("card2/holderBonus"));
  EXPECT_FALSE(Scene::Level().Find<Button>("card2/challenge")->IsInteractable());
  EXPECT_EQ(TextOf("card2/wins"), "3");
  EXPECT_EQ(TextOf("card2/defends"), "7");
  EXPECT_EQ(TextOf("card2/streak"), "4");
  // 3 wins and 7 defends make 10, which is also the first rank's threshold.
  EXPECT_EQ(TextOf("UGTitleMatchScreen/rankProgress"), "10/10");
}

TEST_F(UGTitleMatchScreenTest, AChallengeFetchesTheHoldersRobotsSpendsAShotAndStartsTheTitlesFight) {
  const auto& scenes = Heard<CEventPlayer_ChangeScene>();
  // A day has three shots, so one used leaves two. Starting the fight below raises the used count
  // to 2.
  CPlayerData::m_UGTitleShotUsed = 1;
  OpenTitles();
  EXPECT_EQ(TextOf("shotsLeft/count"), "2");

  Tap("card2/challenge");
  EXPECT_TRUE(Shows("UGTitleMatchScreen/challengeLoading"));
  EXPECT_EQ(TextOf("challengeLoading/opponent"), "Gasket<b>,_x");
  // The robots have to arrive from the server before the scene changes, so the test runs until the
  // event is heard and not for a fixed number of frames.
  ASSERT_TRUE(RunUntil([&scenes] { return !scenes.empty(); }, 10));
  EXPECT_EQ(scenes[0].m_SceneName, ELevelName::RobotUG);
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kUGThreeASide);
  EXPECT_TRUE(GameInstance::m_IsTitleMatchFight);
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 2);
  EXPECT_FALSE(OpponentRecords::m_UGTitleMatchPlayerData.machineList.empty());
}

TEST_F(UGTitleMatchScreenTest, OnlyTheHoldersDownloadStartsTheFightAndAFailedOneSpendsNothing) {
  const auto& scenes = Heard<CEventPlayer_ChangeScene>();
  OpenTitles();
  // A challenge waits for the holder's robots; a league opponent's arriving meanwhile neither start the fight nor end
  // the wait.
  Titles().m_HasPressedStartMatch = true;
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{true, EUGFighterDataType::WARHULKKING});
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{true, EUGFighterDataType::QUICKFIGHT});
  EXPECT_TRUE(Titles().m_HasPressedStartMatch);
  // Gives a wrongly started fight time to send its scene change. Checked at once, the list could
  // be empty merely because it is too early.
  RunSeconds(2);
  EXPECT_TRUE(scenes.empty());

  // The holder's robots could not be had: no shot is spent.
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{false, EUGFighterDataType::TITLEMATCH});
  // The failed answer ends the wait and swaps the loading window for the error, which leaves the
  // screen ready for the next challenge.
  EXPECT_FALSE(Titles().m_HasPressedStartMatch);
  EXPECT_TRUE(Shows("UGTitleMatchScreen/challengeError"));
  EXPECT_FALSE(Shows("UGTitleMatchScreen/challengeLoading"));
  Tap("challengeError/confirm");

  // A belt without a holder fetches nothing.
  const auto& downloads = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  // Belt 1 has an empty holder id, so the error comes without a request. The list above was taken
  // after the answers delivered by hand and does not contain them.
  Tap("card1/challenge");
  EXPECT_TRUE(Shows("UGTitleMatchScreen/challengeError"));
  RunSeconds(3);
  EXPECT_TRUE(downloads.empty());
  EXPECT_TRUE(scenes.empty());
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 0);
}

TEST_F(UGTitleMatchScreenTest, WithTheDaysShotsSpentTheClockShowsAndAChallengeAsksForGems) {
  const auto& asked = Heard<CEventPlayer_OpenNotEnoughGemScreen>();
  const auto& downloads = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  CPlayerData::m_UGTitleShotUsed = 3;
  // The clock stands still, so the timer text cannot move while frames run. 3600 seconds before
  // midnight read as 1h 00m 00s.
  WallClock::SetSource([] { return At(23, 0, 0); });
  OpenTitles();
  EXPECT_FALSE(Shows("shotsLeft"));
  ASSERT_TRUE(Shows("shotsReset"));
  EXPECT_EQ(TextOf("shotsReset/timer"), "1h 00m 00s");

  Tap("card0/challenge");
  ASSERT_TRUE(Shows("UGTitleMatchScreen/buyShots"));
  EXPECT_TRUE(downloads.empty());
  // The refill costs 60 gems, so 59 are one short: the shop is asked for, and neither gems nor
  // shots change.
  CPlayerData::m_GemAmount = 59;
  Tap("buyShots/confirm");
  EXPECT_EQ(asked.size(), 1U);
  EXPECT_EQ(CPlayerData::GemAmount(), 59);
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 3);
  Titles().CloseBuyTitleShotWithGemScreen();
  EXPECT_FALSE(Shows("UGTitleMatchScreen/buyShots"));

  const auto& gems = Heard<CEventPlayer_AddGem>();
  // The gem shop that opened above covers the screen.
  CPlayerData::m_GemAmount = 60;
  Titles().OnPressChallengeButton(0);
  ASSERT_TRUE(Shows("UGTitleMatchScreen/buyShots"));
  Titles().OnPressBuyTitleShotWithGem();
  RunFrames(1);
  ASSERT_EQ(gems.size(), 1U);
  // The price travels as a negative amount in the event that also adds gems, and 60 - 60 leaves 0.
  // The used count goes back to 0, so three shots are left again.
  EXPECT_EQ(gems[0].m_GemValue, -60);
  EXPECT_EQ(CPlayerData::GemAmount(), 0);
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 0);
  EXPECT_FALSE(Shows("UGTitleMatchScreen/buyShots"));
  EXPECT_EQ(TextOf("shotsLeft/count"), "3");
}

TEST_F(UGTitleMatchScreenTest, TheDaysLastSecondRefillsTheShotsOnce) {
  CPlayerData::m_UGTitleShotUsed = 3;
  WallClock::SetSource([] { return At(23, 59, 59); });
  RunFrames(1);
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 0);
  // A shot spent in the same second stays spent, and the next day's end refills again.
  CPlayerData::m_UGTitleShotUsed = 1;
  // All 30 frames fall into the same last second, because the clock is fixed. If each of them
  // refilled, the spent shot would come back.
  RunFrames(30);
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 1);
  // Exactly one day later at the same second: the guard against a second refill must hold for the
  // day, not for the whole run.
  WallClock::SetSource([] { return At(23, 59, 59) + WallClock::kSecondsPerDay; });
  RunFrames(1);
  EXPECT_EQ(CPlayerData::m_UGTitleShotUsed, 0);
}

TEST_F(UGTitleMatchScreenTest, TheClockCountsToTheNextUtcMidnight) {
  struct Case {
    int hour, minute, second;
    const char* shown;
  };
  // At 12:34:56, 45296 seconds of the day are gone and 86400 - 45296 = 41104 remain, which is 11h
  // 25m 04s. Midnight itself reads as zero, not as 24 hours, and the day's last second has a text
  // of its own form.
  for (const Case c : {Case{23, 0, 0, "1h 00m 00s"}, Case{23, 59, 58, "0h 00m 02s"}, Case{12, 34, 56, "11h 25m 04s"},
                       Case{0, 0, 0, "0h 00m 00s"}, Case{23, 59, 59, "0d 0h 0m 0s"}}) {
    // The case is copied into the source, because the clock can still call it after this pass has
    // ended, when a reference to c would be dangling.
    WallClock::SetSource([c] { return At(c.hour, c.minute, c.second); });
    // The titles screen is not opened in this test: one frame must bring the timer text up to date
    // even while it is closed.
    RunFrames(1);
    EXPECT_EQ(TextOf("shotsReset/timer"), c.shown) << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST_F(UGTitleMatchScreenTest, QueuedDefendsArePaidOneTitleAfterTheOtherAndOnlyOnce) {
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  const auto& gems = Heard<CEventPlayer_AddGem>();
  // Rank index 1 pays 10,000 coins and 2 gems a defend. Title 0 with two defends gives 20,000 and
  // 4, title 1 with none is passed over, and title 2 gives 10,000 and 2, which makes 6 gems in
  // all.
  CPlayerData::m_TitleMatchRankingIndex = 1;
  CPlayerData::m_DefendCountList = {2, 0, 1};
  OpenTitles();
  ASSERT_TRUE(Shows("UGTitleMatchScreen/defendReward"));
  EXPECT_EQ(TextOf("defendReward/titleName"), "Duel Master");
  EXPECT_EQ(TextOf("defendReward/count"), "2 DEFEND");
  EXPECT_EQ(TextOf("defendReward/gold"), "+20,000");
  EXPECT_EQ(TextOf("defendReward/gems"), "+4");
  // The flag stays set while a reward is waiting and drops when the last one has been collected.
  EXPECT_TRUE(GameInstance::m_StopCoinGemTextLerp);

  Tap("defendReward/collectDefends");
  ASSERT_TRUE(Shows("UGTitleMatchScreen/defendReward"));
  EXPECT_EQ(TextOf("defendReward/titleName"), "Ultimate Warhulks");
  EXPECT_EQ(TextOf("defendReward/gold"), "+10,000");
  Tap("defendReward/collectDefends");
  EXPECT_FALSE(Shows("UGTitleMatchScreen/defendReward"));
  EXPECT_FALSE(GameInstance::m_StopCoinGemTextLerp);

  // Collecting has to set the queued counts to zero, or leaving and opening the screen again would
  // pay them twice.
  Tap("UGTitleMatchScreen/back");
  OpenTitles();
  EXPECT_FALSE(Shows("UGTitleMatchScreen/defendReward"));
  std::vector<int> paid;
  for (const auto& coin : coins) paid.push_back(coin.m_CoinValue);
  EXPECT_THAT(paid, testing::ElementsAre(20000, 10000));
  ASSERT_EQ(gems.size(), 2U);
  EXPECT_EQ(gems[0].m_GemValue + gems[1].m_GemValue, 6);
  EXPECT_THAT(CPlayerData::m_DefendCountList, testing::ElementsAre(0, 0, 0));
}

TEST_F(UGTitleMatchScreenTest, TheDetailListsTheNewestDefendsOldestFirstThenTheLossLiterally) {
  std::vector<std::string> names;
  // More names than the detail shows in the languages tried below, with P20 as the newest.
  for (int i = 1; i <= 20; ++i) names.push_back("P" + std::to_string(i));
  CPlayerData::m_TitleMatchDefendedNameList_Single = names;
  CPlayerData::m_TitleMatchLostName_Single = "<b>Bad,_guy</b>";
  OpenTitles();

  const auto linesOf = [](std::string_view path) {
    std::vector<std::string> lines;
    const std::string text = TextOf(path);
    for (const std::string_view line : Split(text, '\n')) {
      // Skips empty pieces, so a line break at the end of the text does not count as a defend.
      if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
  };
  struct Case {
    const char* language;
    std::size_t lines;
  };
  // The number of lines depends on the language. Of 20 names, the last 15 begin with P6, as 21 -
  // 15 = 6, and the last 10 begin with P11.
  for (const Case c : {Case{"en", 15}, Case{"de", 15}, Case{"fr", 10}}) {
    Localization::SetCurrentLanguageCode(c.language);
    Tap("card0/detail");
    ASSERT_TRUE(Shows("UGTitleMatchScreen/titleDetail"));
    const std::vector<std::string> lines = linesOf("titleDetail/defends");
    ASSERT_EQ(lines.size(), c.lines) << c.language;
    EXPECT_THAT(lines.front(), testing::EndsWith(" P" + std::to_string(21 - c.lines))) << c.language;
    EXPECT_THAT(lines.back(), testing::EndsWith(" P20"));
    Tap("titleDetail/close");
  }
  // The language is a global setting that the loop left at French, and the sentences below are
  // compared in English.
  Localization::SetCurrentLanguageCode("en");
  Tap("card0/detail");
  EXPECT_EQ(linesOf("titleDetail/defends").front(), "Defended the belt against P6");
  EXPECT_EQ(TextOf("titleDetail/lost"), "Lost the belt to <b>Bad,_guy</b>");
  EXPECT_FALSE(Shows("titleDetail/empty"));
  Tap("titleDetail/close");

  Tap("card1/detail");
  // No defends and no loss were set for the tag team title, so its detail falls back to the empty
  // text.
  EXPECT_TRUE(Shows("titleDetail/empty"));
}

TEST_F(UGTitleMatchScreenTest, ReachingTheThresholdBadgesTheEntryAndOpeningRanksUpOnceButNeverPastTheLastRank) {
  // 4 wins in one title and 6 defends in another reach the first threshold of 10 together, so the
  // progress has to be summed over titles and over both lists.
  T::m_UGTitleMatchLocalWinAmountList[0] = 4;
  T::m_UGTitleMatchLocalDefAmountList[2] = 6;
  // The badge is worked out when a load finishes, so the handler is called directly after the
  // counts have been set.
  Titles().OnFinishPlayfabDataLoading();
  EXPECT_TRUE(Shows("UGLeagueScreen/titleBadge"));

  OpenTitles();
  EXPECT_FALSE(Shows("UGLeagueScreen/titleBadge"));
  ASSERT_TRUE(Shows("UGTitleMatchScreen/rankUp"));
  EXPECT_FALSE(Shows("rankUp/rankUpDetail"));
  // The detail follows the rank-up window after a delay: it is still hidden on opening and must be
  // there after 2.1 seconds.
  RunSeconds(2.1f);
  ASSERT_TRUE(Shows("rankUp/rankUpDetail"));
  EXPECT_EQ(TextOf("rankUpDetail/oldRank"), "Alpha Rank");
  EXPECT_EQ(TextOf("rankUpDetail/newRank"), "Beta Rank");
  EXPECT_EQ(TextOf("rankUpDetail/oldGold"), "5,000");
  EXPECT_EQ(TextOf("rankUpDetail/newGold"), "10,000");
  EXPECT_EQ(TextOf("rankUpDetail/oldGems"), "1");
  EXPECT_EQ(TextOf("rankUpDetail/newGems"), "2");

  // The last rank's threshold stays reached, and nothing comes of it.
  Tap("rankUp/rankUpDone");
  Tap("UGTitleMatchScreen/back");
  CPlayerData::m_TitleMatchRankingIndex = TitleRanks::kLast;
  // Meets the last rank's threshold of 90000 by itself. With no rank above, neither the badge nor
  // the rank-up window may appear.
  T::m_UGTitleMatchLocalDefAmountList[1] = 90000;
  Titles().OnFinishPlayfabDataLoading();
  EXPECT_FALSE(Shows("UGLeagueScreen/titleBadge"));
  // Renews the stamp after the time that has run above, so that opening the screen loads nothing
  // over the counts set by hand.
  GameInstance::m_LastTitleMatchLoadingTimeStamp = CGameManager::m_TotalTimePassed;
  OpenTitles();
  EXPECT_FALSE(Shows("UGTitleMatchScreen/rankUp"));
  EXPECT_EQ(TextOf("UGTitleMatchScreen/rankName"), "Zeta Rank");
  // The amounts checked in this test grow evenly with the rank index: 5,000 and 1 at index 0,
  // 10,000 and 2 at index 1, and 45,000 and 9 at index 8, or 9 x 5,000.
  EXPECT_EQ(TextOf("UGTitleMatchScreen/defendGold"), "45,000");
  EXPECT_EQ(TextOf("UGTitleMatchScreen/defendGems"), "9");
}

TEST(TitleRanks, NamesAndThresholdsWithThePreviousOneKeptOutsideTheRanks) {
  struct Case {
    int index;
    const char* name;
    int threshold;
  };
  // Index 8 is the last rank, so 9 and -1 lie just outside on either side. For them the threshold
  // passed in, 777, comes back unchanged, and the name falls back to the first rank's.
  for (const Case c : {Case{0, "Alpha Rank", 10}, Case{1, "Beta Rank", 50}, Case{6, "Omega Rank", 12000},
                       Case{8, "Zeta Rank", 90000}, Case{9, "Alpha Rank", 777}, Case{-1, "Alpha Rank", 777}}) {
    EXPECT_EQ(TitleRanks::Name(c.index), c.name) << c.index;
    EXPECT_EQ(TitleRanks::Threshold(c.index, 777), c.threshold) << c.index;
  }
}

}  // namespace
}  // namespace clank::test
