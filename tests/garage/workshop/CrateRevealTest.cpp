/*
 * Sends crate events to the menu and steps through the reveal, by single items or by the summary,
 * while watching the purse. The reward is paid when the event arrives, so the taps that follow
 * must show it without paying again. A crate that arrives during a reveal waits for its turn on
 * screen but not for its money.
 */
#include "core/app/GameInstance.h"
#include "core/events/CrateEvents.h"
#include "core/profile/CPlayerData.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

// The list repeats one and the same part, which will do where only the number of items and their
// name matter.
PartList Axes(std::size_t count) {
  return PartList(count, MakePart(EPartSlot::Weapon, static_cast<int>(EWeapon::Axe)));
}

TEST(CrateReveal, TheMenuPaysACrateOnceAndOnArrival) {
  OpenMenu("veteran");
  const int coins = CPlayerData::CoinAmount();
  const int gems = CPlayerData::GemAmount();

  Deliver(CEventUI_OpenWeaponGainedUI{Axes(1), ECrateType::Super, 1200, 7});
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 1200);
  EXPECT_EQ(TextOf("crateName"), "Super Crate");
  EXPECT_TRUE(GameInstance::m_IsOpeningCrate);

  Tap("openCrate");
  // The coins are called what the purse calls them.
  for (const std::string& name : {Axes(1)[0]->GetName(), std::string("Coins"), std::string("Gem")}) {
    EXPECT_EQ(TextOf("itemName"), name);
    Tap("nextItem");
  }
  RunSeconds(0.4f);
  Tap("collect");
  EXPECT_FALSE(GameInstance::m_IsOpeningCrate);
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 1200);
  EXPECT_EQ(CPlayerData::GemAmount(), gems + 7);
  EXPECT_EQ(CPlayerData::m_PartCollectedAmount, 1);
}

TEST(CrateReveal, ACrateThatComesDuringARevealIsPaidAtOnceAndShownNext) {
  OpenMenu("veteran");
  const auto& finished = Heard<CEventPlayer_FinishedGetCrateItem>();
  const int coins = CPlayerData::CoinAmount();
  Deliver(CEventUI_OpenWeaponGainedUI{Axes(24), ECrateType::MegaJumbo, 100, 1});
  Tap("openCrate");
  Deliver(CEventUI_OpenWeaponGainedUI{Axes(2), ECrateType::Head, 10, 0});
  // Both crates are paid by now, 100 and 10 coins, though the second has not been shown.
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 110);

  Tap("collectAll");
  // 24 parts, one tile for the coins and one for the gem make 26. The second crate has no gems and
  // so no tile for them: 2 parts and the coins make 3.
  EXPECT_EQ(Scene::Level().Find("summary/tiles")->ChildCount(), 26);
  RunSeconds(2.4f);
  // The wait for the button grows with the number of tiles: 26 still hide it after 2.4 seconds,
  // while 3 are ready after 0.4.
  EXPECT_FALSE(Shows("collect"));
  RunSeconds(0.3f);
  Tap("closeArea");
  // Closing the first summary leads to the waiting crate, so the opening isn't over yet.
  EXPECT_TRUE(GameInstance::m_IsOpeningCrate);
  EXPECT_EQ(TextOf("crateName"), "Crate");

  Tap("openCrate");
  Tap("collectAll");
  EXPECT_EQ(Scene::Level().Find("summary/tiles")->ChildCount(), 3);
  RunSeconds(0.4f);
  Tap("collect");
  EXPECT_EQ(finished.size(), 2U);
  EXPECT_FALSE(Shows("ItemGainedUIScreen/screenGroup"));
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 110);
}

TEST(CrateReveal, ACardShowsTheStatsAndTuningOfItsKind) {
  OpenMenu("veteran");
  const PartPtr shield = MakePart(EPartSlot::Weapon, static_cast<int>(EWeapon::ENShield));
  shield->m_TuneType = ETuneType::Energy;
  shield->m_PartRarity = EPartRarity::Legendary;
  const PartPtr head = MakePart(EPartSlot::Head, 1);
  head->m_TuneType = static_cast<ETuneType>(2);
  head->m_TuneLevel = 4;
  Deliver(CEventUI_OpenWeaponGainedUI{{shield, head}, ECrateType::Normal});

  Tap("openCrate");
  // Energy tuning is shown as plain points, while HP tuning below is a percentage: level 4 gives
  // 20%.
  EXPECT_EQ(TextOf("nextItem/tuneText"), "Energy + 3");
  EXPECT_TRUE(Shows("nextItem/shield") && Shows("nextItem/energy") && Shows("nextItem/rarityGlow"));
  EXPECT_FALSE(Shows("nextItem/attack") || Shows("nextItem/health"));

  Tap("nextItem");
  EXPECT_EQ(TextOf("nextItem/tuneText"), "HP + 20%");
  EXPECT_TRUE(Shows("nextItem/health") && Shows("nextItem/chipSlots"));
  EXPECT_FALSE(Shows("nextItem/energy") || Shows("nextItem/rarityGlow"));
}

}  // namespace
}  // namespace clank::test
