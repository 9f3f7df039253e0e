/*
 * Checks the fight club from its rules to its end screen: the gold for a streak, the fight of each
 * weekday, the price of entry and the download of an opponent. The rules are plain functions and
 * are tested with tables. The panel tests run in the underground menu with the date set to a
 * Wednesday, press the fight button and watch for the level change, which comes once the
 * opponent's robots have arrived. Payment belongs to that same moment, so a failed request leaves
 * the gold alone. The last test plays two duels and follows streak and gold through a win and a
 * loss.
 */
#include "backend/events/BackendEvents.h"
#include "battle/match/Fights.h"
#include "core/events/PartEvents.h"
#include "core/events/ProfileEvents.h"
#include "engine/ui/Image.h"
#include "modes/quickfight/FightClub.h"
#include "modes/quickfight/QuickFightUI.h"
#include "modes/underground/UndergroundLeague.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using namespace FightType;

// Midnight is 20,817 whole days of Unix time. Day 0 was a Thursday, number 4 when Sunday is 0, so
// (20,817 + 4) % 7 = 3, a Wednesday.
constexpr double kWednesdayNoon = 1'798'588'800 + 12 * 3600;  // 2026-12-30

TEST(FightClubRules, StreakGoldWeekdaysAndTheCounter) {
  // A streak of 0 pays like a streak of 1, and from 20 wins on the amount stays at 50,000.
  const std::pair<int, int> gold[] = {{0, 15'000},  {1, 15'000},  {2, 20'000},  {3, 24'000},  {4, 28'000},
                                      {5, 31'000},  {6, 34'000},  {7, 36'000},  {8, 38'000},  {9, 39'000},
                                      {10, 40'000}, {15, 45'000}, {20, 50'000}, {21, 50'000}, {100, 50'000}};
  for (const auto& [streak, amount] : gold) EXPECT_EQ(FightClub::WinGold(streak), amount) << streak;
  EXPECT_EQ(FightClub::NextWinGold(0), 15'000);
  // The next win is paid at the streak it will make: after 2 wins that is WinGold(3), 24,000.
  EXPECT_EQ(FightClub::NextWinGold(2), 24'000);
  EXPECT_EQ(FightClub::NextWinGold(19), 50'000);

  // From Sunday: giant, duel, tag team, three a side, duel, tag team, three a side.
  const int fightOfDay[] = {kUGGiant, kUGDuel, kUGTagTeam, kUGThreeASide, kUGDuel, kUGTagTeam, kUGThreeASide};
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(FightClub::FightTypeOfMatch(FightClub::MatchIndexOfDay(day)), fightOfDay[day]) << day;
  }
  EXPECT_EQ(FightClub::WeekdayOf(kWednesdayNoon), 3);
  EXPECT_EQ(FightClub::WeekdayOf(kWednesdayNoon + 4.5 * 86'400 - 1), 0);  // a second before Sunday ends
  EXPECT_EQ(FightClub::WeekdayOf(0), 4);

  EXPECT_EQ(FightClub::GemPrice(), 3);
  struct Case {
    FightClub::Counter before, after;
  };
  // Each full 1,800 on the timer takes one off the amount, and the rest stays: 4,000 is two steps
  // and 400 over, so 5 becomes 3. At 1,799 nothing happens yet, and at exactly 1,800 one step
  // leaves 0. 9,000 would be five steps, but the amount stops at 0 and the timer is cleared with
  // it.
  for (const auto& [before, after] :
       {Case{{5, 4000}, {3, 400}}, Case{{5, 1799}, {5, 1799}}, Case{{1, 9000}, {0, 0}}, Case{{17, 1800}, {16, 0}}}) {
    const FightClub::Counter decayed = FightClub::Decayed(before);
    EXPECT_EQ(decayed.amount, after.amount) << before.amount << " " << before.timer;
    EXPECT_DOUBLE_EQ(decayed.timer, after.timer) << before.amount << " " << before.timer;
  }
}

/// The underground menu on the built-in server, on a Wednesday, once the league's pool has players in it.
class FightClubPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenMenu("brawler");
    // A fight needs somebody to draw, so the pool must be filled before a test presses the button.
    // If a wait in here fails, the test body does not run.
    ASSERT_TRUE(RunUntil([] { return !UndergroundLeague::m_UGLeaguePlayerDataList.empty(); }, 20));
    ASSERT_TRUE(RunUntil([] { return CanTap("MainMenu/switchMode"); }, 10));
    Tap("MainMenu/switchMode");
    ASSERT_TRUE(RunUntil([] { return CanTap("UGMainMenu/fightClub"); }, 10));
    GameInstance::m_LoginDateTime = kWednesdayNoon;
    // The event follows the change of date, so that whatever answers it already finds a Wednesday.
    Deliver(CEventPlayer_OnSwitchGameMode{EGameMode::UG});
  }

  static bool CanTap(std::string_view path) {
    const std::optional<VisibleElement> element = UiInspector::Inspect(*Scene::Level().Find(path));
    // When the inspector returns nothing for the element, it counts as not tappable, which lets
    // RunUntil keep waiting.
    return element && element->IsTappable();
  }
  static QuickFightUI& Panel() { return *Scene::Level().Find<QuickFightUI>("FightClubPanel"); }
  static bool IsLoading() { return Shows("FightClubPanel/loading"); }
};

TEST_F(FightClubPanel, PaysWhenItsOwnOpponentHasArrivedAndNotForAnyOther) {
  // Wednesday is the day of three a side, the fight started further down; the menu marks it with
  // submatch1.
  EXPECT_TRUE(Shows("UGMainMenu/submatch1"));
  EXPECT_FALSE(Shows("UGMainMenu/submatch0"));
  EXPECT_EQ(TextOf("UGMainMenu/fightCost"), "10,000");
  const std::vector<CEventPlayer_ChangeScene>& levels = Heard<CEventPlayer_ChangeScene>();
  // Exactly the price of one fight, so a single payment leaves 0.
  CPlayerData::m_CoinAmount = 10'000;

  // The end screen's draw of the next opponent can come in long after: it is not a request of this panel's.
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{true, EUGFighterDataType::QUICKFIGHT, "SOMEONE"});
  RunFrames(2);
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(CPlayerData::m_CoinAmount, 10'000);
  EXPECT_FALSE(Shows("FightClubPanel/error"));

  // Nor is another answer of the same kind while this one is on its way, which the built-in server sends at once.
  Panel().OnPressQuickFightButton();
  EXPECT_TRUE(IsLoading());
  EXPECT_FALSE(TextOf("FightClubPanel/opponentName").empty());
  // The kind matches but the player's id does not. If the panel took this failure for its own, the
  // error would show and the fight would not start.
  CEventManager::QueueEvent(
      CFabEvent_GetUGLeagueUserRobotDataSuccess{false, EUGFighterDataType::QUICKFIGHT, "SOMEONE"});
  ASSERT_TRUE(RunUntil([&levels] { return !levels.empty(); }, 10));
  RunFrames(1);
  // One level change and a balance of 0 together show that the fight was started and paid for
  // once.
  EXPECT_EQ(levels.size(), 1U);
  EXPECT_EQ(levels[0].m_SceneName, ELevelName::RobotUG);
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kUGThreeASide);
  EXPECT_FALSE(GameInstance::m_IsTitleMatchFight);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 0);
  EXPECT_FALSE(Shows("FightClubPanel/error"));
  EXPECT_FALSE(OpponentRecords::m_UGQuickFightPlayerData.machineList.empty());
}

TEST_F(FightClubPanel, ShortOfGoldTheFightCostsThreeGems) {
  const std::vector<CEventPlayer_ChangeScene>& levels = Heard<CEventPlayer_ChangeScene>();
  const std::vector<CEventPlayer_OpenNotEnoughGemScreen>& gemShortages = Heard<CEventPlayer_OpenNotEnoughGemScreen>();
  // One coin short of 10,000, so the menu's button opens the gem prompt instead of starting the
  // download.
  CPlayerData::m_CoinAmount = 9'999;
  CPlayerData::m_GemAmount = 2;
  Tap("UGMainMenu/fightClub");
  ASSERT_TRUE(Shows("FightClubPanel/gemPrompt"));
  EXPECT_EQ(TextOf("FightClubPanel/gemPrompt/coinRequired"), "10,000");
  EXPECT_EQ(TextOf("FightClubPanel/gemPrompt/gemRequired"), "3");
  Tap("FightClubPanel/gemPrompt/confirm");
  // Two gems do not cover the price of three: the shortage is announced and no download begins.
  EXPECT_EQ(gemShortages.size(), 1U);
  EXPECT_FALSE(IsLoading());
  // The shortage screen has to be closed before the prompt, which is still open beneath it, can be
  // confirmed again.
  Tap("NotEnoughGemScreen/screenGroup/cancel");

  CPlayerData::m_GemAmount = 40;
  Tap("FightClubPanel/gemPrompt/confirm");
  ASSERT_TRUE(RunUntil([&levels] { return !levels.empty(); }, 10));
  RunFrames(1);
  EXPECT_EQ(CPlayerData::m_GemAmount, 37);
  // The gems pay the whole price, 40 - 3 = 37, and the 9,999 coins are not used towards it.
  EXPECT_EQ(CPlayerData::m_CoinAmount, 9'999);
}

TEST_F(FightClubPanel, AFailedDownloadShowsTheErrorAndCostsNothing) {
  // More than enough for the fight, so an unchanged balance at the end cannot come from a lack of
  // gold.
  CPlayerData::m_CoinAmount = 50'000;
  const std::vector<CEventPlayer_ChangeScene>& levels = Heard<CEventPlayer_ChangeScene>();
  Panel().OnPressQuickFightButton();
  ASSERT_TRUE(IsLoading());
  // A failure for this very request comes in before the robots do, which then find nobody waiting.
  const std::string pending = OpponentRecords::m_UGQuickFightPlayerData.playfabID;
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{false, EUGFighterDataType::QUICKFIGHT, pending});
  EXPECT_FALSE(IsLoading());
  EXPECT_TRUE(Shows("FightClubPanel/error"));
  // Leaves time for the real answer to arrive, which must neither start the fight nor take the
  // gold.
  RunSeconds(3);
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(CPlayerData::m_CoinAmount, 50'000);
  Tap("FightClubPanel/error/confirm");
  EXPECT_FALSE(Shows("FightClubPanel/error"));
}

// Gives 0 to 3, counting the marks that are tinted white.
int LitMarks() {
  int lit = 0;
  for (int mark = 1; mark <= 3; ++mark) {
    if (Scene::Level().Find<Image>("QuickFightEndScreen/mark" + std::to_string(mark))->Tint() == kWhite) ++lit;
  }
  return lit;
}

TEST(FightClubEndScreen, AWinPaysByTheStreakAndALossEndsIt) {
  LaunchVeteran();
  CPlayerData::m_UGCrateIndexList = {0, 0, 0, 0};
  // The win raises the streak to 3 before the gold is worked out: WinGold(3) is 24,000, and with
  // the 1,000 in hand that makes 25,000. The separate win counter also goes from 2 to 3, which
  // lights the marks and brings the crate.
  CPlayerData::m_UGWinStreak = 2;
  CPlayerData::SetUGQuickFightWinAmount(2);
  CPlayerData::m_CoinAmount = 1'000;
  StartFight(kUGDuel);
  Wreck(*CGameMode::m_CurrentEnemyRobot);
  RunSeconds(6);
  ASSERT_TRUE(Shows("QuickFightEndScreen/screenGroup"));
  EXPECT_EQ(CPlayerData::m_UGWinStreak, 3);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 25'000);
  EXPECT_EQ(TextOf("QuickFightEndScreen/winGold"), "+24,000");
  EXPECT_EQ(TextOf("QuickFightEndScreen/ugReward/winStreak"), "3");
  EXPECT_EQ(LitMarks(), 3);
  EXPECT_TRUE(Shows("QuickFightEndScreen/getCrate"));
  // The gold just won pays for the next fight.
  EXPECT_TRUE(Shows("QuickFightEndScreen/ugEnoughButtons"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/ugNotEnoughButtons"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/againButtons"));

  CPlayerData::m_UGWinStreak = 7;
  // Half the price of a fight. A loss pays nothing, so the screen offers the buttons for a player
  // who is short of gold.
  CPlayerData::m_CoinAmount = 5'000;
  StartFight(kUGDuel);
  // The duel is lost when the player's robots are wrecked, so the loop takes all that the match
  // lists and does not rely on their number.
  for (const Ref<RobotCharacter>& robot : Match().m_PlayerRobotList) Wreck(*robot);
  RunSeconds(8);
  ASSERT_TRUE(Shows("QuickFightEndScreen/loseText"));
  // A loss resets the streak to 0 rather than lowering it by one.
  EXPECT_EQ(CPlayerData::m_UGWinStreak, 0);
  EXPECT_EQ(CPlayerData::m_CoinAmount, 5'000);
  EXPECT_FALSE(Shows("QuickFightEndScreen/ugReward"));
  EXPECT_TRUE(Shows("QuickFightEndScreen/ugNotEnoughButtons"));
  EXPECT_FALSE(Shows("QuickFightEndScreen/ugEnoughButtons"));
  Tap("QuickFightEndScreen/continueShort");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, kMainMenu);
}

}  // namespace
}  // namespace clank::test
