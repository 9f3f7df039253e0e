// The underground's league screen over its menu, against the built-in server and its house players.

#include <gmock/gmock.h>

#include "backend/events/BackendEvents.h"
#include "core/app/GameInstance.h"
#include "core/events/CrateEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "modes/underground/UGLeagueScreen.h"
#include "modes/underground/UGMenu.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank::test {
namespace {

UGLeagueScreen& League() {
  return *Scene::Level().Find<UGLeagueScreen>("UGLeagueScreen");
}

// Adds two rivals before the menu opens, because the opponent is downloaded along with the menu
// and must find someone to pick. Each test then starts with the league screen open.
class UGLeagueScreenTest : public UGMenu {
 protected:
  void SetUp() override {
    UGMenu::SetUp();
    AddRival("Gasket", 2);
    AddRival("Torque", 1);
    OpenUndergroundMenu();
    OpenLeague();
  }
};

TEST_F(UGLeagueScreenTest, ShowsARealOpponentAndTheSeasonClockDownToZero) {
  ASSERT_TRUE(UndergroundLeague::m_UGLeagueFightPlayerChampionshipData);
  EXPECT_EQ(TextOf("nextOpponent/name"), UndergroundLeague::m_UGLeagueFightPlayerChampionshipData->name);
  // Either rival may be drawn, so the test accepts both names and relies only on the label
  // matching the data held.
  EXPECT_THAT(TextOf("nextOpponent/name"), testing::AnyOf("Gasket", "Torque"));

  const auto now = static_cast<long long>(WallClock::UtcNow());
  // The time left has all four units filled, which shows the format: minutes and seconds get two
  // digits, days and hours do not.
  UndergroundLeague::m_NextUGLeagueResetTime = static_cast<protocol::UtcTime>(now + 3 * 86400 + 4 * 3600 + 5 * 60 + 9);
  RunFrames(1);
  EXPECT_EQ(TextOf("UGLeagueScreen/seasonTimer"), "3d 4h 05m 09s");
  EXPECT_EQ(TextOf("UGMainMenu/leagueTimer"), "3d 4h 05m 09s");

  // With no more than a second left the clock already reads zero, in a text without padded digits,
  // and m_HasReachedTime is set.
  UndergroundLeague::m_NextUGLeagueResetTime = static_cast<protocol::UtcTime>(now + 1);
  RunFrames(1);
  EXPECT_EQ(TextOf("UGLeagueScreen/seasonTimer"), "0d 0h 0m 0s");
  EXPECT_TRUE(League().m_HasReachedTime);
  // Once at zero the clock stays there, even if the end moves.
  UndergroundLeague::m_NextUGLeagueResetTime = static_cast<protocol::UtcTime>(now + 500);
  RunFrames(2);
  EXPECT_EQ(TextOf("UGLeagueScreen/seasonTimer"), "0d 0h 0m 0s");
}

TEST_F(UGLeagueScreenTest, ASkipIsPaidOnceWithGoldAndThenWithGemsWhenTheGoldIsShort) {
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  const auto& gems = Heard<CEventPlayer_AddGem>();
  const int rank = UndergroundLeague::GetLeagueRanking();
  // The price is 6000 gold for each rank, so rank 1 pays 6000 gold or, at 3000 gold a gem, 2 gems.
  const int gold = rank * 6000;

  Tap("UGLeagueScreen/leagueSkip");
  ASSERT_TRUE(Shows("skipPrompt"));
  EXPECT_EQ(TextOf("skipPrompt/goldPrice"), FormatThousands(gold));
  const int before = CPlayerData::CoinAmount();
  Tap("skipPrompt/confirm");
  EXPECT_FALSE(Shows("skipPrompt"));
  ASSERT_EQ(coins.size(), 1U);
  // A price goes out as the same event as a gain, with a negative value.
  EXPECT_EQ(coins[0].m_CoinValue, -gold);
  EXPECT_EQ(CPlayerData::CoinAmount(), before - gold);
  EXPECT_TRUE(gems.empty());

  // While no opponent is chosen there is nothing to skip.
  UndergroundLeague::m_UGLeagueFightPlayerChampionshipData.reset();
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{false, EUGFighterDataType::WARHULKKING});
  ASSERT_TRUE(Shows("UGLeagueScreen/opponentLoading"));
  // Calls the handler directly, in both its forms, since the check must hold in the handler and
  // not only in the buttons. The counts below still show just the first payment.
  League().OnPressSkipOpponent(false);
  League().OnPressSkipOpponent(true);
  EXPECT_EQ(coins.size(), 1U);
  EXPECT_TRUE(gems.empty());

