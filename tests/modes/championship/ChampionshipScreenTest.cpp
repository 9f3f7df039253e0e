// The championship screen in the menu, against the built-in server.

#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/UiElement.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/global/GlobalPoints.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

/// Past the champion's defeat and the epilogue: the championship offers to start again.
constexpr int kStoryDone = 15;

ChampionshipPlayerData& OwnEntry() {
  for (const auto& entry : ChampionshipBracket::m_ChampionshipPlayerDataList) {
    if (entry->playfabID == Session::m_PlayerPlayFabID) return *entry;
  }
  throw std::runtime_error("The player is not in the bracket");
}

/// The menu of a tier-12 player, with a bracket and a round that has just ended with `wins` to the player.
void EndRoundWith(int wins) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  OwnEntry().winCount = wins;
  CEventManager::QueueEvent(CEventPlayer_ChampionshipTimeReachedNextRound{});
  RunFrames(2);
}

/// Makes the bracket the player and the first `size` - 1 others of `full`, with the player in place `place`.
void SetBracket(const std::vector<std::shared_ptr<ChampionshipPlayerData>>& full, int size, int place) {
  auto& members = ChampionshipBracket::m_ChampionshipPlayerDataList;
  members.clear();
  int rivals = 0;
  for (const auto& entry : full) {
    if (entry->playfabID == Session::m_PlayerPlayFabID) {
      entry->winCount = 2 * (size - place) + 1;
    } else if (rivals < size - 1) {
      entry->winCount = 2 * (size - 1 - rivals++);
    } else {
      continue;
    }
    members.push_back(entry);
  }
  ASSERT_EQ(std::ssize(members), size);
  ChampionshipBracket::m_ChampMaxPlayerCountPublic = size;
}

CanvasRect BoundsOf(std::string_view path) {
  return Scene::Level().Find<UiElement>(path)->Bounds();
}

// A gain that shows while the screen is open, or that it opens over, keeps clear of the tier's panel.
TEST(ChampionshipScreen, AGainShowsClearOfTheTiersPanel) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  const auto overlaps = [] {
    const CanvasRect both =
        BoundsOf("PointPopup/displayGroup").Intersection(BoundsOf("ChampionshipScreen/nextTierGroup"));
    return !both.IsEmpty() ||
           !BoundsOf("PointPopup/displayGroup").Intersection(BoundsOf("ChampionshipScreen/tierNumber")).IsEmpty();
  };
  Deliver(CEventUI_OnAddGlobalPoint{120});
  RunFrames(2);
  ASSERT_TRUE(Shows("PointPopup/displayGroup"));
  Tap("MainMenu/screenGroup/championship");
  RunFrames(2);
  EXPECT_FALSE(overlaps());
  RunSeconds(2);
  Deliver(CEventUI_OnAddGlobalPoint{120});
  RunFrames(2);
  ASSERT_TRUE(Shows("PointPopup/displayGroup"));
  EXPECT_FALSE(overlaps());
  EXPECT_TRUE(BoundsOf("PointPopup/displayGroup").Intersection(BoundsOf("ChampionshipScreen/title")).IsEmpty());
}

TEST(ChampionshipScreen, TheListOpensOnThePlayersRowAndNeverScrollsPastItsRows) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  const std::vector<std::shared_ptr<ChampionshipPlayerData>> full = ChampionshipBracket::m_ChampionshipPlayerDataList;
  constexpr std::string_view kRows = "ChampionshipScreen/bracketList/clipArea/slider/rows/rows";
  struct Case {
    int size;
    int place;
  };
  for (const Case bracket :
       {Case{7, 1}, Case{7, 4}, Case{7, 7}, Case{10, 2}, Case{10, 9}, Case{15, 1}, Case{15, 8}, Case{15, 15}}) {
    SCOPED_TRACE(fmt::format("place {} of {}", bracket.place, bracket.size));
    SetBracket(full, bracket.size, bracket.place);
    Tap("MainMenu/championship");
    RunSeconds(3);
    const CanvasRect view = BoundsOf("ChampionshipScreen/bracketList/clipArea");
    const CanvasRect own = BoundsOf(fmt::format("{}{}", kRows, bracket.place - 1));
    EXPECT_GE(own.low.y, view.low.y);
    EXPECT_LE(own.high.y, view.high.y);
    // Rows above and below, or the end of the list with little room after it.
    const auto roomBelow = [&] { return BoundsOf(fmt::format("{}{}", kRows, bracket.size - 1)).low.y - view.low.y; };
    EXPECT_LE(roomBelow(), 41);
    int shown = 0;
    for (int row = 0; row < bracket.size; ++row) {
      const CanvasRect bounds = BoundsOf(fmt::format("{}{}", kRows, row));
      shown += bounds.low.y >= view.low.y && bounds.high.y <= view.high.y;
    }
    EXPECT_GE(shown, 3);

    // Long drags up stop with the last row at the bottom, and long drags down with the first under the heading.
    const auto drag = [](float from, float to) {
      PressAt({500, from});
      MoveTo({500, from + (to > from ? 20.0f : -20.0f)});
      MoveTo({500, to});
      ReleaseAt({500, to});
      RunSeconds(1);
    };
    drag(100, 880);
    drag(100, 880);
    EXPECT_GE(roomBelow(), -1);
    EXPECT_LE(roomBelow(), 41);
    drag(880, 100);
    drag(880, 100);
    EXPECT_NEAR(BoundsOf(fmt::format("{}0", kRows)).high.y, view.high.y - 160, 1);
    Tap("ChampionshipScreen/back");
  }
}

