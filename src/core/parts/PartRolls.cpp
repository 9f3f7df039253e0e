// What is rolled when a part is made: its stat points and its tuning.

#include <array>
#include <initializer_list>

#include "core/parts/BasePartDataStruct.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Math.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

struct StatPoints {
  int low;
  int high;
  int fixed;
};

/// For one to five stars.
constexpr std::array<StatPoints, kStarsPerGrade> kStatPoints{
    {{0, 3, 2}, {5, 7, 6}, {9, 11, 10}, {13, 16, 15}, {18, 22, 22}}};

// What one stat point is worth at most, as a share of the part's HP or its table damage.
constexpr float kHpPerPoint = 0.2f;
constexpr float kDamagePerPoint = 0.1f;

/// The rank at which elemental weapons start to drop, and their tuning with them.
constexpr int kElementalTuneRank = 7;

int RollStatPoints(const BasePartDataStruct& part, bool forceNoRandom) {
  const int stars = part.m_StarsAmount;
  const StatPoints& range = kStatPoints[part.GetStarsAmount() - 1];
  const int drawn = Random::Int(range.low, range.high);
  const int points = forceNoRandom ? range.fixed : drawn;
  if (part.m_GameMode == EGameMode::BASE) return points + Random::IntBelow(5 * part.m_PartGrade, 10 * part.m_PartGrade);
  if (part.m_GameMode == EGameMode::UG) return points + Random::Int(10, 8 * stars + 9);
  if (part.m_GameMode != EGameMode::MASTERY) return points;
  const int first = Random::Int(3 * stars, 14);
  return first + Random::Int(3 * stars + 15, 39);
}

/// About one point in twenty is lost.
bool PointTakes() {
  const int chance = Random::Int(90, 99);
  return Random::Int(0, 99) < chance;
}

/// Each rarity draws the levels of those below it first, and keeps its own.
int RollTuneLevel(EPartRarity rarity) {
  int level = Random::Int(1, 4);
  if (rarity >= EPartRarity::Rare) level = Clamp(Random::Int(4, 11), 7, 12);
  if (rarity >= EPartRarity::Legendary) level = Clamp(Random::Int(14, 21), 14, 20);
  if (rarity >= EPartRarity::Ultimate) level = Random::Int(21, 39);
  if (rarity == EPartRarity::Omega) level = Random::Int(41, 99);
  return level;
}

/// Every tune that a rarity can get, the likelier ones more often.
std::vector<ETuneType> TuneBag(EPartRarity rarity) {
  using enum ETuneType;
  std::vector<ETuneType> bag;
  const auto add = [&bag](int times, std::initializer_list<ETuneType> tunes) {
    for (int i = 0; i < times; ++i) bag.insert(bag.end(), tunes);
  };
  const auto everyday = {Spinner, Slash, Blunt, HeadHP, ArmHP, LegHP, Missle, Pierce, EnergyWeapon};
  add(20, everyday);
  if (CPlayerData::m_PlayerRank >= kElementalTuneRank) add(20, {Elemental});
  add(6, {CoreHP, Energy});
  add(1, {Energy});
  add(10, everyday);
  if (rarity >= EPartRarity::Rare) {
    add(4, {CoreHP, Energy});
    add(2, {AllDamage, HP});
  }
  if (rarity >= EPartRarity::Legendary) add(4, {CoreHP, Energy});
  if (rarity >= EPartRarity::Ultimate) add(2, {HP, AllDamage});
  return bag;
}

}  // namespace

void BasePartDataStruct::EvaluatePartStars(int starAmount, bool forceNoRandom) {
  m_StarsAmount = CPlayerData::CalculatePartStarForumla(starAmount);
  m_StatPointAmount = RollStatPoints(*this, forceNoRandom);
  DistributePoints(forceNoRandom);
}

void BasePartDataStruct::DistributePoints(bool forceNoEn) {
  int points = 0;
  for (int i = 0; i < m_StatPointAmount; ++i) points += PointTakes() ? 1 : 0;

  if (m_PartType == EPartSlot::Weapon) {
    const int damage = points * CeilToInt(GetOriginalDamage() * kDamagePerPoint);
    m_MinDamage += damage;
    m_MaxDamage += damage;
    return;
  }
  const int step = CeilToInt(kHpPerPoint * GetHPTotal());
  for (int i = 0; i < points; ++i) m_HP += forceNoEn ? step / 2 : Random::IntBelow(step / 2, step);
}

void BasePartDataStruct::EvaluateTuneTypeLevel(EPartRarity partRarity) {
  m_PartRarity = partRarity;
  if (partRarity <= EPartRarity::Common) return;
  const int level = RollTuneLevel(partRarity);
  const std::vector<ETuneType> bag = TuneBag(partRarity);
  m_TuneType = bag[Random::IntBelow(0, static_cast<int>(bag.size()))];
  // An energy level is a whole point, not five per cent, so it has a scale of its own.
  m_TuneLevel = m_TuneType == ETuneType::Energy ? static_cast<int>(partRarity) : level;
}

}  // namespace clank
