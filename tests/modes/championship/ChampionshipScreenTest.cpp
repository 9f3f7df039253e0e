// The championship screen in the menu, against the built-in server.

#include "backend/gateway/PlayFabLogin.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

/// Past the champion's defeat and the epilogue: the championship offers to start again.
constexpr int kStoryDone = 15;

ChampionshipPlayerData& OwnEntry() {
  for (const auto& entry : PlayFabLogin::m_ChampionshipPlayerDataList) {
    if (entry->playfabID == PlayFabLogin::m_PlayerPlayFabID) return *entry;
  }
  throw std::runtime_error("The player is not in the bracket");
}

/// The menu of a tier-12 player, with a bracket and a round that has just ended with `wins` to the player.
void EndRoundWith(int wins) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return PlayFabLogin::m_FinishChampWinCountLoading; }));
  OwnEntry().winCount = wins;
  CEventManager::QueueEvent(CEventPlayer_ChampionshipTimeReachedNextRound{});
  RunFrames(2);
}

TEST(ChampionshipScreen, ARoundThatEndedInTheTopThreePromotesAndPaysOnce) {
  EndRoundWith(999);
  const int coinsAtStart = CPlayerData::m_CoinAmount;
  const int pointsBefore = PlayFabLogin::m_GlobalRankPlayerData->winCount;
  Tap("MainMenu/championship");
  ASSERT_TRUE(Shows("tierUpScreen"));
  EXPECT_EQ(TextOf("tierUpScreen/endRank"), "1");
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
  EXPECT_EQ(PlayFabLogin::m_GlobalRankPlayerData->winCount, pointsBefore + 34000);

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
  ASSERT_TRUE(RunUntil([] { return PlayFabLogin::m_FinishChampWinCountLoading; }));
  Tap("MainMenu/championship");
  EXPECT_FALSE(Shows("tierUpScreen"));
  EXPECT_EQ(CPlayerData::m_PlayerRank, 13);
  EXPECT_EQ(PlayFabLogin::m_GlobalRankPlayerData->winCount, pointsBefore + 34000);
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
  EXPECT_FALSE(PlayFabLogin::m_FinishChampWinCountLoading);
  EXPECT_TRUE(RunUntil([] { return PlayFabLogin::m_FinishChampWinCountLoading; }));
  EXPECT_EQ(CPlayerData::m_PlayerRank, 12);
}

TEST(ChampionshipScreen, AnInstantPromotionDuringTheTutorialWaitsForItsEnd) {
  OpenMenu("veteran");
  ASSERT_TRUE(RunUntil([] { return PlayFabLogin::m_FinishChampWinCountLoading; }));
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
  ASSERT_TRUE(RunUntil([] { return PlayFabLogin::m_FinishChampWinCountLoading; }));
  CPlayerData::m_PlayerRank = CPlayerData::kTopRank;
  GameInstance::m_CanReincarnate = true;
  CPlayerData::m_CurrentStoryIndex = kStoryDone;
  Tap("MainMenu/championship");
  Tap("ChampionshipScreen/reincarnation");

  const std::string account = std::exchange(PlayFabLogin::m_PlayerPlayFabID, "");
  Tap("reincarnationScreen/confirm");
  EXPECT_EQ(CPlayerData::m_PlayerRank, CPlayerData::kTopRank);
  EXPECT_EQ(CPlayerData::m_ReincarnationCount, 0);
  EXPECT_TRUE(GameInstance::m_CanReincarnate);

  PlayFabLogin::m_PlayerPlayFabID = account;
  Tap("ChampionshipScreen/reincarnation");
  Tap("reincarnationScreen/confirm");
  EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
  EXPECT_EQ(CPlayerData::m_ReincarnationCount, 1);
}

}  // namespace
}  // namespace clank::test