TEST(ChampionshipScreen, ARoundThatEndedInTheTopThreePromotesAndPaysOnce) {
  EndRoundWith(999);
  const int coinsAtStart = CPlayerData::m_CoinAmount;
  const int pointsBefore = GlobalPoints::m_GlobalRankPlayerData->winCount;
  Tap("MainMenu/championship");
  ASSERT_TRUE(Shows("tierUpScreen"));
  EXPECT_EQ(TextOf("tierUpScreen/endRank"), "1st");
  EXPECT_EQ(TextOf("tierUpScreen/endInfo"), "You are promoted to Tier 13");
  EXPECT_EQ(TextOf("tierUpScreen/coinGet"), "43,000");
  EXPECT_EQ(TextOf("tierUpScreen/honorGet"), "34,000");
  EXPECT_TRUE(Shows("tierUpScreen/honorGet"));

  // The map moves on, and the new weapons are shown before anything is paid.
  Tap("tierUpScreen/roundNext");
  ASSERT_TRUE(Shows("TierMapScreen/screenGroup"));
  EXPECT_FALSE(Shows("TierMapScreen/back"));
  ASSERT_TRUE(RunUntil([] { return Shows("PartUnlockedScreen/screenGroup"); }));
  EXPECT_EQ(CPlayerData::m_PlayerRank, 12);
  EXPECT_EQ(GameInstance::m_CurrentWeaponUnlockedIndex, static_cast<int>(EWeapon::HeatMissle));
  // One for each of the two weapons.
  Tap("PartUnlockedScreen/continue");
  Tap("PartUnlockedScreen/continue");
  ASSERT_TRUE(RunUntil([] { return CPlayerData::m_PlayerRank == 13; }));
  EXPECT_EQ(GlobalPoints::m_GlobalRankPlayerData->winCount, pointsBefore + 34000);

  // The championship crate pays the place's coins as it opens; with the underground open, a crate of its own follows.
  ASSERT_TRUE(RunUntil([] { return Shows("openCrate"); }));
  EXPECT_EQ(CPlayerData::m_CoinAmount, coinsAtStart + 43000);
  for (int crate = 0; crate < 2; ++crate) {
    ASSERT_TRUE(RunUntil([] { return Shows("openCrate"); }));
    Tap("openCrate");
    Tap("collectAll");
    RunSeconds(2.5f);
    Tap("collect");
  }

  // The reveals end on the menu. The championship is not paid a second time.
  ASSERT_TRUE(RunUntil([] { return Shows("MainMenu/screenGroup"); }));
  ASSERT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  Tap("MainMenu/championship");
  EXPECT_FALSE(Shows("tierUpScreen"));
  EXPECT_EQ(CPlayerData::m_PlayerRank, 13);
  EXPECT_EQ(GlobalPoints::m_GlobalRankPlayerData->winCount, pointsBefore + 34000);
}

// Below the podium a place earns no global points, and the screen shows no row of them.
TEST(ChampionshipScreen, APlaceBelowThePodiumShowsNoGlobalPoints) {
  EndRoundWith(1);
  Tap("MainMenu/championship");
  ASSERT_TRUE(Shows("tierUpScreen"));
  EXPECT_GT(std::stoi(TextOf("tierUpScreen/endRank")), 3);
  EXPECT_EQ(TextOf("tierUpScreen/endInfo"), "You didn't get promoted this time");
  EXPECT_TRUE(Shows("tierUpScreen/coinGet"));
  EXPECT_FALSE(Shows("tierUpScreen/honorGet"));
}

