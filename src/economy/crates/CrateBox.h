#pragma once

#include "core/framework/Behaviour.h"
#include "core/parts/BasePartDataStruct.h"
#include "economy/crates/ECrateType.h"
#include "economy/crates/UnlockPools.h"

namespace clank {

/// How good a part that is about to be made will be.
struct PartQuality {
  int stars = 1;
  int grade = 0;
  EPartRarity rarity = EPartRarity::Common;
  bool isExtraStarSkill = false;
};

/// Makes the parts that come out of one game mode's crates.
class CrateBox final : public Behaviour, public UnlockPools {
 public:
  /// Rolls a crate and shows what was in it. There are no crate rolls yet.
  static void GetCrateContent(ECrateType /*crateType*/, int /*customCoinGain*/, int /*customGemGain*/,
                              int /*customTier*/) {}
  /// The crate of places 1 to 3 of a championship round, and of places 4 to 15. Their reveal pays the coins and gems.
  static void EvaluateChampionshipBoxContent(int /*coinGain*/, int /*gemGain*/) {}
  static void EvaluateNormalBoxContent(int /*coinGain*/, int /*gemGain*/) {}

  /// The parts of the crate that is being opened.
  PartList m_PartGainList;

  // One part of a kind, its model drawn from the mode's pool.
  static PartPtr GetWeapon(EGameMode gameMode, const PartQuality& quality, bool addToInventory);
  static PartPtr GetChip(EGameMode gameMode, const PartQuality& quality, bool addToInventory);
  static PartPtr GetCore(EGameMode gameMode, const PartQuality& quality, bool addToInventory);
  static PartPtr GetArm(EGameMode gameMode, const PartQuality& quality, bool addToInventory);
  static PartPtr GetHead(EGameMode gameMode, const PartQuality& quality, bool addToInventory);
  static PartPtr GetLeg(EGameMode gameMode, const PartQuality& quality, bool addToInventory);
  /// The weapon need not be in the pool.
  static PartPtr GetSpecificWeapon(EGameMode gameMode, EWeapon weaponIndex, const PartQuality& quality,
                                   bool addToInventory);

  /// A part of any kind, which goes into the inventory and the gain list.
  void GenerateRandomPart(EGameMode gameMode, const PartQuality& quality);
  /// The same part, put nowhere.
  static PartPtr GetRandomGeneratedPart(EGameMode gameMode, const PartQuality& quality);

  /// The chance is in per cent.
  static EPartRarity RandomizeTuneRarity(int chanceToGetSecond, EPartRarity firstRarity, EPartRarity secondRarity);
};

}  // namespace clank
