// The underground league's rank widget: the rank as it stands, and the stars won and lost after a fight.

#include "core/assets/ColorSet_ScriptableObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "modes/underground/UGLeagueScreen.h"
#include "modes/underground/UGMenu.h"
#include "modes/underground/UGRankingUI.h"

namespace clank::test {
namespace {

using L = UndergroundLeague;

class UGRankWidget : public UGMenu {
 protected:
  void SetUp() override {
    UGMenu::SetUp();
    OpenUndergroundMenu();
    Tap("UGMainMenu/league");
    widget = Scene::Level().Find<UGLeagueScreen>("UGLeagueScreen")->m_UGRankingUIGroup;
  }

  /// The player's league as it stands after a fight.
  static void HoldPoints(int points) {
    L::m_UGLeaguePoints = points;
    L::GetLeagueRanking();
  }

  std::string RankText() const { return widget->Node().Find<Label>("rankText")->Text(); }
  std::string Picture() const { return widget->Node().Find<Image>("rankIcon")->Picture(); }
  bool Visible(std::string_view path) const { return widget->Node().Find(path)->IsActiveInHierarchy(); }
  UGStarUI& Crown(int stars, int slot) const {
    return *widget->Node().Find(fmt::format("stars{}/crown{}", stars, slot))->GetComponent<UGStarUI>();
  }
  /// The lit crowns of the row for ranks of that many stars, or -1 when it is hidden.
  int LitCrowns(int stars) const {
    if (!Visible(fmt::format("stars{}", stars))) return -1;
    int lit = 0;
    for (int slot = 0; slot < stars; ++slot) lit += Crown(stars, slot).IsLit() ? 1 : 0;
    return lit;
  }

