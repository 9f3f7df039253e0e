/*
 * Builds the parts that crates hand out. The kind is either drawn from a weighted table or fixed
 * by the getter that is called, and the model is drawn from the pool for the game mode unless the
 * caller names it. Both paths end in one shared maker, which fills in the part from the quality it
 * is given and adds it to the inventory only when asked. Grade, stars and rarity are settled
 * before this point; nothing here touches the pity modifiers.
 */
#include <algorithm>

#include "core/inventory/InventoryBase.h"
#include "economy/crates/CrateBox.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

struct KindOdds {
  /// The kind comes with a draw that is below this and not below the row before.
  int below;
  PartPtr (*make)(EGameMode, const PartQuality&, bool);
};

// The bounds are running totals out of 1000, so a kind's chance is its bound minus the one before:
// a weapon has 440 - 75 = 365, or 36.5%. Rows must ascend and the last must equal kKindDraws, or a
// high draw would find no row.
constexpr int kKindDraws = 1000;
constexpr KindOdds kKindOdds[] = {
    {75, CrateBox::GetChip}, {440, CrateBox::GetWeapon}, {580, CrateBox::GetCore},
    {720, CrateBox::GetArm}, {860, CrateBox::GetHead},   {kKindDraws, CrateBox::GetLeg},
};

PartPtr MakeAnyKind(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  const int draw = Random::IntBelow(0, kKindDraws);
  // Finds the first row whose bound is greater than the draw: 74 still gives a chip, 75 already
  // gives a weapon.
  return std::ranges::upper_bound(kKindOdds, draw, {}, &KindOdds::below)->make(gameMode, quality, addToInventory);
}

template <class Model>
int Draw(const std::vector<Model>& pool) {
  // The pool must hold at least one model, as the drawn index is used directly.
  return static_cast<int>(pool[Random::IntBelow(0, static_cast<int>(pool.size()))]);
}

// The name comes from the table row of the finished kind and model, so the part has to exist
// before the lookup. The inventory comes last and so receives a part that is fully set up.
PartPtr Make(EPartSlot kind, int model, EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  PartPtr part = MakePart(kind, model);
  part->m_Name = PartTables::RowOf(*part)->m_Name;
  part->m_PartGrade = quality.grade;
  part->m_IsExtraStarSkill = quality.isExtraStarSkill;
  part->m_GameMode = gameMode;
  part->EvaluatePartStars(quality.stars, false);
  part->EvaluateTuneTypeLevel(quality.rarity);
  if (addToInventory) InventoryBase::AddPart(gameMode, part);
  return part;
}

}  // namespace

PartPtr CrateBox::GetWeapon(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  return Make(EPartSlot::Weapon, Draw(EvaluateUnlockedWeapon(gameMode)), gameMode, quality, addToInventory);
}

PartPtr CrateBox::GetChip(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  return Make(EPartSlot::Chip, Draw(EvaluateUnlockedChip(gameMode)), gameMode, quality, addToInventory);
}

PartPtr CrateBox::GetCore(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  return Make(EPartSlot::Core, Draw(EvaluateUnlockedCore(gameMode)), gameMode, quality, addToInventory);
}

PartPtr CrateBox::GetArm(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  return Make(EPartSlot::Arm, Draw(EvaluateUnlockedArm(gameMode)), gameMode, quality, addToInventory);
}

PartPtr CrateBox::GetHead(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  return Make(EPartSlot::Head, Draw(EvaluateUnlockedHead(gameMode)), gameMode, quality, addToInventory);
}

PartPtr CrateBox::GetLeg(EGameMode gameMode, const PartQuality& quality, bool addToInventory) {
  return Make(EPartSlot::Leg, Draw(EvaluateUnlockedLeg(gameMode)), gameMode, quality, addToInventory);
}

PartPtr CrateBox::GetSpecificWeapon(EGameMode gameMode, EWeapon weaponIndex, const PartQuality& quality,
                                    bool addToInventory) {
  return Make(EPartSlot::Weapon, static_cast<int>(weaponIndex), gameMode, quality, addToInventory);
}

void CrateBox::GenerateRandomPart(EGameMode gameMode, const PartQuality& quality) {
  GenerateRandomPart(gameMode, quality, m_PartGainList);
}

// The part goes both into the inventory and into the list, so a caller must not add it to either
// again.
PartPtr CrateBox::GenerateRandomPart(EGameMode gameMode, const PartQuality& quality, PartList& gainList) {
  return gainList.emplace_back(MakeAnyKind(gameMode, quality, true));
}

// Neither the inventory nor a gain list gets this part; the caller alone decides what becomes of
// it.
PartPtr CrateBox::GetRandomGeneratedPart(EGameMode gameMode, const PartQuality& quality) {
  return MakeAnyKind(gameMode, quality, false);
}

// The chance is a percentage: 30 gives the second rarity on draws 0 to 29 and the first on 30 to
// 99.
EPartRarity CrateBox::RandomizeTuneRarity(int chanceToGetSecond, EPartRarity firstRarity, EPartRarity secondRarity) {
  return Random::IntBelow(0, 100) < chanceToGetSecond ? secondRarity : firstRarity;
}

}  // namespace clank
