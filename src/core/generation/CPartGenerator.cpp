/*
 * Builds an opponent's robot, either from a stored rival or from parts rolled at random, and then
 * paints it. The win streak and the reincarnations set the chance of a rival, while wins and rank
 * steer the tier, rarity, level and number of the random parts. Both ways write into the machine
 * that the caller passes. The body parts must be in place first, because random weapons are chosen
 * against the machine's energy and chips against the head's slots.
 */
#include "core/generation/CPartGenerator.h"

#include <algorithm>
#include <array>

#include "core/generation/PresetRobots.h"
#include "core/parts/CrateGradeStar.h"
#include "core/parts/Saturating.h"
#include "core/parts/UnlockPools.h"
#include "core/profile/CPlayerData.h"
#include "core/services/AnalyticsReports.h"
#include "core/services/OnlineStanding.h"
#include "engine/base/Math.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

/// Before this tutorial step every opponent is of the first tier.
constexpr int kFirstFreeTutorialStep = 11;
constexpr int kFirstSeasonedRank = 5;
constexpr int kReincarnationsToMeetRivals = 6;
/// Five stars of the last grade that has a multiplier.
constexpr int kHighestTier = 30;
/// At each of these league ranks, underground opponents may fall one tier less.
constexpr std::array kTougherLeagueRanks{10, 20, 25, 30, 35};
/// At each of these ranks, a base opponent gets one more weapon at the least.
constexpr std::array kBetterArmedRanks{4, 11, 16};

// The thresholds must be in ascending order for upper_bound. A threshold equal to the value counts
// as reached and is left out: for 10, 20, 25, 30, 35 and the value 20, the result is 3.
template <std::size_t Count>
int CountAbove(const std::array<int, Count>& thresholds, int value) {
  return static_cast<int>(thresholds.end() - std::ranges::upper_bound(thresholds, value));
}

template <class Model>
PartPtr MakeKnownPart(EPartSlot kind, Model model) {
  PartPtr part = MakePart(kind, static_cast<int>(model));
  if (part->ModelIndex() != static_cast<int>(model))
    Service<AnalyticsReports>::Get().DebugPrint("Index out of range, please update game version");
  return part;
}

template <class Model>
PartPtr CreateRandomPart(EPartSlot kind, const std::vector<Model>& pool, int winAmount, int playerRank,
                         EGameMode gameMode) {
  // The first entry of a pool is the player's alone, but for the very first opponents' weapons.
  const int first = kind == EPartSlot::Weapon && winAmount <= 0 && playerRank <= 1 ? 0 : 1;
  PartPtr part = MakeKnownPart(kind, pool.at(Random::IntBelow(first, static_cast<int>(pool.size()))));
  part->m_GameMode = gameMode;
  CrateGradeStar tier;
  tier.RandomizeGradeStar(gameMode, playerRank, false, CPartGenerator::GetStarReductionMinAmount(winAmount, gameMode),
                          0);
  part->m_PartGrade = tier.m_Grade;
  part->EvaluatePartStars(tier.m_Stars, false);
  part->EvaluateTuneTypeLevel(CPartGenerator::GeneratePartRarity(winAmount, playerRank));
  part->m_Level = CPartGenerator::GetRandomLevel(winAmount);
  return part;
}

template <class Model>
PartPtr CreateCustomPart(EPartSlot kind, Model model, const CustomMachineData& robot) {
  PartPtr part = MakeKnownPart(kind, model);
  // A real player's weapons deal the damage that came with the robot.
  if (kind == EPartSlot::Weapon && robot.isRealPlayerData) return part;
  part->m_GameMode = robot.gameMode;
  // Each grade rolls more stat points, one by one, so a tier from a damaged file could take minutes.
  const int tier = Clamp(robot.stars, 0, kHighestTier);
  // Grade and stars are both taken from the clamped tier, so they agree: a stored 45 counts as 30
  // in both, and a stored -3 as 0.
  part->m_PartGrade = CPlayerData::CalculatePartGradeForumla(tier);
  part->EvaluatePartStars(tier, true);
  part->m_Level = robot.level;
  return part;
}