  UndergroundLeague::GetRandomUGLeaguePlayerRobotData(false);
  ASSERT_TRUE(RunUntil([] { return !Shows("UGLeagueScreen/opponentLoading"); }, 20));
  // One coin short is enough to turn the gold prompt into the gem prompt, and the coins held are
  // not taken as part payment.
  CPlayerData::m_CoinAmount = gold - 1;
  const int gemsBefore = CPlayerData::GemAmount();
  Tap("UGLeagueScreen/leagueSkip");
  Tap("skipPrompt/confirm");
  EXPECT_FALSE(Shows("skipPrompt"));
  ASSERT_TRUE(Shows("skipGemPrompt"));
  EXPECT_EQ(TextOf("skipGemPrompt/gemPrice"), std::to_string(2 * rank));
  Tap("skipGemPrompt/confirm");
  EXPECT_EQ(coins.size(), 1U);
  ASSERT_EQ(gems.size(), 1U);
  EXPECT_EQ(gems[0].m_GemValue, -2 * rank);
  EXPECT_EQ(CPlayerData::GemAmount(), gemsBefore - 2 * rank);
  EXPECT_FALSE(Shows("skipGemPrompt"));
}

TEST_F(UGLeagueScreenTest, WithoutGemsTheSkipSendsThePlayerForMoreAndSpendsNothing) {
  const auto& asked = Heard<CEventPlayer_OpenGetGemScreen>();
  CPlayerData::m_CoinAmount = 0;
  // A single gem is below the lowest price, which is 2 at rank 1.
  CPlayerData::m_GemAmount = 1;
  Tap("UGLeagueScreen/leagueSkip");
  Tap("skipPrompt/confirm");
  Tap("skipGemPrompt/confirm");
  ASSERT_EQ(asked.size(), 1U);
  // The event names the full price, not what is missing: at rank 1 it asks for 2 although the
  // player holds 1.
  EXPECT_EQ(asked[0].m_GemValue, 2 * UndergroundLeague::GetLeagueRanking());
  EXPECT_FALSE(asked[0].m_IsNewsletterReward);
  EXPECT_EQ(CPlayerData::GemAmount(), 1);
  EXPECT_TRUE(UndergroundLeague::m_UGLeagueFightPlayerChampionshipData);
}

TEST_F(UGLeagueScreenTest, AnOpponentHeldForFiveMinutesIsReplaced) {
  const auto& downloads = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  // The clock runs from the download, which came with the menu.
  const float held = League().m_RefreshOpponentTimer;
  ASSERT_GT(held, 0);
  // Brings the timer to about 295 seconds, just under the limit of 300; the ten seconds after that
  // carry it over. The timer must then have started again, so it is below 10.
  RunSeconds(295 - held);
  EXPECT_TRUE(downloads.empty());
  RunSeconds(10);
  EXPECT_FALSE(downloads.empty());
  EXPECT_LT(League().m_RefreshOpponentTimer, 10);
  EXPECT_TRUE(UndergroundLeague::m_UGLeagueFightPlayerChampionshipData);
}

