#pragma once

#include <array>
#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/BasePartDataStruct.h"
#include "core/parts/ECrateType.h"
#include "core/parts/UnlockPools.h"
#include "core/records/OwedCrate.h"

namespace clank {

class Button;
class CrateBoxUnlockScreen;
class Image;
class Label;
class UiClip;

/// How good a part that is about to be made will be.
struct PartQuality {
  int stars = 1;
  int grade = 0;
  EPartRarity rarity = EPartRarity::Common;
  bool isExtraStarSkill = false;
};

/// The crate rack of one game mode's main menu: four slots, one unlock timer, and the instant-crate power. The rack's
/// state lives in the profile; this mirrors it for display and applies the rules. It also opens crates of every kind
/// and makes the parts in them.
///
/// There are two racks in the main menu, one a mode; a level without the menu has none.
class CrateBox final : public Behaviour, public UnlockPools {
 public:
  static constexpr int kSlotCount = 4;

  /// One of the level's racks, active or not; empty when the level has none.
  static Ref<CrateBox> Instance();

  /// Opens a crate at once: makes its parts, puts them into the inventories and queues CEventUI_OpenWeaponGainedUI,
  /// whose screen pays the coins and gems. A coin amount of 0 lets the crate roll its own. Kinds without contents do
  /// nothing. Works without a rack in the level too.
  static void GetCrateContent(ECrateType crateType, int customCoinGain, int customGemGain, int customTier);
  /// The crate of places 1 to 3 of a championship round, and of places 4 to 15. Their reveal pays the coins and gems.
  static void EvaluateChampionshipBoxContent(int customCoinGain, int customGemGain);
  static void EvaluateNormalBoxContent(int customCoinGain, int customGemGain);
  /// Opens the first crate that the profile owes for that reward, with its coins and gems, and takes it off the list in
  /// the same step, so that any save has either the crate or its parts. False when none is owed.
  static bool OpenOwedCrate(ECrateReward reward);
  static bool IsCrateOwed(ECrateReward reward);
  /// Coins of a crate that has no amount of its own: `customCoinGain` unless that is 0.
  static int CalculateCoinGain(int customCoinGain, bool isUGMode);

  // For the slot buttons and the crate screens.
  void OnPressCrateBox(int crateIndex);
  /// Does nothing while another crate of this rack unlocks.
  void StartUnlockingCrate(int crateIndex);
  /// The gems have been paid.
  void UnlockWithGem(int crateIndex);
  /// Moves the running unlock on by that many seconds.
  void WatchAdFinished(float reduceTimeAmount);
  /// From 0 to 1; 1 while nothing unlocks.
  float GetOpenTimePercent() const;
  /// The gems have been paid. Puts a plain crate into that slot, or the first empty one.
  void OnPressBuyCrateBoxButton(int index);

  /// Puts a crate into slot `specificIndex`, or the first empty one when that is taken or -1. Without an empty slot
  /// the crate is lost.
  void AddToCrateList(ECrateType crateType, int specificIndex);
  void OpenCrate(int crateIndex, bool isSameIndex);
  void ResetCrateTimer(int crateIndex, bool isSameIndex);
  void UpdateCrateListData();
  void EvaluateCrateWaitTime();
  void EvaluateCrateImage();
  void EvaluateIsCrateSlotFull();
  void CheckQuickFightWinAmount();
  void LoadCrate();
  void HideAllTimerText();

  /// The full wait of a crate kind in a rack, in seconds, for this player's cohort; 0 for a kind that never waits.
  static double WaitOf(ECrateType crateType);
  /// "1:05:09".
  static std::string FormatTimeLeft(float secondsLeft);

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  Ref<CrateBoxUnlockScreen> m_CrateBoxUnlockScreen;
  std::array<Ref<Image>, kSlotCount> m_ImageList;
  std::array<Ref<GameObject>, kSlotCount> m_LockImageList;
  std::array<Ref<UiClip>, kSlotCount> m_AnimList;
  std::array<Ref<GameObject>, kSlotCount> m_EmptyCrateUIList;
  std::array<Ref<Button>, kSlotCount> m_ButtonList;
  std::array<Ref<Label>, kSlotCount> m_TimerTextList;
  /// The unlock screen's own countdown.
  Ref<Label> m_UnlockScreenTimerText;
  Ref<GameObject> m_InstantCrateImage;
  Ref<GameObject> m_InstantCrateTimerBar;
  Ref<Label> m_InsantCrateFreeTimerText;
  double m_InstantCrateFreeDuration = 3600;

  /// The parts of the crate that was opened last.
  PartList m_PartGainList;
  /// The full wait of the crate that unlocks.
  double m_CrateWaitTime = 7200;
  std::vector<ECrateType> m_CrateList;
  /// The unlocking crate's wait is over.
  bool m_CanClaimCrate = false;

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
  static PartPtr GenerateRandomPart(EGameMode gameMode, const PartQuality& quality, PartList& gainList);

  /// The chance is in per cent.
  static EPartRarity RandomizeTuneRarity(int chanceToGetSecond, EPartRarity firstRarity, EPartRarity secondRarity);

 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& event);
  void CPlayer_OnActivateFreeInstantCrate(const CEventPlayer_ActivateFreeInstantCrate& event);
  void Playfab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);

  void OnGameDataLoaded();
  /// Rolls with this rack's gain list, as a slot is opened.
  void RollCrateHere(ECrateType crateType);
  void EvaluateTimeLeft();
  void EvaluateFreeInstantCrateTimer();
  void ShowInstantCrateBadge();
  void SetLockShown(int slot, bool isShown) const;
  void CancelCratePush() const;
  bool IsOccupied(int slot) const { return m_CrateList[static_cast<std::size_t>(slot)] != ECrateType::None; }
};

}  // namespace clank
