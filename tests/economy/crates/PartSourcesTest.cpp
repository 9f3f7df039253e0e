// Every model of every kind of part reaches the player by some path of play, and the tier map shows what the crates'
// pools open.

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

#include "core/app/GameInstance.h"
#include "core/events/CrateEvents.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/PartTables.h"
#include "core/parts/UnlockPools.h"
#include "core/profile/CPlayerData.h"
#include "economy/crates/CrateBox.h"
#include "engine/scene/Random.h"
#include "engine/storage/Content.h"
#include "modes/championship/Championship.h"
#include "modes/championship/TierMapScreen_UI.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using P = CPlayerData;

/// The models that the player can have, by kind.
using Found = std::map<EPartSlot, std::set<int>>;

/// After the fifty ranks of the underground league.
constexpr int kLegendLeagueRank = 51;
/// More than any reward asks for: reincarnations, and defences of one title.
constexpr int kManyReincarnations = 30;
constexpr int kManyTitleDefences = 200;
/// Story bosses 0 to 4 leave their bodies; the last is beaten for the reincarnation.
constexpr int kBossesWithBodies = 5;
constexpr int kSpectrePieces = 4;

/// Models that no path gives on purpose. Their rows say so in their unlock text.
const std::set<std::pair<EPartSlot, int>> kRetired = {
    {EPartSlot::Head, static_cast<int>(EHead::Max)},
    {EPartSlot::Core, static_cast<int>(ECore::Max)},
    {EPartSlot::Arm, static_cast<int>(EArm::Max)},
    {EPartSlot::Leg, static_cast<int>(ELeg::Max)},
};

void Add(Found& found, const PartList& parts) {
  for (const PartPtr& part : parts) found[part->m_PartType].insert(part->ModelIndex());
}

template <class Model>
void Add(Found& found, EPartSlot kind, const std::vector<Model>& models) {
  for (const Model model : models) found[kind].insert(static_cast<int>(model));
}

/// What the crates of a mode can hold as the profile stands.
void AddPools(Found& found, EGameMode mode) {
  Add(found, EPartSlot::Weapon, UnlockPools::EvaluateUnlockedWeapon(mode));
  Add(found, EPartSlot::Chip, UnlockPools::EvaluateUnlockedChip(mode));
  Add(found, EPartSlot::Head, UnlockPools::EvaluateUnlockedHead(mode));
  Add(found, EPartSlot::Core, UnlockPools::EvaluateUnlockedCore(mode));
  Add(found, EPartSlot::Arm, UnlockPools::EvaluateUnlockedArm(mode));
  Add(found, EPartSlot::Leg, UnlockPools::EvaluateUnlockedLeg(mode));
}

PartList Open(ECrateType type, int coins = 0) {
  static std::vector<CEventUI_OpenWeaponGainedUI>& heard = Heard<CEventUI_OpenWeaponGainedUI>();
  heard.clear();
  CrateBox::GetCrateContent(type, coins, 0, 1);
  RunFrames(1);
  return heard.empty() ? PartList{} : heard.back().m_PartGainList;
}

