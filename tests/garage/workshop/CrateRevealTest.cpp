#include "app/launch/Game.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Layout.h"
#include "garage/reveal/ItemGainedUIScreen.h"
#include "garage/workshop/Tapping.h"

namespace clank::test {
namespace {

PartList Axes(std::size_t count) {
  return PartList(count, MakePart(EPartSlot::Weapon, static_cast<int>(EWeapon::Axe)));
}

ItemGainedUIScreen& LoadScreen() {
  LaunchVeteran();
  return Layout::Load<ItemGainedUIScreen>(Scene::Level(), "garage/reveal/ItemGainedUIScreen");
}

TEST(CrateReveal, TheMenuPaysACrateOnceAndOnArrival) {
  InstallProfile("veteran");
  const Game game({});
  ASSERT_TRUE(RunUntil(CGameManager::CanChangeScene));
  RunSeconds(3);
  const int coins = CPlayerData::CoinAmount();
  const int gems = CPlayerData::GemAmount();
  const ItemGainedUIScreen& screen = *Scene::FindAll<ItemGainedUIScreen>().at(0);

  Deliver(CEventUI_OpenWeaponGainedUI{Axes(1), ECrateType::Super, 1200, 7});
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 1200);
  EXPECT_EQ(TextOf(screen, "crateName"), "Super Crate");
  EXPECT_TRUE(GameInstance::m_IsOpeningCrate);

  TapOn(screen, "openCrate");
  for (const std::string& name : {Axes(1)[0]->GetName(), std::string("Gold"), std::string("Gem")}) {
    EXPECT_EQ(TextOf(screen, "itemName"), name);
    TapOn(screen, "nextItem");
  }
  RunSeconds(0.4f);
  TapOn(screen, "collect");
  EXPECT_FALSE(GameInstance::m_IsOpeningCrate);
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 1200);
  EXPECT_EQ(CPlayerData::GemAmount(), gems + 7);
  EXPECT_EQ(CPlayerData::m_PartCollectedAmount, 1);
}

TEST(CrateReveal, ACrateThatComesDuringARevealIsPaidAtOnceAndShownNext) {
  const ItemGainedUIScreen& screen = LoadScreen();
  const auto& finished = Heard<CEventPlayer_FinishedGetCrateItem>();
  const int coins = CPlayerData::CoinAmount();
  Deliver(CEventUI_OpenWeaponGainedUI{Axes(24), ECrateType::MegaJumbo, 100, 1});
  TapOn(screen, "openCrate");
  Deliver(CEventUI_OpenWeaponGainedUI{Axes(2), ECrateType::Head, 10, 0});
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 110);

  TapOn(screen, "collectAll");
  EXPECT_EQ(screen.Find("tiles")->ChildCount(), 26);
  RunSeconds(2.4f);
  EXPECT_FALSE(Shows(screen, "collect"));
  RunSeconds(0.3f);
  TapOn(screen, "closeArea");
  EXPECT_TRUE(GameInstance::m_IsOpeningCrate);
  EXPECT_EQ(TextOf(screen, "crateName"), "Crate");

  TapOn(screen, "openCrate");
  TapOn(screen, "collectAll");
  EXPECT_EQ(screen.Find("tiles")->ChildCount(), 3);
  RunSeconds(0.4f);
  TapOn(screen, "collect");
  EXPECT_EQ(finished.size(), 2U);
  EXPECT_FALSE(Shows(screen, "screenGroup"));
  EXPECT_EQ(CPlayerData::CoinAmount(), coins + 110);
}

TEST(CrateReveal, ACardShowsTheStatsAndTuningOfItsKind) {
  const ItemGainedUIScreen& screen = LoadScreen();
  const PartPtr shield = MakePart(EPartSlot::Weapon, static_cast<int>(EWeapon::ENShield));
  shield->m_TuneType = ETuneType::Energy;
  shield->m_PartRarity = EPartRarity::Legendary;
  const PartPtr head = MakePart(EPartSlot::Head, 1);
  head->m_TuneType = static_cast<ETuneType>(2);
  head->m_TuneLevel = 4;
  Deliver(CEventUI_OpenWeaponGainedUI{{shield, head}, ECrateType::Normal});

  TapOn(screen, "openCrate");
  EXPECT_EQ(TextOf(screen, "tuneText"), "Energy + 3");
  EXPECT_TRUE(Shows(screen, "shield") && Shows(screen, "energy") && Shows(screen, "rarityGlow"));
  EXPECT_FALSE(Shows(screen, "attack") || Shows(screen, "health"));

  TapOn(screen, "nextItem");
  EXPECT_EQ(TextOf(screen, "tuneText"), "HP + 20%");
  EXPECT_TRUE(Shows(screen, "health") && Shows(screen, "chipSlots"));
  EXPECT_FALSE(Shows(screen, "energy") || Shows(screen, "rarityGlow"));
}

}  // namespace
}  // namespace clank::test
