/*
 * Checks what comes out of each kind of crate: the number and type of parts, the coins and gems,
 * the rarities, and the counters that shift the chances of later rolls. Open does the common work
 * by rolling a crate, running a frame and returning the one announcement heard. The profile and
 * the chance modifiers are static and each roll may move them, so tests that measure chances set
 * them again before rolling. Seeds keep the statistical checks repeatable.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "backend/cloud/PlayFabSaveData.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/crates/CrateBox.h"
#include "engine/scene/Random.h"
#include "modes/championship/Championship.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using enum ECrateType;
using R = EPartRarity;
using P = CPlayerData;

// The finished tutorial matters: without it a Super crate gives a fixed set of parts instead of a
// roll.
void SetUpPlayer() {
  GameInstance::Instance();
  P::m_PlayerRank = 12;
  P::m_HasFinishedTutorial = true;
  Championship::m_ChampionshipTier = 12;
}

/// Opens one crate and returns its announcement.
CEventUI_OpenWeaponGainedUI Open(ECrateType type, int coins = 0, int gems = 0, int tier = 1) {
  static std::vector<CEventUI_OpenWeaponGainedUI>& heard = Heard<CEventUI_OpenWeaponGainedUI>();
  // Old announcements are dropped first, so the count below belongs to this roll alone.
  heard.clear();
  CrateBox::GetCrateContent(type, coins, gems, tier);
  RunFrames(1);
  EXPECT_EQ(heard.size(), 1u) << EnumName(type);
  // Calling back() on an empty list is undefined, so a roll without an announcement returns a
  // blank one after the failed check.
  return heard.empty() ? CEventUI_OpenWeaponGainedUI{} : heard.back();
}

// Adds up the six part lists of one mode, so that a part filed under the wrong mode shows up as a
// wrong total.
std::size_t InventorySize(EGameMode mode) {
  const InventoryPartData& inventory = InventoryBase::GetInventoryList(mode);
  return inventory.m_CorePartList.size() + inventory.m_HeadPartList.size() + inventory.m_ArmPartList.size() +
         inventory.m_LegPartList.size() + inventory.m_WeaponPartList.size() + inventory.m_ChipPartList.size();
}

// Each row rolls one kind with 1000 coins and 3 gems asked for, and states what the announcement
// must show. Some kinds are shown as another: Championship as Super, UGStartCrate as UGNormalJumbo
// and StoryBoss as Normal. StoryBoss also pays 15000 coins whatever was passed, because it reads
// that argument as the number of the boss.
TEST(CrateRolls, EveryKindFilesItsPartsAndAnnouncesWhatThePlayerIsPaid) {
  SetUpPlayer();
  Random::Seed(7);
  auto& coinEvents = Heard<CEventPlayer_AddCoin>();
  auto& gemEvents = Heard<CEventPlayer_AddGem>();
  constexpr int kCoins = 1000, kGems = 3;
  const struct {
    ECrateType type;
    std::size_t parts;
    ECrateType shownAs;
    EGameMode mode;
    /// -1: paid directly; -2: the crate's own amount.
    int coins, gems;
    EPartSlot onlyKind = EPartSlot::None;
  } cases[] = {
      {Normal, 5, Normal, EGameMode::BASE, kCoins, kGems},
      {Super, 8, Super, EGameMode::BASE, kCoins, kGems},
      {Core, 6, Core, EGameMode::BASE, kCoins, kGems, EPartSlot::Core},
      {Head, 6, Head, EGameMode::BASE, kCoins, kGems, EPartSlot::Head},
      {Arm, 6, Arm, EGameMode::BASE, kCoins, kGems, EPartSlot::Arm},
      {Leg, 6, Leg, EGameMode::BASE, kCoins, kGems, EPartSlot::Leg},
      {Weapon, 8, Weapon, EGameMode::BASE, kCoins, kGems, EPartSlot::Weapon},
      {Chip, 6, Chip, EGameMode::BASE, kCoins, kGems, EPartSlot::Chip},
      {Tournament, 6, Tournament, EGameMode::BASE, kCoins, kGems},
      {Legendary, 4, Legendary, EGameMode::BASE, kCoins, kGems},
      {MegaJumbo, 24, MegaJumbo, EGameMode::BASE, -1, -1},
      {Championship, 8, Super, EGameMode::BASE, kCoins, kGems},
      {NormalJumbo, 24, NormalJumbo, EGameMode::BASE, -1, -1},
      {UGNormal, 5, UGNormal, EGameMode::UG, kCoins, kGems},
      {UGSuper, 8, UGSuper, EGameMode::UG, kCoins, kGems},
      {UGLegendary, 7, UGLegendary, EGameMode::UG, -1, -1},
      {UGMini, 1, UGMini, EGameMode::UG, -2, kGems},
      {UGMegaJumbo, 24, UGMegaJumbo, EGameMode::UG, -1, -1},
      {UGNormalJumbo, 24, UGNormalJumbo, EGameMode::UG, -1, -1},
      {SkyWardenIAP, 9, SkyWardenIAP, EGameMode::UG, kCoins, kGems},
      {UGStartCrate, 23, UGNormalJumbo, EGameMode::UG, kCoins, 0},
      {StoryBoss, 4, Normal, EGameMode::BASE, 15000, 0},
      {BronzeOathIAP, 9, BronzeOathIAP, EGameMode::UG, kCoins, kGems},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    // Taken before the roll, since the parts are filed in the inventory as part of it.
    const std::size_t before = InventorySize(c.mode);
    coinEvents.clear();
    gemEvents.clear();
    const CEventUI_OpenWeaponGainedUI crate = Open(c.type, kCoins, kGems);
    EXPECT_EQ(crate.m_CrateType, c.shownAs);
    ASSERT_EQ(crate.m_PartGainList.size(), c.parts);
    EXPECT_EQ(InventorySize(c.mode), before + c.parts);
    for (const PartPtr& part : crate.m_PartGainList) {
      EXPECT_EQ(part->m_GameMode, c.mode);
      if (c.onlyKind != EPartSlot::None) {
        EXPECT_EQ(part->m_PartType, c.onlyKind);
      }
    }
    // These kinds pay through one coin event and one gem event and announce 0 of both, so the
    // player is not paid twice. The checks after this block are for amounts carried by the
    // announcement.
    if (c.coins == -1) {
      EXPECT_EQ(std::pair(crate.m_CoinAmountGained, crate.m_GemAmountGained), std::pair(0, 0));
      EXPECT_EQ(coinEvents.size(), 1u);
      EXPECT_EQ(gemEvents.size(), 1u);
      continue;
    }
    EXPECT_TRUE(coinEvents.empty() && gemEvents.empty());
    if (c.coins == -2) {
      // The 1000 coins asked for are ignored here. The crate draws its own amount, in steps of 500
      // from 1500 to 7000.
      EXPECT_EQ(crate.m_CoinAmountGained % 500, 0);
      EXPECT_THAT(crate.m_CoinAmountGained, testing::AllOf(testing::Ge(1500), testing::Le(7000)));
    } else {
      EXPECT_EQ(crate.m_CoinAmountGained, c.coins);
    }
    EXPECT_EQ(crate.m_GemAmountGained, c.gems);
  }

  // The last roll's list is the rack's own, and the next roll clears it: the announcement keeps a copy.
  const CEventUI_OpenWeaponGainedUI first = Open(Normal);
  CrateBox::GetCrateContent(Legendary, 0, 0, 1);
  EXPECT_EQ(first.m_PartGainList.size(), 5u);

  const auto& anything = Heard<CEventUI_OpenWeaponGainedUI>();
  // These numbers stand for no crate that can be rolled. They must be passed over without an
  // announcement, even with coins and gems given.
  for (const int empty : {0, 3, 4, 5, 6, 28, -1}) CrateBox::GetCrateContent(static_cast<ECrateType>(empty), 5, 5, 1);
  RunFrames(1);
  EXPECT_EQ(anything.size(), 1u);  // The Legendary crate's.
}

TEST(CrateRolls, CratesThatPayThemselvesQueueOnlyWhatWasAsked) {
  SetUpPlayer();
  const auto& coins = Heard<CEventPlayer_AddCoin>();
  const auto& gems = Heard<CEventPlayer_AddGem>();
  Open(MegaJumbo, 10000, 0);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].m_CoinValue, 10000);
  // An amount of 0 sends no event at all, rather than an event worth 0.
  EXPECT_TRUE(gems.empty());
}

TEST(CrateRolls, DefaultsForCoinsAndGems) {
  SetUpPlayer();
  Random::Seed(3);
  P::m_PlayerRank = 1;
  for (int i = 0; i < 200; ++i) {
    // A first argument of 0 asks for the default amount, and the second chooses the underground
    // range. At rank 1 the base amount lies between 2000 and 4900 in steps of 100.
    const int coins = CrateBox::CalculateCoinGain(0, false);
    EXPECT_TRUE(coins >= 2000 && coins <= 4900 && coins % 100 == 0) << coins;
    const int underground = CrateBox::CalculateCoinGain(0, true);
    EXPECT_TRUE(underground >= 5000 && underground < 30000) << underground;
    // Open passes 0 gems here, so the crate draws its own number.
    const int gems = Open(Super).m_GemAmountGained;
    EXPECT_TRUE(gems >= 2 && gems <= 9) << gems;
    const int ugGems = Open(UGSuper).m_GemAmountGained;
    EXPECT_TRUE(ugGems >= 6 && ugGems <= 14) << ugGems;
  }
  P::m_ReincarnationCount = 1;
  P::m_PlayerRank = 25;
  // For a player of rank 25 in a second career the default may grow, but not above 30000.
  for (int i = 0; i < 200; ++i) EXPECT_LE(CrateBox::CalculateCoinGain(0, false), 30000);
  // An amount other than 0 comes back unchanged in both modes.
  EXPECT_EQ(CrateBox::CalculateCoinGain(500, false), 500);
  EXPECT_EQ(CrateBox::CalculateCoinGain(500, true), 500);
  // This crate has no default of its own: asked for 0 coins, it gives 0.
  EXPECT_EQ(Open(UGStartCrate).m_CoinAmountGained, 0);
}

/// What a rarity can do to the three modifiers: the least and the most, for U, Rr and L.
using Range6 = std::array<int, 6>;
using Row = std::array<Range6, 4>;  // Common, Uncommon, Rare, Legendary.

constexpr Range6 kNone{};
// Each inner list is one rarity, and its six numbers are three pairs of least and most. In this
// row a Common part raises the first modifier by 5 to 24, the second by exactly 2 and the third by
// exactly 1. A Rare part lowers them by 15 to 34, by 100 and by 20.
constexpr Row kRowS{
    {{5, 24, 2, 2, 1, 1}, {-74, -25, 1, 1, 0, 0}, {-34, -15, -100, -100, -20, -20}, {0, 0, -80, -80, -100, -100}}};
constexpr Row kRowT{{{10, 10, 0, 0, 0, 0}, {-25, -25, 0, 0, 0, 0}, kNone, kNone}};
constexpr Row kRowC{
    {{0, 0, 5, 39, 1, 1}, {0, 0, 5, 19, -1, -1}, {0, 0, -64, -25, -30, -30}, {0, 0, -100, -100, -149, -50}}};
constexpr Row kRowJ{{{0, 0, 3, 14, 1, 4}, {0, 0, 1, 9, 1, 1}, {0, 0, -99, -40, -3, -3}, {0, 0, -79, -30, -99, -40}}};
constexpr Row kRowN{{{10, 39, 1, 2, 0, 0}, {-79, -20, 1, 1, 0, 0}, {-19, -10, -99, -40, 0, 0}, kNone}};
constexpr Row kRowG{{{2, 9, 1, 1, 0, 0}, {-59, -25, -5, -5, 0, 0}, {0, 0, -100, -100, 0, 0}, kNone}};
constexpr Row kRowV{
    {{10, 29, 1, 1, 0, 0}, {-74, -25, 0, 0, 0, 0}, {-34, -15, -100, -100, -100, -100}, {0, 0, -200, -200, -200, -200}}};
constexpr Row kRowM{{{1, 4, 0, 0, 0, 0}, {-99, -40, -20, -20, 0, 0}, {0, 0, -100, -100, -80, -80}, kNone}};
constexpr Row kRowNormal{{{2, 9, 1, 1, 0, 0}, {-59, -25, -5, -5, 0, 0}, {0, 0, -80, -80, 0, 0}, kNone}};
constexpr Row kRowChampion{
    {{5, 19, 2, 2, 1, 1}, {-54, -30, 1, 1, 0, 0}, {-49, -5, -100, -100, -2, -2}, {0, 0, -100, -100, -300, -300}}};
// All zeros: crates with this row must leave the three modifiers exactly as they were.
constexpr Row kNoPity{};

// Rolls each kind from many starting values and compares the shift of each modifier with the sum
// of what the parts that came out allow. The exact draw inside a range is unknown to the test, so
// it checks a lower and an upper bound instead of one value.
TEST(CrateRolls, PityCountersMoveByTheRaritiesThatCameOut) {
  SetUpPlayer();
  Random::Seed(11);
  const struct {
    ECrateType type;
    const Row& row;
    /// The first parts, which move nothing.
    std::size_t first;
  } cases[] = {
      {Normal, kRowNormal, 0},    {Super, kRowS, 1},       {Championship, kRowChampion, 1},
      {Tournament, kRowT, 1},     {Chip, kRowC, 1},        {Weapon, kRowC, 1},
      {MegaJumbo, kRowJ, 2},      {NormalJumbo, kRowN, 2}, {UGNormal, kRowG, 0},
      {UGStartCrate, kRowG, 0},   {UGSuper, kRowV, 1},     {UGLegendary, kRowJ, 1},
      {UGMini, kRowM, 0},         {UGMegaJumbo, kRowJ, 2}, {UGNormalJumbo, kRowN, 2},
      {Legendary, kNoPity, 0},    {Core, kNoPity, 0},      {StoryBoss, kNoPity, 0},
      {SkyWardenIAP, kNoPity, 0},
  };
  constexpr std::array kStarts{-100, 0, 60, 200, 700};
  std::map<std::pair<ECrateType, EPartRarity>, int> seen;
  for (int round = 0; round < 60; ++round) {
    for (const auto& c : cases) {
      SCOPED_TRACE(EnumName(c.type));
      // The three divisors make the starting values change at different speeds, so they meet in
      // many combinations. In round 7 the indexes are 2, 1 and 2, which gives 60, 0 and 60.
      P::m_UncommonChanceModifier = kStarts[static_cast<std::size_t>(round) % kStarts.size()];
      P::m_RareChanceModifier = kStarts[static_cast<std::size_t>(round / 5) % kStarts.size()];
      P::m_LegendaryChanceModifier = kStarts[static_cast<std::size_t>(round / 3) % kStarts.size()];
      const std::array before{P::m_UncommonChanceModifier, P::m_RareChanceModifier, P::m_LegendaryChanceModifier};
      const PartList parts = Open(c.type, 1, 1, 12).m_PartGainList;
      Range6 expected{};
      // The leading parts of some crates move no counter, so the sum starts behind them.
      for (std::size_t i = c.first; i < parts.size(); ++i) {
        const auto rarity = static_cast<std::size_t>(parts[i]->m_PartRarity);
        // The rarity is used as an index into a row of four, so a larger value has to stop the
        // test here.
        ASSERT_LT(rarity, 4u);
        ++seen[{c.type, parts[i]->m_PartRarity}];
        // The bounds add up part by part. Two Common parts under kRowS allow the first modifier to
        // rise by 10 to 48.
        for (std::size_t k = 0; k < 6; ++k) expected[k] += c.row[rarity][k];
      }
      const std::array after{P::m_UncommonChanceModifier, P::m_RareChanceModifier, P::m_LegendaryChanceModifier};
      for (std::size_t m = 0; m < 3; ++m) {
        const int moved = after[m] - before[m];
        EXPECT_TRUE(moved >= expected[2 * m] && moved <= expected[2 * m + 1])
            << "modifier " << m << " moved " << moved << " in round " << round;
      }
    }
  }
  // The thresholds let every rarity of a rule through somewhere in these rounds.
  for (const ECrateType type : {Normal, Super, Chip, MegaJumbo, UGNormal, UGSuper, UGMini}) {
    // The product is above 0 only if both groups came up at least once. A missing key in the map
    // counts as 0.
    const int common = seen[{type, R::Common}] + seen[{type, R::Uncommon}];
    const int rare = seen[{type, R::Rare}];
    EXPECT_GT(common * rare, 0) << EnumName(type);
  }
  const int legendaries = seen[{Super, R::Legendary}] * seen[{UGSuper, R::Legendary}] * seen[{Chip, R::Legendary}];
  EXPECT_GT(legendaries, 0);
}

TEST(CrateRolls, ANewProfileFindsTheChancesThePityStartsFrom) {
  SetUpPlayer();
  Random::Seed(5);
  std::map<EPartRarity, int> normal, super, legendary;
  constexpr int kCrates = 600;
  for (int i = 0; i < kCrates; ++i) {
    // Each roll moves the modifiers, so they go back to 0 before the next one. Otherwise the
    // measured share would drift away from that of a new profile.
    P::m_UncommonChanceModifier = P::m_RareChanceModifier = P::m_LegendaryChanceModifier = 0;
    for (const PartPtr& part : Open(Normal).m_PartGainList) ++normal[part->m_PartRarity];
    P::m_UncommonChanceModifier = P::m_RareChanceModifier = P::m_LegendaryChanceModifier = 0;
    const PartList parts = Open(Super).m_PartGainList;
    // The first part is left out, as it does not follow the chances measured here.
    for (std::size_t p = 1; p < parts.size(); ++p) ++super[parts[p]->m_PartRarity];
    const PartList best = Open(Legendary).m_PartGainList;
    EXPECT_EQ(best[0]->m_PartRarity, R::Legendary);
    for (std::size_t p = 1; p < best.size(); ++p) ++legendary[best[p]->m_PartRarity];
  }
  EXPECT_EQ(normal[R::Rare], 0);
  // Five parts from each of 600 crates make 3000 draws, of which about 450 should be Uncommon.
  EXPECT_NEAR(normal[R::Uncommon] / (5.0 * kCrates), 0.15, 0.02);
  EXPECT_EQ(super[R::Legendary], 0);
  // The first of the four parts is Legendary every time, so only the other three count: 1800
  // draws, about 720 of them Legendary and the rest Rare.
  EXPECT_NEAR(legendary[R::Legendary] / (3.0 * kCrates), 0.40, 0.03);
  EXPECT_EQ(legendary[R::Legendary] + legendary[R::Rare], 3 * kCrates);
}

TEST(CrateRolls, FixedCratesHoldTheirOwnParts) {
  SetUpPlayer();
  P::m_HasFinishedTutorial = false;
  const PartList tutorial = Open(Super).m_PartGainList;
  EXPECT_EQ(tutorial[0]->m_PartRarity, R::Rare);
  for (const std::size_t place : {1u, 5u}) EXPECT_EQ(tutorial[place]->m_WeaponIndex, EWeapon::Laser);
  EXPECT_EQ(tutorial[6]->m_CoreIndex, ECore::Light);
  EXPECT_EQ(tutorial[6]->m_TuneType, ETuneType::EnergyWeapon);
  EXPECT_EQ(tutorial[6]->m_PartRarity, R::Uncommon);
  // The tutorial's crate must not count as an opened Super crate.
  EXPECT_EQ(P::m_SuperCrateOpenAmount, 0);

  // For this kind the coin argument carries the boss number. Boss 3 gives Garuda parts, while 0
  // and 5 give Ronin. The casts work because heads and legs are numbered like the cores.
  for (const auto& [boss, model] : {std::pair{3, ECore::Garuda}, {0, ECore::Ronin}, {5, ECore::Ronin}}) {
    const PartList parts = Open(StoryBoss, boss).m_PartGainList;
    EXPECT_EQ(parts[0]->m_HeadIndex, static_cast<EHead>(model));
    EXPECT_EQ(parts[1]->m_CoreIndex, model);
    EXPECT_EQ(parts[3]->m_LegIndex, static_cast<ELeg>(model));
  }

  // Lowered first, so that the check after the roll proves the crate raised it.
  PlayFabSaveData::m_CanSyncInventoryToCloud = false;
  const PartList robot = Open(BronzeOathIAP).m_PartGainList;
  EXPECT_TRUE(PlayFabSaveData::m_CanSyncInventoryToCloud);
  EXPECT_EQ(robot[1]->m_TuneType, ETuneType::Missle);
  EXPECT_EQ(robot[1]->m_TuneLevel, 6);
  EXPECT_EQ(robot[4]->m_WeaponIndex, EWeapon::OathArcMissile);
  // The pointers are compared: the two weapons must be separate parts, not one part listed twice.
  EXPECT_NE(robot[4], robot[5]);
  EXPECT_EQ(robot[5]->m_PartRarity, R::Legendary);
  for (const PartPtr& part : robot) EXPECT_EQ(part->m_PartGrade, 1);

  // A championship crate at the first rank of a grade gives its further parts at that rank unless a draw says no.
  P::m_PlayerRank = 6;
  GameInstance::m_CurrentWeaponUnlockedIndex = static_cast<int>(EWeapon::GigaCannon);
  const PartList prize = Open(Championship).m_PartGainList;
  EXPECT_EQ(
      std::ranges::count_if(prize, [](const PartPtr& part) { return part->m_WeaponIndex == EWeapon::GigaCannon; }), 1);
  // The draws differ from part to part, so the check asks for at least five of the eight parts at
  // grade 1, not for an exact number.
  EXPECT_GE(std::ranges::count_if(prize, [](const PartPtr& part) { return part->m_PartGrade == 1; }), 5);
}

}  // namespace
}  // namespace clank::test
