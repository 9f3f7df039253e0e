// The calendar of the player's past seasons in the underground league.

#include "backend/events/BackendEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "modes/underground/PastResultScreen.h"
#include "modes/underground/UGMenu.h"

namespace clank::test {
namespace {

// Opens the underground menu for each test and gives short ways to the calendar, its months and
// their labels. The lookups dereference what they find, so a missing page or month ends the test
// run rather than failing a check.
class PastResults : public UGMenu {
 protected:
  void SetUp() override {
    UGMenu::SetUp();
    OpenUndergroundMenu();
  }

  static PastResultScreen& Calendar() { return *Scene::Level().Find<PastResultScreen>("PastResultScreen"); }
  // The month's first child is the part that is shown or hidden, so IsActive on the result tells
  // whether the month has a record.
  static GameObject& Month(int year, int month) {
    return *Scene::Level().Find(fmt::format("year{}/month{}", year, month))->Child(0);
  }
  static int MonthsShown() {
    int shown = 0;
    for (int year = 2020; year <= 2026; ++year) {
      for (int month = 1; month <= 12; ++month) shown += Month(year, month).IsActive() ? 1 : 0;
    }
    return shown;
  }
  static std::string TextIn(GameObject& month, std::string_view name) { return month.Find<Label>(name)->Text(); }
};

TEST_F(PastResults, EachCompleteRecordShowsItsMonthAndTheRestAreLeftOut) {
  // A record is year_month_rank_place and ends with a comma. Of these eight, July 2023 comes twice
  // and February 2024 is the other one kept. Left out are rank 0, the year 2019, month 13, the
  // rank that is not a number and the record that stops after its month.
  CPlayerData::m_UGLeaguePastResult =
      "2023_7_34_512,2024_1_0_-1,2024_2_53_7,2019_5_12_3,2023_13_5_5,2024_3_x_9,2023_7_36_600,2025_4,";
  Calendar().EvaluateUI();
  // A later record of a month takes its place.
  ASSERT_TRUE(Month(2023, 7).IsActive());
  // The number shown counts down within each ten ranks: rank 36 is the sixth of its ten and shows
  // 11 - 6 = 5. The earlier record's rank 34 would have shown 7.
  EXPECT_EQ(TextIn(Month(2023, 7), "rankText"), "5");
  // The season without an entry stays hidden, rather than showing a sub-rank of 11.
  EXPECT_FALSE(Month(2024, 1).IsActive());
  // A legend season shows its place, without points.
  ASSERT_TRUE(Month(2024, 2).IsActive());
  EXPECT_EQ(TextIn(Month(2024, 2), "rankText"), "7");
  EXPECT_FALSE(Month(2024, 2).Find("points")->IsActive());
  EXPECT_EQ(MonthsShown(), 2);
  EXPECT_EQ(TextIn(*Scene::Level().Find("year2024"), "year"), "2024");

  // Without its closing comma even a full record is not read. The empty text comes right after two
  // months were shown, so this also proves that EvaluateUI hides months whose records are gone.
  for (const char* results : {"", "2023_7_34_512"}) {
    CPlayerData::m_UGLeaguePastResult = results;
    Calendar().EvaluateUI();
    EXPECT_EQ(MonthsShown(), 0) << results;
  }
  CPlayerData::m_UGLeaguePastResult = "2023_7_34_512,";
  Calendar().EvaluateUI();
  EXPECT_EQ(MonthsShown(), 1);
}

TEST_F(PastResults, AYearAPageUpToThisOneDraggedWithinThemAndBackToTheFirst) {
  // The middle of 2026.
  WallClock::SetSource([] { return 1782000000.0 + Time::Now(); });
  Tap("UGMainMenu/league");
  Tap("pastResults");
  ASSERT_TRUE(Shows("PastResultScreen/screenGroup"));
  // Seven pages, 2020 to 2026, have six steps between them, which makes 10200 / 6 = 1700 a page.
  EXPECT_FLOAT_EQ(Calendar().m_MinPosX, -10200);
  EXPECT_FLOAT_EQ(Calendar().m_MaxPosX, 0);
  for (int year = 2020; year <= 2026; ++year) EXPECT_TRUE(Shows(fmt::format("year{}", year))) << year;
  EXPECT_FALSE(Scene::Level().Find("year2027")->IsActive());
  EXPECT_FLOAT_EQ(Calendar().Target(), 0);

  const Vec2 middle = clank::Screen::Size() / 2.0f;
  // Runs a frame after each of the ten moves and after the release, so the calendar sees a
  // movement over time and not a single jump.
  const auto drag = [&](float by) {
    PressAt(middle);
    for (int step = 1; step <= 10; ++step) {
      MoveTo(middle + Vec2{by * static_cast<float>(step) / 10, 0});
      RunFrames(1);
    }
    ReleaseAt(middle + Vec2{by, 0});
    RunFrames(1);
  };
  drag(-300);
  // The target lies beyond the 300 that the pointer travelled: the strip carries on after the
  // release.
  EXPECT_LT(Calendar().Target(), -300);
  // The pointer has gone 300 + 12 * 800 = 9900 in all, less than 10200, so reaching the last page
  // also depends on that carry-on. The exact value then shows the limit holding.
  for (int i = 0; i < 12; ++i) drag(-800);
  EXPECT_FLOAT_EQ(Calendar().Target(), -10200);
  for (int i = 0; i < 12; ++i) drag(800);
  EXPECT_FLOAT_EQ(Calendar().Target(), 0);
  RunSeconds(2);
  // Target is where the strip is heading; the strip itself needs time to arrive, hence the two
  // seconds before its position is read.
  EXPECT_NEAR(Scene::Level().Find("pastStrip")->LocalPosition().x, 0, 1);
  drag(-800);
  EXPECT_LT(Calendar().Target(), -800);
  Tap("pastFirstYear");
  EXPECT_FLOAT_EQ(Calendar().Target(), 0);
  Tap("PastResultScreen/close");
  EXPECT_FALSE(Shows("PastResultScreen/screenGroup"));
}

// The calendar's pages and months come one a frame after the menu's first, and a page that comes after the records
// shows them. This calendar has pages enough to last until the data are in.
TEST(PastResultPages, ComeInTurnWithTheRecordsThatAreIn) {
  LaunchMenu("starter");
  PastResultScreen& calendar = *Scene::Level().Find<PastResultScreen>("PastResultScreen");
  // The count is raised before the pages are built, so the building is still under way when the
  // records are set.
  calendar.m_Pages += 20;
  const auto& loaded = Heard<CFabEvent_FinishPlayfabDataLoading>();
  ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
  const int pages = calendar.m_Pages;
  // If all pages were there already, the rest of the test would prove nothing about pages that
  // come later.
  ASSERT_LT(std::ssize(calendar.m_AllMonthlyRankingUIGroup), pages);
  const int lastYear = PastResultScreen::kFirstYear + pages - 1;
  CPlayerData::m_UGLeaguePastResult = fmt::format("{0}_7_34_512,{0}_8_30_90,", lastYear);
  calendar.EvaluateUI();
  // A page takes one step for itself and one for each month, so this many frames are enough for
  // the whole calendar, whatever has been built so far.
  RunFrames(pages * (PastResultYearlyGroup::kMonths + 1));
  ASSERT_EQ(std::ssize(calendar.m_AllMonthlyRankingUIGroup), pages);
  EXPECT_TRUE(Scene::Level().Find(fmt::format("year{}/month7", lastYear))->Child(0)->IsActive());
  EXPECT_FALSE(Scene::Level().Find(fmt::format("year{}/month6", lastYear))->Child(0)->IsActive());
}

TEST(PastResultPages, AreAllThereWhenTheCalendarOpensBeforeTheyHaveCome) {
  LaunchMenu("starter");
  PastResultScreen& calendar = *Scene::Level().Find<PastResultScreen>("PastResultScreen");
  // Opening does not wait for the page-a-frame building: the missing pages are made at once. The
  // frames that follow must not add any of them a second time, which the strip's child count
  // confirms.
  calendar.OpenScreen();
  EXPECT_EQ(std::ssize(calendar.m_AllMonthlyRankingUIGroup), calendar.m_Pages);
  RunFrames(2);
  EXPECT_EQ(std::ssize(calendar.m_AllMonthlyRankingUIGroup), calendar.m_Pages);
  EXPECT_EQ(Scene::Level().Find("pastStrip")->ChildCount(), calendar.m_Pages);
}

}  // namespace
}  // namespace clank::test