// The underground crate that follows the round's own waits in the profile, as a relaunch that cut the reveal short
// would find it, and the next menu opens it once.
TEST(ChampionshipScreen, ARoundsUndergroundCrateLeftUnopenedIsOpenedAtTheNextMenu) {
  EndRoundWith(1);
  const auto& crates = Heard<CEventUI_OpenWeaponGainedUI>();
  Tap("MainMenu/championship");
  Tap("tierUpScreen/roundNext");
  ASSERT_TRUE(RunUntil([] { return Shows("openCrate"); }));
  ASSERT_EQ(crates.size(), 1U);
  EXPECT_EQ(crates[0].m_CrateType, ECrateType::Normal);
  ASSERT_EQ(CPlayerData::m_OwedCrates.size(), 1U);
  EXPECT_EQ(CPlayerData::m_OwedCrates[0].crate, ECrateType::UGMini);

  Scene::LoadLevel("Start");
  RunFrames(1);
  WaitForCurtain();
  ASSERT_TRUE(RunUntil([] { return Shows("openCrate"); }));
  ASSERT_EQ(crates.size(), 2U);
  EXPECT_EQ(crates[1].m_CrateType, ECrateType::UGMini);
  EXPECT_TRUE(CPlayerData::m_OwedCrates.empty());
  Tap("openCrate");
  Tap("collectAll");
  RunSeconds(2.5f);
  Tap("collect");
  RunSeconds(2);
  EXPECT_EQ(crates.size(), 2U);
}

// The tiers at the top unlock no weapon, and say instead what they lead to.
TEST(TierMap, TheTopCardsSayWhatComesInsteadOfAWeapon) {
  OpenMenu("champion");
  Tap("MainMenu/championship");
  Tap("ChampionshipScreen/tierMap");
  EXPECT_TRUE(Shows("tier22/weapon22"));
  EXPECT_FALSE(Shows("tier22/topNote"));
  for (const char* card : {"tier23", "tier24"}) {
    const GameObject& tier = *Scene::Level().Find(card);
    EXPECT_TRUE(tier.Find("topNote")->IsActiveInHierarchy()) << card;
    EXPECT_FALSE(tier.Find<Label>("topNote/note")->Text().empty()) << card;
  }
}

TEST(ChampionshipScreen, ARoundWithoutAWinPaysNothingAndLoadsTheNextBracket) {
  EndRoundWith(0);
  Tap("MainMenu/championship");
  EXPECT_FALSE(Shows("tierUpScreen"));
  EXPECT_FALSE(GameInstance::m_IsChampionshipTimerReached);
  EXPECT_FALSE(ChampionshipBracket::m_FinishChampWinCountLoading);
  EXPECT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  EXPECT_EQ(CPlayerData::m_PlayerRank, 12);
}

TEST(ChampionshipScreen, AnInstantPromotionDuringTheTutorialWaitsForItsEnd) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  OwnEntry().winCount = 6;
  CPlayerData::m_HasFinishedTutorial = false;
  Deliver(CEventPlayer_ChampionshipInstantWin{});
  RunFrames(2);
  EXPECT_FALSE(Shows("tierUpScreen"));

  Deliver(CEventPlayer_TutorialFinished{true});
  RunFrames(2);
  ASSERT_TRUE(Shows("tierUpScreen"));
  EXPECT_TRUE(Shows("tierUpScreen/instantPromote"));
  EXPECT_FALSE(Shows("tierUpScreen/roundPlace"));
  EXPECT_EQ(TextOf("tierUpScreen/endInfo"), "You are promoted to Tier 13");
}

TEST(ChampionshipScreen, ReincarnationKeepsTheCareerWhenTheServerCannotRecordIt) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return ChampionshipBracket::m_FinishChampWinCountLoading; }));
  CPlayerData::m_PlayerRank = CPlayerData::kTopRank;
  GameInstance::m_CanReincarnate = true;
  CPlayerData::m_CurrentStoryIndex = kStoryDone;
  Tap("MainMenu/championship");
  Tap("ChampionshipScreen/reincarnation");

  const std::string account = std::exchange(Session::m_PlayerPlayFabID, "");
  Tap("reincarnationScreen/confirm");
  EXPECT_EQ(CPlayerData::m_PlayerRank, CPlayerData::kTopRank);
  EXPECT_EQ(CPlayerData::m_ReincarnationCount, 0);
  EXPECT_TRUE(GameInstance::m_CanReincarnate);

  Session::m_PlayerPlayFabID = account;
  Tap("ChampionshipScreen/reincarnation");
  Tap("reincarnationScreen/confirm");
  EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
  EXPECT_EQ(CPlayerData::m_ReincarnationCount, 1);
}

}  // namespace
}  // namespace clank::test