// The chance grows with the win streak, and a streak of 0 never meets a rival. In MASTERY the
// reincarnations are capped at 5, so the factor is 6: a streak of 10 gives 60 hits out of 200
// draws, and from 34 on the answer is certain to be yes. In UG, a streak of 10 with 6
// reincarnations gives 70 out of 5000. Other modes never roll.
bool MeetsRival(EGameMode gameMode) {
  const int reincarnations = CPlayerData::m_ReincarnationCount;
  if (reincarnations < kReincarnationsToMeetRivals) return false;
  const auto beats = [reincarnations](int odds, long long streak, int maxReincarnations) {
    return Random::IntBelow(0, odds) < streak * (std::min(reincarnations, maxReincarnations) + 1);
  };
  if (gameMode == EGameMode::MASTERY) return beats(200, CPlayerData::m_InternalWinStreak, 5);
  return gameMode == EGameMode::UG && beats(5000, CPlayerData::m_InternalUGWinStreak, 100);
}

/// Any of the rivals but the last two, or null when there are none.
const CustomMachineData* DrawRival(ContentTable<CustomMachineData>& rivals, int& last, int& beforeLast) {
  const int count = rivals.Count();
  if (count == 0) return nullptr;
  int index = Random::IntBelow(0, count);
  // Stepping off one taken index can land on the other, hence the second round. Among ten rivals,
  // with last 5, beforeLast 4 and a draw of 4, the index goes to 5 and then to 6. With fewer than
  // three rivals a repeat can still come, but the modulo keeps the index in range.
  for (const int taken : {last, beforeLast, last, beforeLast}) {
    if (index == taken) index = (index + 1) % count;
  }
  // The old last index moves to beforeLast as the new one takes its place. Both are references to
  // the generator's static fields, so the memory lasts from one opponent to the next.
  beforeLast = std::exchange(last, index);
  return &rivals[index];
}

const CustomMachineData* DrawRival(EGameMode gameMode) {
  if (gameMode == EGameMode::MASTERY) {
    return DrawRival(PresetRobots::m_CustomInternalRobotData, CPartGenerator::m_LastCustomInternalMachineIndex,
                     CPartGenerator::m_LastCustomInternalMachineIndex2);
  }
  return DrawRival(PresetRobots::m_CustomInternalUGRobotData, CPartGenerator::m_LastCustomInternalUGMachineIndex,
                   CPartGenerator::m_LastCustomInternalUGMachineIndex2);
}

/// A rival has good days and bad: from 20 % weaker to 30 % stronger.
void BuildRival(MachineStruct& machine, const CustomMachineData& rival) {
  CPartGenerator::CreateCustomMachine(machine, rival);
  // One factor for all six values keeps the rival's proportions: a draw of -200 gives 0.8 and
  // turns 500 hit points into 400. Energy is left alone. The stored values must be copied in
  // first, or the copy would undo the scaling.
  const float form = 1 + Random::Int(-200, 299) / 1000.0f;
  for (int* stat :
       {&machine.m_CustomAtkTotal, &machine.m_CustomHP, &machine.m_CustomLWeaponAtk, &machine.m_CustomRWeaponAtk,
        &machine.m_CustomLShoulderWeaponAtk, &machine.m_CustomRShoulderWeaponAtk}) {
    *stat = RoundToInt(form * *stat);
  }
}