/// Plays every path that hands out parts, as far as it goes.
Found EveryPathOfPlay() {
  Found found;
  GameInstance::Instance();
  Random::Seed(3);

  // A new player's robot.
  InventoryBase::LoadPartData(EGameMode::BASE, nullptr);
  const InventoryPartData& starter = InventoryBase::GetInventoryList(EGameMode::BASE);
  for (const PartList* list : {&starter.m_CorePartList, &starter.m_HeadPartList, &starter.m_ArmPartList,
                               &starter.m_LegPartList, &starter.m_WeaponPartList, &starter.m_ChipPartList}) {
    Add(found, *list);
  }

  // The crates at the top of the championship, with the whole story told.
  P::m_HasFinishedTutorial = true;
  P::m_PlayerRank = Championship::m_ChampionshipTier = P::kTopRank;
  P::m_CurrentStoryIndex = static_cast<int>(Content::Load("tables/story/Story.json").Items().size());
  AddPools(found, EGameMode::BASE);
  // The story bosses' crates, whose number is passed as the coins.
  for (int boss = 0; boss < kBossesWithBodies; ++boss) Add(found, Open(ECrateType::StoryBoss, boss));
  // The licensed robots of the store.
  Add(found, Open(ECrateType::SkyWardenIAP));
  Add(found, Open(ECrateType::BronzeOathIAP));

  // What is earned underground, by reincarnating and in the store, announced and so added to the underground's crates.
  P::m_HasUnlockedUGMode = true;
  P::m_ReincarnationCount = kManyReincarnations;
  P::m_HighestUGLeagueRankReached = kLegendLeagueRank;
  P::m_CollectedSpectrePartsAmount = kSpectrePieces;
  P::m_Warhulk1Purchased = P::m_Warhulk2Purchased = true;
  TitleMatches::m_UGTitleMatchLocalDefAmountList.front() = kManyTitleDefences;
  GameInstance::EvaluatePartsToBeUnlocked();
  for (const PartPtr& part : GameInstance::m_PartsToBeUnlocked)
    P::AddPartsUnlocked(part->m_PartType, part->ModelIndex());
  AddPools(found, EGameMode::UG);
  return found;
}

template <class Model>
void ExpectEveryModel(const Found& found, EPartSlot kind) {
  const std::set<int>& had = found.contains(kind) ? found.at(kind) : std::set<int>{};
  for (const Model model : EnumValues<Model>()) {
    if (model == Model::None) continue;
    const int index = static_cast<int>(model);
    const bool isRetired = kRetired.contains({kind, index});
    if (!had.contains(index) && !isRetired) {
      ADD_FAILURE() << EnumName(kind) << " " << EnumName(model) << " cannot be had by any path of play";
    }
    if (had.contains(index) && isRetired) {
      ADD_FAILURE() << EnumName(kind) << " " << EnumName(model) << " is listed as retired but can be had";
    }
  }
}

TEST(PartSources, EveryModelCanBeHadByAPathOfPlay) {
  const Found found = EveryPathOfPlay();
  ExpectEveryModel<EWeapon>(found, EPartSlot::Weapon);
  ExpectEveryModel<EChip>(found, EPartSlot::Chip);
  ExpectEveryModel<EHead>(found, EPartSlot::Head);
  ExpectEveryModel<ECore>(found, EPartSlot::Core);
  ExpectEveryModel<EArm>(found, EPartSlot::Arm);
  ExpectEveryModel<ELeg>(found, EPartSlot::Leg);
  for (const auto& [kind, model] : kRetired) {
    const PartPtr part = MakePart(kind, model);
    EXPECT_EQ(PartTables::RowOf(*part)->m_UnlockDescription, "Retired from the arenas") << part->ModelIndex();
  }
}

TEST(PartSources, TheTierMapShowsTheWeaponsThatEachPromotionAddsToTheCrates) {
  GameInstance::Instance();
  P::m_ReincarnationCount = 0;
  const auto poolAt = [](int tier) {
    Championship::m_ChampionshipTier = tier;
    return UnlockPools::EvaluateUnlockedWeapon(EGameMode::BASE);
  };
  for (int tier = 1; tier <= P::kTopRank; ++tier) {
    SCOPED_TRACE(tier);
    const std::vector<EWeapon> before = poolAt(tier);
    std::vector<EWeapon> added;
    for (const EWeapon weapon : poolAt(tier + 1)) {
      if (std::ranges::find(before, weapon) == before.end()) added.push_back(weapon);
    }
    std::vector<EWeapon> shown;
    for (const PartPtr& part : WeaponsUnlockedLeaving(tier)) {
      shown.push_back(part->m_WeaponIndex);
      // The part's row tells the player the same tier.
      EXPECT_EQ(PartTables::RowOf(*part)->m_UnlockDescription,
                "Reach championship tier 555_" + std::to_string(tier + 1))
          << EnumName(part->m_WeaponIndex);
    }
    EXPECT_EQ(shown, added) << "leaving tier " << tier;
  }
}

}  // namespace
}  // namespace clank::test
