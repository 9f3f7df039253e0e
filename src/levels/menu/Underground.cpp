// The underground's league: the rank widget on its menu, the league screen with its prompts and rewards, the legend
// board, the calendar of past seasons and the title matches.

#include <chrono>

#include "battle/match/CGameMode.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "levels/menu/StartLevel.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/titles/TitleMatches.h"
#include "modes/titles/UGTitleMatchScreen.h"
#include "modes/underground/PastResultScreen.h"
#include "modes/underground/UGLeagueLegendLeaderboardScreen.h"
#include "modes/underground/UGLeagueRewards.h"
#include "modes/underground/UGLeagueScreen.h"
#include "modes/underground/UGRankingUI.h"

namespace clank {
namespace {

// Must match the layout, which has to hold page0 to page2 and pageButton0 to pageButton2.
constexpr int kUnlockPages = 3;
constexpr int kLegendRows = 10;
// The distance between two years on the strip: page 0 lies at x 0, page 1 at 1700, page 2 at 3400.
constexpr float kYearPageStep = 1700;
/// Pages beyond the year of the build of the level, for a game left running into the next.
constexpr int kSpareYears = 1;
/// The league screen shows the rank large; the menu, the reward table and the calendar smaller.
constexpr float kLeagueWidgetSize = 1.3f;
constexpr float kMenuWidgetSize = 0.8f;
constexpr float kTableWidgetSize = 0.9f;
constexpr float kCalendarWidgetSize = 0.7f;

// Loads a rank widget as a child of the slot and passes the size on to the layout. Without a size
// it is 1, which the last and the next season's ranks use.
UGRankingUI& AddRankWidget(GameObject& slot, float size = 1) {
  return Layout::Load<UGRankingUI>(slot, "modes/underground/UGRankWidget", {{"size", size}});
}

UGRewardGroup& AddRewardGroup(GameObject& slot) {
  return Layout::Load<UGRewardGroup>(slot, "modes/underground/UGRewardGroup");
}

// The current year in UTC, so the player's time zone does not shift it. Fractions of a second are
// cut off and the time is floored to whole days, 86399 to day 0 and 86400 to day 1, before the
// year is taken.
int UtcYear() {
  using namespace std::chrono;
  const auto now = sys_seconds(seconds(static_cast<long long>(WallClock::UtcNow())));
  return static_cast<int>(year_month_day(floor<days>(now)).year());
}

// Sets up the calendar but builds no year or month itself: it gives the screen two callbacks that
// do so on demand, and the number of pages that it may ask for.
PastResultScreen& AddPastResults(GameObject& level) {
  auto& screen = Layout::Load<PastResultScreen>(level, "modes/underground/PastResultScreen");
  const Ref<GameObject> strip = screen.Find("pastStrip");
  // Both the first and the current year count, hence the + 1. If the current year is two after
  // kFirstYear, that makes 2 + 1 + 1 = 4 pages, the last of them the spare.
  screen.m_Pages = UtcYear() - PastResultScreen::kFirstYear + 1 + kSpareYears;
  // The strip is captured by copy, since the callback is called after this function has returned.
  screen.m_BuildPage = [strip](int page) -> Ref<PastResultYearlyGroup> {
    GameObject& year = Layout::Load(*strip, "modes/underground/PastResultYear");
    // Named after the year and not the page: page 0 is kFirstYear.
    year.SetName(fmt::format("year{}", PastResultScreen::kFirstYear + page));
    year.SetLocalPosition({kYearPageStep * static_cast<float>(page), 0, 0});
    auto& group = year.AddComponent<PastResultYearlyGroup>();
    group.m_YearText = year.Find<Label>("year");
    return group;
  };
  screen.m_BuildMonth = [](PastResultYearlyGroup& page, int month) -> Ref<UGRankingUI> {
    // Months come in from 0, but the layout's nodes count from 1, so month 0 goes to "month1" and
    // month 11 to "month12".
    return AddRankWidget(*page.Node().Find(fmt::format("month{}", month + 1)), kCalendarWidgetSize);
  };
  screen.m_SliderGrp = strip;
  // Negative because the strip moves left to bring later years into view: page 2 lies at 3400, so
  // the strip has to stand at -3400 to show it.
  screen.m_YearlyScreenSize = -kYearPageStep;
  // A drag can always come back to the first page.
  screen.m_MaxPosX = 0;
  return screen;
}

UGLeagueLegendLeaderboardScreen& AddLegendBoard(GameObject& level) {
  auto& board = Layout::Load<UGLeagueLegendLeaderboardScreen>(level, "modes/underground/UGLegendBoardScreen");
  GameObject& rows = *board.Find("legendRows");
  // Rows are added from the first place down, so the index in m_RankUIList is the place, counted
  // from 0.
  for (int place = 0; place < kLegendRows; ++place) {
    GameObject& row = Layout::Load(rows, "modes/championship/RankingRow", {{"width", 1120}, {"height", 70}});
    row.SetName(fmt::format("legend{}", place));
    auto& ranking = row.AddComponent<ChampionshipRanking_UI>();
    ranking.m_ShowFightButton = false;
    board.m_RankUIList.emplace_back(ranking);
  }
  return board;
}

// Fills each card slot of the layout. The title's number picks the slot, goes to the card's layout
// and is its match group, and is also its index in the screen's list, so all four must stay in
// step.
UGTitleMatchScreen& AddTitleMatches(GameObject& level) {
  auto& screen = Layout::Load<UGTitleMatchScreen>(level, "modes/titles/UGTitleMatchScreen");
  for (int title = 0; title < TitleMatches::kTitles; ++title) {
    auto& card = Layout::Load<UGTitleMatchGroup>(*screen.Find(fmt::format("card{}", title)),
                                                 "modes/titles/UGTitleMatchCard", {{"title", title}});
    // The card refers back to its screen, and the screen lists its cards.
    card.m_TitleMatchScreen = screen;
    card.m_MatchGroupIndex = title;
    screen.m_TitleMatchGroup.emplace_back(card);
  }
  return screen;
}

}  // namespace

// Builds the league screen first, then the screens that open from it, and puts the league on the
// underground menu last. The "GameMode" node with its CGameMode must already be under the root.
void AddUnderground(StartLevel& start) {
  MainMenuMasterUI& menu = *start.underground.menu;
  auto& screen = Layout::Load<UGLeagueScreen>(start.root, "modes/underground/UGLeagueScreen");
  screen.m_UGRankingUIGroup = AddRankWidget(*screen.Find("rankSlot"), kLeagueWidgetSize);
  screen.m_UGLastRankingUIGroup = AddRankWidget(*screen.Find("lastRank"));
  screen.m_UGNextRankingUIGroup = AddRankWidget(*screen.Find("nextSeasonRank"));
  screen.m_CurrentRewardRank = AddRankWidget(*screen.Find("currentRank"), kTableWidgetSize);
  screen.m_NextRewardRank = AddRankWidget(*screen.Find("nextRank"), kTableWidgetSize);
  screen.m_CurrentRewardGrp = AddRewardGroup(*screen.Find("currentReward"));
  screen.m_NextRewardGrp = AddRewardGroup(*screen.Find("nextReward"));
  screen.m_ResultRewardGrp = AddRewardGroup(*screen.Find("seasonRewardGroup"));
  for (int page = 0; page < kUnlockPages; ++page) {
    screen.m_UnlockUGModeScreenList.emplace_back(screen.Find(fmt::format("page{}", page)));
    screen.m_UnlockUGModeButtonList.emplace_back(screen.Find(fmt::format("pageButton{}", page)));
  }

  // The same row as the legend board's, but wider, and with the height left to the layout.
  GameObject& opponent = Layout::Load(*screen.Find("opponentSlot"), "modes/championship/RankingRow", {{"width", 1180}});
  opponent.SetName("nextOpponent");
  auto& row = opponent.AddComponent<ChampionshipRanking_UI>();
  row.m_ShowFightButton = false;
  screen.m_NextOpponentUI = row;

  PastResultScreen& pastResults = AddPastResults(start.root);
  screen.m_PastResultScreen = pastResults;
  screen.Find<Button>("pastResults")->OnClick(&pastResults, &PastResultScreen::OpenScreen);
  UGLeagueLegendLeaderboardScreen& legend = AddLegendBoard(start.root);
  screen.Find<Button>("legendBoard")->OnClick(&legend, &UGLeagueLegendLeaderboardScreen::OpenScreen);
  UGTitleMatchScreen& titles = AddTitleMatches(start.root);
  screen.m_TitleMatchScreen = titles;
  // The false is stored with the binding and passed to OpenScreen at every press.
  screen.Find<Button>("titleMatches")->OnClick(&titles, &UGTitleMatchScreen::OpenScreen, false);

  menu.Find("ugRankPanel")->SetActive(true);
  auto& controller = *start.root.Find("GameMode")->GetComponent<CGameMode>();
  controller.m_MainMenuUGRankingUIGroup = AddRankWidget(*menu.Find("ugRankSlot"), kMenuWidgetSize);
  // The badge lies on the league screen and the rank widget on the menu, yet both are handed to
  // the one controller.
  controller.m_TitleMatchButtonNotification = screen.Find("titleBadge");
  // This label is on the menu, outside the screen's own layout, so the screen could not find it
  // among its own parts.
  screen.m_ButtonTimerText = menu.Find<Label>("leagueTimer");
  menu.Offer("league").OnClick(&screen, &UGLeagueScreen::OpenScreen);
}

}  // namespace clank