void BuildAtRandom(MachineStruct& machine, int winAmount, int playerRank, EGameMode gameMode) {
  machine.m_Core = CPartGenerator::CreateCorePart(winAmount, playerRank, gameMode);
  machine.m_Head = CPartGenerator::CreateHeadPart(winAmount, playerRank, gameMode);
  machine.m_Arm = CPartGenerator::CreateArmPart(winAmount, playerRank, gameMode);
  machine.m_Leg = CPartGenerator::CreateLegPart(winAmount, playerRank, gameMode);
  CPartGenerator::CreateRobotWeapons(machine, winAmount, playerRank, gameMode);
  // The first chip is placed whatever the head offers, the second and third only with enough
  // slots. A slot that is passed over keeps what the machine came with.
  const int chipSlots = machine.m_Head->GetChipSlotAmount();
  machine.m_Chip = CPartGenerator::CreateChipPart(winAmount, playerRank, gameMode);
  if (chipSlots >= 2) machine.m_Chip2 = CPartGenerator::CreateChipPart(winAmount, playerRank, gameMode);
  if (chipSlots >= 3) machine.m_Chip3 = CPartGenerator::CreateChipPart(winAmount, playerRank, gameMode);
}

void PaintAtRandom(MachineStruct& machine) {
  const auto draw = [] { return ColorVector3{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)}; };
  // Drawn in a statement of its own to fix the order of the two draws. C++ leaves the order open
  // between two arguments of one call, so the same random sequence could swap the colours.
  const ColorVector3 primary = draw();
  machine.PaintAll(primary, draw());
}

}  // namespace

MachineStruct CPartGenerator::CreateMachine(MachineStruct& machine, int winAmount, int playerRank, EGameMode gameMode) {
  const bool isInTutorial = CPlayerData::m_TutorialIndex < kFirstFreeTutorialStep;
  // DrawRival runs only once a rival is due, so ordinary opponents do not disturb its memory of
  // the last two. It gives null for an empty table, and then the machine is built at random.
  if (const CustomMachineData* rival = !isInTutorial && MeetsRival(gameMode) ? DrawRival(gameMode) : nullptr) {
    BuildRival(machine, *rival);
  } else {
    BuildAtRandom(machine, winAmount, isInTutorial ? 1 : playerRank, gameMode);
  }
  PaintAtRandom(machine);
  return machine;
}

void CPartGenerator::CreateRobotWeapons(MachineStruct& machine, int winAmount, int playerRank, EGameMode gameMode) {
  int budget = SaturatingSum(machine.GetEnergyMaxTotal(), Random::IntBelow(winAmount / 4, winAmount / 2));
  int count = Random::Int(winAmount / 4, winAmount / 2 + 2);
  if (gameMode == EGameMode::UG || gameMode == EGameMode::MASTERY) {
    count = Clamp(count + Random::Int(0, 4), 2, 6);
    budget = SaturatingSum(budget, Random::Int(1, 11));
  } else {
    // The lower bound follows the rank: 0 below rank 4, 1 from 4, 2 from 11 and 3 from 16.
    count = Clamp(count, static_cast<int>(kBetterArmedRanks.size()) - CountAbove(kBetterArmedRanks, playerRank), 4);
  }

  std::vector freeSlots{&machine.m_LWeapon, &machine.m_RWeapon, &machine.m_LShoulderWeapon, &machine.m_RShoulderWeapon};
  for (int i = 0; i < count; ++i) {
    const PartPtr weapon = CreateWeaponPart(winAmount, playerRank, gameMode);
    // With a count of 5 or 6, a fifth weapon has been drawn by now and is dropped. Testing before
    // the draw would spend fewer random numbers and shift the draws that follow.
    if (freeSlots.empty()) break;
    const auto slot = freeSlots.begin() + Random::IntBelow(0, static_cast<int>(freeSlots.size()));
    **slot = weapon;
    freeSlots.erase(slot);
    budget = SaturatingSum(budget, weapon->GetEnergyTotal(false));
    // The limit is rolled anew after each weapon, and more wins let it fall lower: with 4 wins it
    // lies between -10 and 5. The test follows the mounting, so a count of at least 1 always fits
    // one weapon. Saturating arithmetic keeps a huge win count from overflowing.
    if (budget <= Random::Int(SaturatingSum(SaturatingProduct(-2, winAmount), -2), 5)) break;
  }
  // A hand left without a weapon gets a default part, while a shoulder may stay null.
  if (!machine.m_LWeapon) machine.m_LWeapon = MakePart();
  if (!machine.m_RWeapon) machine.m_RWeapon = MakePart();
}

