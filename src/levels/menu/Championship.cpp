// The championship of the main league: its screen with the bracket's rows, and the tier map.

#include "battle/display/PointPopupDisplay.h"
#include "core/assets/PartImage_ScriptableObject.h"
#include "core/parts/BasePartDataStruct.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "levels/menu/StartLevel.h"
#include "modes/championship/ChampionshipScreen_UI.h"
#include "modes/championship/TierMapScreen_UI.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/global/GlobalLeaderboardScreen.h"

namespace clank {
namespace {

constexpr int kRows = 15;
constexpr int kTopRows = 3;
/// Four above the player and four below.
constexpr int kWindowRows = 9;
/// One more than the top tier, for the card that leaving it opens.
constexpr int kCards = CPlayerData::kTopRank + 1;
// The strip's limits, so that the first and the last card can each be brought to the middle.
constexpr float kMapLeftmost = -12200;
constexpr float kMapRightmost = 300;

std::vector<Ref<ChampionshipRanking_UI>> AddRows(GameObject& list, int count, bool canFight,
                                                 const Layout::Properties& size = {}) {
  std::vector<Ref<ChampionshipRanking_UI>> rows;
  for (int place = 0; place < count; ++place) {
    GameObject& row = Layout::Load(list, "modes/championship/RankingRow", size);
    row.SetName(fmt::format("{}{}", list.Name(), place));
    auto& ranking = row.AddComponent<ChampionshipRanking_UI>();
    ranking.m_ShowFightButton = canFight;
    rows.emplace_back(ranking);
  }
  return rows;
}

void AddGlobalBoard(StartLevel& start) {
  auto& board = Layout::Load<GlobalLeaderboardScreen>(start.root, "modes/global/GlobalBoardScreen");
  board.m_RankUITop3List =
      AddRows(*board.Find("top3"), kTopRows, true, {{"width", 820}, {"pointsIcon", std::string("globe")}});
  board.m_RankUIList = AddRows(*board.Find("window"), kWindowRows, true,
                               {{"width", 900}, {"height", 92}, {"pointsIcon", std::string("globe")}});
  start.base.menu->Offer("globalStar").OnClick(&board, &GlobalLeaderboardScreen::OpenScreen);
}

TierMapScreen_UI& AddTierMap(GameObject& level) {
  auto& map = Layout::Load<TierMapScreen_UI>(level, "modes/championship/TierMapScreen");
  GameObject& cards = *map.Find("cards");
  for (int tier = 1; tier <= kCards; ++tier) {
    GameObject& card = Layout::Load(cards, "modes/championship/TierCard");
    card.SetName(fmt::format("tier{}", tier));
    GameObject& weapon = *card.Find("weapon");
    if (const PartList unlocked = WeaponsUnlockedLeaving(tier); !unlocked.empty()) {
      weapon.SetName(fmt::format("weapon{}", tier));
      const PartPtr& first = unlocked.front();
      weapon.Find<Image>("picture")->SetPicture(
          PartImage_ScriptableObject::PictureOf(EPartSlot::Weapon, first->ModelIndex()));
    } else {
      weapon.SetActive(false);
      card.Find("topNote")->SetActive(true);
      card.Find<Label>("topNote/note")
          ->SetTerm(tier == CPlayerData::kTopRank ? Term("The top tier: beat the champion here")
                                                  : Term("Reincarnate to climb again, one mastery level up"));
    }
    map.m_TierMapUIList.emplace_back(card.AddComponent<TierMap_UI>());
  }
  map.m_MinPosX = kMapLeftmost;
  map.m_MaxPosX = kMapRightmost;
  return map;
}

}  // namespace

void AddChampionship(StartLevel& start) {
  auto& screen = Layout::Load<ChampionshipScreen_UI>(start.root, "modes/championship/ChampionshipScreen");
  screen.m_RankUIList = AddRows(*screen.Find("rows"), kRows, false);
  TierMapScreen_UI& map = AddTierMap(start.root);
  map.m_MainUI = screen;
  screen.m_TierMapGrp = map;
  screen.m_MainMenu = start.base.menu;
  screen.m_RobotGrp = start.base.robot.root;
  // The list is not pulled down past its first row.
  screen.m_MinPosY = 0;
  start.base.menu->Offer("championship").OnClick(&screen, &ChampionshipScreen_UI::OpenScreen, true);
  // The tier's panel lies below the purses, where a gain would show.
  start.root.Find<PointPopupDisplay>("PointPopup")->m_ShowsInHeader = [group = screen.Find("screenGroup")] {
    return group && group->IsActiveInHierarchy();
  };
  AddGlobalBoard(start);
}

}  // namespace clank