TEST_F(UGLeagueScreenTest, ASeasonEndPaysTwoCratesWithTheGoldAndGemsOnTheLast) {
  Tap("UGLeagueScreen/back");
  const auto& crates = Heard<CEventUI_OpenWeaponGainedUI>();
  // Kept from before the reward is taken, to compare with the version that the profile stores on
  // collecting.
  const int version = UndergroundLeague::m_CurrentUGLeagueLeaderboardVersion;
  // Rank 17 at place 40 of the season that ended.
  Deliver(CEventUI_OpenUGLeagueNewRoundScreen{40, 175000});
  // 175000 points are rank 17, as each rank spans 10000. The place only decides the reward on the
  // legend rank, so 40 changes nothing here.
  EXPECT_FALSE(GameInstance::m_PromptNewUGRoundScreen);
  ASSERT_TRUE(Shows("UGLeagueScreen/seasonReward"));
  EXPECT_EQ(TextOf("seasonRewardGroup/gold"), "100,000");
  EXPECT_EQ(TextOf("seasonRewardGroup/gems"), "75");
  EXPECT_TRUE(Shows("seasonRewardGroup/crateA"));
  EXPECT_TRUE(Shows("seasonRewardGroup/crateB"));
  EXPECT_FALSE(Shows("seasonRewardGroup/crate"));
  // Rank 17 is the seventh of its ten and shows 11 - 7 = 4.
  EXPECT_EQ(TextOf("lastRank/rankText"), "4");
  EXPECT_EQ(TextOf("seasonReward/lastPlace"), "40th");

  Tap("collectSeasonReward");
  // The new season starts as the reward is taken, before its crates are opened.
  EXPECT_EQ(CPlayerData::m_LastUGLeagueLeaderboardVersion, version);
  // The season is added to the past results in the form the calendar reads, closing comma
  // included.
  EXPECT_TRUE(CPlayerData::m_UGLeaguePastResult.ends_with("_17_40,"));
  EXPECT_EQ(UndergroundLeague::m_UGLeaguePoints, 15000);
  // From that same step the profile owes the crate that is not yet open, and its money with it.
  ASSERT_EQ(CPlayerData::m_OwedCrates.size(), 1U);
  EXPECT_EQ(CPlayerData::m_OwedCrates[0].crate, ECrateType::UGNormal);
  EXPECT_EQ(CPlayerData::m_OwedCrates[0].coins, 100000);
  EXPECT_EQ(CPlayerData::m_OwedCrates[0].gems, 75);
  OpenCrate();
  OpenCrate();
  EXPECT_TRUE(CPlayerData::m_OwedCrates.empty());
  ASSERT_EQ(crates.size(), 2U);
  EXPECT_EQ(crates[0].m_CrateType, ECrateType::UGNormal);
  EXPECT_EQ(crates[0].m_GemAmountGained, 0);
  // The first crate has coins of its own, which must not be the season's gold.
  EXPECT_NE(crates[0].m_CoinAmountGained, 100000);
  EXPECT_EQ(crates[1].m_CrateType, ECrateType::UGNormal);
  EXPECT_EQ(crates[1].m_CoinAmountGained, 100000);
  EXPECT_EQ(crates[1].m_GemAmountGained, 75);
  ASSERT_TRUE(RunUntil([] { return Shows("UGLeagueScreen/newRound"); }));
  EXPECT_EQ(TextOf("nextSeasonRank/rankText"), "10");
  Tap("startSeason");
  EXPECT_EQ(crates.size(), 2U);
}