PartPtr CPartGenerator::CreateCorePart(int winAmount, int playerRank, EGameMode gameMode) {
  return CreateRandomPart(EPartSlot::Core, UnlockPools::EvaluateUnlockedCore(gameMode), winAmount, playerRank,
                          gameMode);
}

PartPtr CPartGenerator::CreateHeadPart(int winAmount, int playerRank, EGameMode gameMode) {
  return CreateRandomPart(EPartSlot::Head, UnlockPools::EvaluateUnlockedHead(gameMode), winAmount, playerRank,
                          gameMode);
}

PartPtr CPartGenerator::CreateArmPart(int winAmount, int playerRank, EGameMode gameMode) {
  return CreateRandomPart(EPartSlot::Arm, UnlockPools::EvaluateUnlockedArm(gameMode), winAmount, playerRank, gameMode);
}

PartPtr CPartGenerator::CreateLegPart(int winAmount, int playerRank, EGameMode gameMode) {
  return CreateRandomPart(EPartSlot::Leg, UnlockPools::EvaluateUnlockedLeg(gameMode), winAmount, playerRank, gameMode);
}

PartPtr CPartGenerator::CreateChipPart(int winAmount, int playerRank, EGameMode gameMode) {
  return CreateRandomPart(EPartSlot::Chip, UnlockPools::EvaluateUnlockedChip(gameMode), winAmount, playerRank,
                          gameMode);
}

PartPtr CPartGenerator::CreateWeaponPart(int winAmount, int playerRank, EGameMode gameMode) {
  return CreateRandomPart(EPartSlot::Weapon, UnlockPools::EvaluateUnlockedWeapon(gameMode), winAmount, playerRank,
                          gameMode);
}

// UG goes by the league rank alone: rank 22 still has 25, 30 and 35 above it and gives 3, and from
// 35 on the result is 0. Elsewhere the wins decide: 3 below zero, 1 or 2 at zero, 1 at one win and
// 0 from two.
int CPartGenerator::GetStarReductionMinAmount(int winAmount, EGameMode gameMode) {
  if (gameMode == EGameMode::UG) return CountAbove(kTougherLeagueRanks, Service<OnlineStanding>::Get().UGLeagueRank());
  if (winAmount < 0) return 3;
  if (winAmount == 0) return Random::Int(1, 2);
  return winAmount == 1 ? 1 : 0;
}

// The rolls are independent and a later success replaces an earlier one, so the rarest must be
// tried last. With 5 wins they succeed for 51, 16 and 6 of the 100 numbers; with a negative count
// none can.
EPartRarity CPartGenerator::GeneratePartRarity(int winAmount, int /*playerRank*/) {
  EPartRarity rarity = EPartRarity::Common;
  if (IsNewPlayer()) return rarity;
  if (Random::Int(0, 99) <= SaturatingProduct(10, winAmount)) rarity = EPartRarity::Uncommon;
  if (Random::Int(0, 99) <= SaturatingProduct(3, winAmount)) rarity = EPartRarity::Rare;
  if (Random::Int(0, 99) <= winAmount) rarity = EPartRarity::Legendary;
  return rarity;
}

int CPartGenerator::GetRandomLevel(int winAmount) {
  return IsNewPlayer() ? 0 : Random::IntBelow(winAmount / 3, SaturatingProduct(3, winAmount));
}

// Goes by the profile's rank, not by the rank passed to the generator. After a reincarnation the
// answer is no, however low the rank.
bool CPartGenerator::IsNewPlayer() {
  return CPlayerData::m_ReincarnationCount <= 0 && CPlayerData::m_PlayerRank < kFirstSeasonedRank;
}