  Ref<UGRankingUI> widget;
};

TEST_F(UGRankWidget, ShowsTheDivisionAndItsCountdownOrTheLegendsPlace) {
  struct Case {
    int rank;
    std::string text;
    int picture;
  };
  for (const Case& c : {Case{1, "10", 0}, Case{10, "1", 0}, Case{11, "10", 1}, Case{35, "6", 3}, Case{50, "1", 4}}) {
    widget->UpdateRankText(c.rank, -1);
    EXPECT_EQ(RankText(), c.text) << c.rank;
    EXPECT_EQ(Picture(), ColorSet_ScriptableObject::m_UGRankSpriteList[c.picture]) << c.rank;
    EXPECT_FALSE(Visible("points")) << c.rank;
    EXPECT_FALSE(widget->m_IsLeaderboardRankShowing);
  }

  L::m_UGLeaguePoints = 612345;
  L::m_UGLeagueLeaderboardPosition = 8;
  widget->UpdateRankText(51, -1);
  EXPECT_EQ(Picture(), ColorSet_ScriptableObject::m_UGRankSpriteList[5]);
  EXPECT_EQ(RankText(), "8");
  EXPECT_TRUE(Visible("points"));
  EXPECT_EQ(widget->Node().Find<Label>("points")->Text(), "612345 Pts");
  for (int stars = 2; stars <= 5; ++stars) EXPECT_EQ(LitCrowns(stars), -1);
  // Another player's place, as the reward table and the calendar show it, comes without points.
  widget->UpdateRankText(53, 100);
  EXPECT_EQ(RankText(), "100");
  EXPECT_FALSE(Visible("points"));
}

TEST_F(UGRankWidget, ShowsTheRowOfTheRanksStarsButLeavesTheLegendAsItIs) {
  HoldPoints(126668);  // Rank 12, two of three.
  widget->UpdateRankText(12, -1);
  widget->UpdateUGRankingStarUI(2, 3);
  EXPECT_EQ(LitCrowns(3), 2);
  EXPECT_EQ(LitCrowns(2), -1);
  widget->UpdateUGRankingStarUI(0, 7);
  for (int stars = 2; stars <= 5; ++stars) EXPECT_EQ(LitCrowns(stars), -1);

  widget->UpdateUGRankingStarUI(1, 4);
  HoldPoints(530000);
  widget->UpdateUGRankingStarUI(3, 5);
  EXPECT_EQ(LitCrowns(4), 1);
  EXPECT_EQ(LitCrowns(5), -1);
}

TEST_F(UGRankWidget, AWinLightsTheNextCrownAndAFullRowSlamsInTheNextRank) {
  // One of three at rank 12: the second crown is won, and the rank stays.
  HoldPoints(126668);
  widget->UpdateRankText(12, -1);
  widget->AddUGRankingStarUI(1, 3, 1, 12);
  EXPECT_EQ(Crown(3, 1).CurrentClip(), "UGCrownAchieved");
  EXPECT_TRUE(Crown(3, 1).IsLit());
  RunSeconds(2);
  EXPECT_EQ(RankText(), "9");
  EXPECT_FALSE(Visible("backGlow"));

  // Two of three: the third is won, then rank 13 comes in with its first crown, and the glow behind it.
  HoldPoints(130000);
  widget->UpdateRankText(12, -1);
  widget->AddUGRankingStarUI(2, 3, 1, 12);
  EXPECT_EQ(Crown(3, 2).CurrentClip(), "UGCrownAchieved");
  RunSeconds(1.1f);
  EXPECT_EQ(RankText(), "9");
  RunSeconds(0.15f);
  EXPECT_EQ(RankText(), "8");
  EXPECT_EQ(LitCrowns(3), 1);
  EXPECT_FALSE(Visible("backGlow"));
  RunSeconds(0.25f);
  EXPECT_TRUE(Visible("backGlow"));
}

TEST_F(UGRankWidget, ALossIsShieldedLowDownHeldAtACheckpointAndOtherwiseDropsARank) {
  // Rank 7 is protected.
  HoldPoints(75000);
  widget->UpdateRankText(7, -1);
  widget->RemoveUGRankingStarUI(1, 2, 1, 7);
  EXPECT_TRUE(Visible("shield"));
  EXPECT_EQ(LitCrowns(2), 1);
  EXPECT_TRUE(Crown(2, 0).CurrentClip() != "UGCrownRemove");

  // Zero stars at the checkpoint rank 16: nothing to take, and no way down.
  HoldPoints(160000);
  widget->UpdateRankText(16, -1);
  EXPECT_FALSE(Visible("shield"));
  widget->RemoveUGRankingStarUI(0, 3, 1, 16);
  for (int slot = 0; slot < 3; ++slot) EXPECT_NE(Crown(3, slot).CurrentClip(), "UGCrownRemove");
  EXPECT_EQ(LitCrowns(3), 0);
  RunSeconds(2);
  EXPECT_EQ(RankText(), "5");

  // A star at rank 17 is lost one by one.
  HoldPoints(173334);
  widget->UpdateRankText(17, -1);
  widget->RemoveUGRankingStarUI(2, 3, 1, 17);
  EXPECT_EQ(Crown(3, 1).CurrentClip(), "UGCrownRemove");
  EXPECT_EQ(LitCrowns(3), 1);

  // Zero stars at rank 17: down to rank 16 with one star, and no glow.
  HoldPoints(163334);
  widget->UpdateRankText(17, -1);
  widget->RemoveUGRankingStarUI(0, 3, 1, 17);
  RunSeconds(1.3f);
  EXPECT_EQ(RankText(), "5");
  EXPECT_EQ(LitCrowns(3), 1);
  RunSeconds(0.5f);
  EXPECT_FALSE(Visible("backGlow"));
}

TEST_F(UGRankWidget, OnTheLegendRankTheFightsPointsAreCountedUpOrDown) {
  const auto points = [&] { return widget->Node().Find<Label>("points")->Text(); };
  HoldPoints(612000);
  widget->UpdateRankText(51, -1);
  widget->m_LerpLeaderboardText = true;
  widget->m_IsWin = true;
  widget->AddUGRankingStarUI(0, 5, 1, 51);
  EXPECT_EQ(points(), "610000 Pts");
  RunFrames(50);
  EXPECT_TRUE(widget->m_IsInternalLerpLeaderboardText);
  RunFrames(52);
  EXPECT_FALSE(widget->m_IsInternalLerpLeaderboardText);
  EXPECT_EQ(points(), "612000 Pts");

  HoldPoints(610000);
  widget->m_IsWin = false;
  widget->RemoveUGRankingStarUI(0, 5, 1, 51);
  EXPECT_EQ(points(), "612000 Pts");
  RunFrames(102);
  EXPECT_EQ(points(), "610000 Pts");
}

}  // namespace
}  // namespace clank::test