// A mini crate pays only coins of its own, so it is opened first and the season's gold comes with the other.
TEST_F(UGLeagueScreenTest, ASeasonsGoldIsNotLostInAMiniCrate) {
  Tap("UGLeagueScreen/back");
  const auto& crates = Heard<CEventUI_OpenWeaponGainedUI>();
  const int coins = CPlayerData::CoinAmount();
  // 125000 points are rank 12, which pays a normal and a mini crate, 50,000 gold and 50 gems.
  Deliver(CEventUI_OpenUGLeagueNewRoundScreen{40, 125000});
  EXPECT_EQ(TextOf("seasonRewardGroup/gold"), "50,000");
  Tap("collectSeasonReward");
  OpenCrate();
  OpenCrate();
  ASSERT_EQ(crates.size(), 2U);
  EXPECT_EQ(crates[0].m_CrateType, ECrateType::UGMini);
  EXPECT_EQ(crates[0].m_GemAmountGained, 0);
  EXPECT_EQ(crates[1].m_CrateType, ECrateType::UGNormal);
  EXPECT_EQ(crates[1].m_CoinAmountGained, 50000);
  EXPECT_EQ(crates[1].m_GemAmountGained, 50);
  // The total rises by the mini crate's own coins and the season's gold once, with nothing more
  // from the normal crate.
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + crates[0].m_CoinAmountGained + 50000);
}

// As after a relaunch in the middle of the reward: the menu comes anew, with the profile's owed crate in it.
TEST_F(UGLeagueScreenTest, ASeasonCrateLeftUnopenedIsOpenedAtTheNextMenuOnce) {
  Tap("UGLeagueScreen/back");
  const auto& crates = Heard<CEventUI_OpenWeaponGainedUI>();
  Deliver(CEventUI_OpenUGLeagueNewRoundScreen{40, 175000});
  Tap("collectSeasonReward");
  RunFrames(2);
  // Only the first crate has come up, and the test leaves it there; the second is still owed by
  // the profile.
  ASSERT_EQ(crates.size(), 1U);
  // Read after the first crate was paid, so the differences below are the owed crate's money
  // alone.
  const int coins = CPlayerData::CoinAmount();
  const int gems = CPlayerData::GemAmount();

  Scene::LoadLevel("Start");
  RunFrames(1);
  WaitForCurtain();
  OpenCrate();
  ASSERT_EQ(crates.size(), 2U);
  EXPECT_EQ(crates[1].m_CrateType, ECrateType::UGNormal);
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 100000);
  EXPECT_EQ(CPlayerData::GemAmount(), gems + 75);
  EXPECT_TRUE(CPlayerData::m_OwedCrates.empty());
  ASSERT_TRUE(RunUntil([] { return Shows("UGLeagueScreen/newRound"); }));

  Tap("startSeason");
  // Loads the menu a second time with nothing owed. The three seconds give a crate that wrongly
  // came back time to appear before the count is checked.
  Scene::LoadLevel("Start");
  RunFrames(1);
  WaitForCurtain();
  RunSeconds(3);
  EXPECT_EQ(crates.size(), 2U);
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 100000);
}

TEST_F(UGLeagueScreenTest, APlayerAbsentFromTheLastSeasonGetsRankZeroAndNoReward) {
  Tap("UGLeagueScreen/back");
  const auto& crates = Heard<CEventUI_OpenWeaponGainedUI>();
  // Emptied first, so the record found at the end can only be the one this season end writes.
  CPlayerData::m_UGLeaguePastResult.clear();
  // Both the place and the points are -1 for a player with no entry, which gives rank 0 and goes
  // straight to the new round.
  Deliver(CEventUI_OpenUGLeagueNewRoundScreen{-1, -1});
  EXPECT_FALSE(Shows("UGLeagueScreen/seasonReward"));
  EXPECT_TRUE(Shows("UGLeagueScreen/newRound"));
  EXPECT_EQ(League().m_LastRoundLeagueRanking, 0);
  // The missed season is still recorded, as rank 0 and place -1, a record that the calendar keeps
  // hidden.
  EXPECT_TRUE(CPlayerData::m_UGLeaguePastResult.ends_with("_0_-1,"));
  RunSeconds(2);
  EXPECT_TRUE(crates.empty());
  // Without a reward to collect, the new season still starts the player at rank 1 with 15000
  // points.
  EXPECT_EQ(UndergroundLeague::m_UGLeaguePoints, 15000);
}

}  // namespace
}  // namespace clank::test