MachineStruct CPartGenerator::CreateCustomMachine(MachineStruct& machine, const CustomMachineData& customMachineData) {
  const CustomMachineData& robot = customMachineData;
  machine.m_Name = robot.m_Name;
  machine.m_OwnerName = robot.m_OwnerName;
  machine.m_IsRealPlayerData = robot.isRealPlayerData;
  machine.m_CustomHP = robot.HP;
  machine.m_CustomEN = robot.EN;
  machine.m_CustomENMax = robot.ENMax;
  machine.m_CustomAtkTotal = robot.AtkTotal;
  machine.m_CustomLWeaponAtk = robot.LWeaponAtk;
  machine.m_CustomRWeaponAtk = robot.RWeaponAtk;
  machine.m_CustomLShoulderWeaponAtk = robot.LShoulderWeaponAtk;
  machine.m_CustomRShoulderWeaponAtk = robot.RShoulderWeaponAtk;

  machine.m_Core = CreateCustomCorePart(robot);
  machine.m_Head = CreateCustomHeadPart(robot);
  machine.m_Arm = CreateCustomArmPart(robot);
  machine.m_Leg = CreateCustomLegPart(robot);
  machine.m_LWeapon = CreateCustomWeaponPart(robot, robot.LWeapon);
  machine.m_RWeapon = CreateCustomWeaponPart(robot, robot.RWeapon);
  machine.m_LShoulderWeapon = CreateCustomWeaponPart(robot, robot.LShoulderWeapon);
  machine.m_RShoulderWeapon = CreateCustomWeaponPart(robot, robot.RShoulderWeapon);
  const int chipSlots = machine.m_Head->GetChipSlotAmount();
  machine.m_Chip = CreateCustomChipPart(robot, robot.chip);
  if (chipSlots >= 2) machine.m_Chip2 = CreateCustomChipPart(robot, robot.chip2);
  if (chipSlots >= 3) machine.m_Chip3 = CreateCustomChipPart(robot, robot.chip3);

  // The same member pointers address the tints of both structs, so each colour lands on the body
  // part it was stored for.
  for (const auto tint : kTintsByBodyPart) {
    machine.*tint = robot.isUsingColorPercentage ? robot.*tint : ColorValueToPercent(robot.*tint);
  }
  return machine;
}

PartPtr CPartGenerator::CreateCustomCorePart(const CustomMachineData& customMachineData) {
  return CreateCustomPart(EPartSlot::Core, customMachineData.core, customMachineData);
}

PartPtr CPartGenerator::CreateCustomHeadPart(const CustomMachineData& customMachineData) {
  return CreateCustomPart(EPartSlot::Head, customMachineData.head, customMachineData);
}

PartPtr CPartGenerator::CreateCustomArmPart(const CustomMachineData& customMachineData) {
  return CreateCustomPart(EPartSlot::Arm, customMachineData.arm, customMachineData);
}

PartPtr CPartGenerator::CreateCustomLegPart(const CustomMachineData& customMachineData) {
  return CreateCustomPart(EPartSlot::Leg, customMachineData.leg, customMachineData);
}

PartPtr CPartGenerator::CreateCustomWeaponPart(const CustomMachineData& customMachineData, EWeapon partIndex) {
  return CreateCustomPart(EPartSlot::Weapon, partIndex, customMachineData);
}

PartPtr CPartGenerator::CreateCustomChipPart(const CustomMachineData& customMachineData, EChip partIndex) {
  return CreateCustomPart(EPartSlot::Chip, partIndex, customMachineData);
}

// Maps 0 to 255 onto 0 to 1: a channel of 51 becomes 51 * 100 / 25500 = 0.2. Values outside that
// range are not clamped.
ColorVector3 CPartGenerator::ColorValueToPercent(const ColorVector3& colorValue) {
  const auto fraction = [](float channel) { return channel * 100 / 25500; };
  return {fraction(colorValue.x), fraction(colorValue.y), fraction(colorValue.z)};
}

}  // namespace clank
