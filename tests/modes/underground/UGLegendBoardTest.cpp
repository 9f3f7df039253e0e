// The legend rank's board of the players around the player.

#include "backend/events/BackendEvents.h"
#include "modes/underground/UGMenu.h"

namespace clank::test {
namespace {

class UGLegendBoard : public UGMenu {
 protected:
  void SetUp() override {
    UGMenu::SetUp();
    for (int i = 0; i < 11; ++i) AddRival(fmt::format("Rival{}", i), i);
    AddRival("<b>Bold</b> & Co", 6);
    OpenUndergroundMenu(5);
    // On the legend rank by the local points, so the league screen offers the board.
    UndergroundLeague::m_UGLeaguePoints = 520000;
    OpenLeague();
  }

  static int RowsShown() {
    int shown = 0;
    for (int row = 0; row < 10; ++row) shown += Shows(fmt::format("legend{}", row)) ? 1 : 0;
    return shown;
  }
};

TEST_F(UGLegendBoard, ShowsTenRowsAroundThePlayerAndFetchesAtMostOnceAMinute) {
  const auto& fetched = Heard<CFabEvent_GetUGLeagueLegendLeaderboardSuccess>();
  ASSERT_TRUE(Shows("UGLeagueScreen/legendBoard"));
  Tap("UGLeagueScreen/legendBoard");
  ASSERT_TRUE(Shows("UGLegendBoardScreen/screenGroup"));
  ASSERT_TRUE(RunUntil([] { return !Shows("UGLegendBoardScreen/legendLoading"); }));
  EXPECT_EQ(fetched.size(), 1U);
  EXPECT_EQ(RowsShown(), 10);
  // Each row says its place on the whole board, and a name as it was typed.
  const auto& rows = UndergroundLeague::m_UGLeagueLegendPlayerDataListPublic;
  ASSERT_GE(rows.size(), 10U);
  EXPECT_EQ(TextOf("legend0/rank"), std::to_string(rows[0]->ranking + 1));
  EXPECT_EQ(TextOf("legend9/rank"), std::to_string(rows[9]->ranking + 1));
  int bold = 0;
  for (int row = 0; row < 10; ++row) bold += TextOf(fmt::format("legend{}/name", row)) == "<b>Bold</b> & Co" ? 1 : 0;
  EXPECT_EQ(bold, 1);

  Tap("UGLegendBoardScreen/close");
  EXPECT_FALSE(Shows("UGLegendBoardScreen/screenGroup"));
  RunSeconds(30);
  Tap("UGLeagueScreen/legendBoard");
  RunSeconds(1);
  EXPECT_EQ(fetched.size(), 1U);
  EXPECT_EQ(RowsShown(), 10);
  Tap("UGLegendBoardScreen/close");
  RunSeconds(31);
  Tap("UGLeagueScreen/legendBoard");
  RunSeconds(1);
  EXPECT_EQ(fetched.size(), 2U);

  // A board that cannot be fetched closes itself.
  Deliver(CFabEvent_GetUGLeagueLegendLeaderboardSuccess{false});
  EXPECT_FALSE(Shows("UGLegendBoardScreen/screenGroup"));
}

}  // namespace
}  // namespace clank::test
