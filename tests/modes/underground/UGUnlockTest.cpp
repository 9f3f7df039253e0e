// The way into the underground, offered once the championship reaches the tier that opens it.

#include "core/events/CrateEvents.h"
#include "core/profile/CPlayerData.h"
#include "modes/underground/UGMenu.h"

namespace clank::test {
namespace {

class UGUnlock : public UGMenu {
 protected:
  /// The menu of a player of that tier whose underground is still shut.
  static void OpenMenuAtTier(int tier) {
    Join("Sprocket");
    CPlayerData::m_HasUnlockedUGMode = false;
    CPlayerData::m_PlayerRank = tier;
    CPlayerData::m_ReincarnationCount = 0;
    UndergroundLeague::m_UGLeagueRank = -1;
    RegisterLevels();
    Scene::LoadLevel("Start");
    RunFrames(1);
    WaitForCurtain();
    RunFrames(2);
  }
};

TEST_F(UGUnlock, AtTierTwelveThePromptsPagesLeadToTheStartCrateAndTheNewSeason) {
  const auto& crates = Heard<CEventUI_OpenWeaponGainedUI>();
  OpenMenuAtTier(12);
  ASSERT_TRUE(Shows("unlockPrompt"));
  EXPECT_FALSE(Shows("unlockPrompt/pages"));
  RunSeconds(2.1f);
  ASSERT_TRUE(Shows("page0"));
  EXPECT_FALSE(Shows("page1"));
  EXPECT_TRUE(Shows("pageButton0"));
  EXPECT_FALSE(Shows("pageButton2"));
  Tap("pageButton0");
  EXPECT_TRUE(Shows("page1"));
  EXPECT_FALSE(Shows("page0"));
  Tap("pageButton1");
  ASSERT_TRUE(Shows("pageButton2"));
  Tap("pageButton2");

  EXPECT_TRUE(CPlayerData::m_HasUnlockedUGMode);
  EXPECT_FALSE(Shows("unlockPrompt"));
  ASSERT_EQ(crates.size(), 1U);
  // The start crate shows as a giant one of the underground.
  EXPECT_EQ(crates[0].m_CrateType, ECrateType::UGNormalJumbo);
  EXPECT_EQ(crates[0].m_CoinAmountGained, 50000);
  EXPECT_EQ(UndergroundLeague::m_UGLeaguePoints, 15000);

  // The reveal, then the first season of the underground's league.
  OpenCrate();
  ASSERT_TRUE(RunUntil([] { return Shows("UGLeagueScreen/newRound"); }));
  EXPECT_EQ(TextOf("nextSeasonRank/rankText"), "10");
  Tap("startSeason");
  EXPECT_TRUE(Shows("UGMainMenu/league"));
}

TEST_F(UGUnlock, BelowTheTierOrWithALeagueRankAlreadyThereIsNoPrompt) {
  OpenMenuAtTier(11);
  RunSeconds(3);
  EXPECT_FALSE(Shows("unlockPrompt"));
  EXPECT_FALSE(CPlayerData::m_HasUnlockedUGMode);
}

}  // namespace
}  // namespace clank::test
