// The orders in which the garage lists parts.

#include <algorithm>
#include <cstdint>

#include "core/parts/BasePartDataStruct.h"

namespace clank {
namespace {

// Answers with a sign and not a difference, so that keys far apart cannot overflow and enums can
// be compared too.
template <class T>
int Compare(T self, T other) {
  return self < other ? -1 : self > other ? 1 : 0;
}

/// Compares by `key`, except that a part of no kind goes last.
template <class Key>
int CompareBy(const BasePartDataStruct& self, const BasePartDataStruct& other, Key key) {
  // Only `self` is tested, so of two parts without a kind each says that it goes after the other.
  // SortParts can cope with that.
  return self.m_PartType == EPartSlot::None ? 1 : Compare(key(self), key(other));
}

int CompareModels(const BasePartDataStruct& self, const BasePartDataStruct& other) {
  if (self.m_PartType == EPartSlot::None) return 1;
  // Only the sign has a meaning: the result is a difference of model numbers, not just -1, 0 or 1.
  return self.ModelIndex() - other.ModelIndex();
}

/// Underground and in mastery, rarity and tuning count for more than stars.
std::int64_t QualityKey(const BasePartDataStruct& part, bool isTuningFirst) {
  // Widened to 64 bits before the sums below, which keeps the large factors from overflowing.
  const std::int64_t tune = part.m_TuneLevel;
  const auto rarity = static_cast<std::int64_t>(part.m_PartRarity);
  const std::int64_t key = (part.GetRarity() + tune) * 100 + 20 * rarity;
  // Here a step of rarity is worth 50020 and a tune level 600. With GetRarity() equal, 83 more
  // tune levels lose to one step of rarity and 84 win.
  return isTuningFirst ? key + 500 * tune + 50000 * rarity : key;
}

}  // namespace

// Weapons run backwards on both counts: the higher damage type number comes first, hence the
// swapped arguments, and then the higher model number.
int BasePartDataStruct::SortByPartIndex(const BasePartDataStruct& other) const {
  if (m_PartType != EPartSlot::Weapon) return CompareModels(*this, other);
  const int byDamageType = Compare(other.GetDamageType(), GetDamageType());
  return byDamageType != 0 ? byDamageType : -CompareModels(*this, other);
}

int BasePartDataStruct::SortByPartAtk(const BasePartDataStruct& other) const {
  if (m_PartType != EPartSlot::Weapon) return CompareModels(*this, other);
  // The 0 asks for the attack at each weapon's own level. Tuning is not in it, and shields tie at
  // 0.
  return Compare(GetAtkPowerTotalBasedOnWeight(0), other.GetAtkPowerTotalBasedOnWeight(0));
}

int BasePartDataStruct::SortByPartHP(const BasePartDataStruct& other) const {
  if (m_PartType == EPartSlot::Weapon || m_PartType == EPartSlot::Chip) return CompareModels(*this, other);
  return CompareBy(*this, other, [](const BasePartDataStruct& part) { return part.GetHPTotal(); });
}

int BasePartDataStruct::SortByPartEnergy(const BasePartDataStruct& other) const {
  // Any part but a core has an energy of 0 or less, so its use is compared as a positive number:
  // in ascending order a part that uses 3 comes before one that uses 8.
  const bool byUse = m_PartType != EPartSlot::Core;
  return CompareBy(*this, other, [byUse](const BasePartDataStruct& part) { return part.GetEnergyTotal(byUse); });
}

int BasePartDataStruct::SortByPartLevel(const BasePartDataStruct& other) const {
  return CompareBy(*this, other, [](const BasePartDataStruct& part) { return part.m_Level; });
}

int BasePartDataStruct::SortByPartStars(const BasePartDataStruct& other) const {
  // This part's mode picks the scale for both keys, so that the two can be compared.
  const bool isTuningFirst = m_GameMode == EGameMode::UG || m_GameMode == EGameMode::MASTERY;
  return CompareBy(*this, other,
                   [isTuningFirst](const BasePartDataStruct& part) { return QualityKey(part, isTuningFirst); });
}

int BasePartDataStruct::CompareTo(const BasePartDataStruct& other) const {
  // Descending orders negate the ascending answer and do not swap the parts, so a tie stays 0 and
  // SortParts keeps its order.
  switch (m_SortMethod) {
    case ESortMethod::HP_Ascending:
      return SortByPartHP(other);
    case ESortMethod::HP_Descending:
      return -SortByPartHP(other);
    case ESortMethod::Atk_Ascending:
      return SortByPartAtk(other);
    case ESortMethod::Atk_Descending:
      return -SortByPartAtk(other);
    case ESortMethod::Energy_Ascending:
      return SortByPartEnergy(other);
    case ESortMethod::Energy_Descending:
      return -SortByPartEnergy(other);
    case ESortMethod::Level_Ascending:
      return SortByPartLevel(other);
    case ESortMethod::Level_Descending:
      return -SortByPartLevel(other);
    case ESortMethod::Stars_Ascending:
      return SortByPartStars(other);
    case ESortMethod::Stars_Descending:
      return -SortByPartStars(other);
    case ESortMethod::Index_Descending:
      return -SortByPartIndex(other);
    default:
      return SortByPartIndex(other);
  }
}

// A binary insertion sort of our own: the standard's sorts are undefined for comparisons that contradict each other.
void SortParts(PartList& parts) {
  // All parts before `next` are in order already, and the search below looks only among them.
  for (auto next = parts.begin(); next != parts.end(); ++next) {
    auto low = parts.begin();
    auto high = next;
    while (low < high) {
      const auto middle = low + (high - low) / 2;
      // Only a clear "before" goes left, so a part lands behind its equals and ties keep their
      // order. Entries are dereferenced unchecked and must not be null.
      if ((*next)->CompareTo(**middle) < 0) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    // Shifts the parts from `low` on by one place and puts the new one there. `low` cannot pass
    // `next` whatever the comparisons say, so contradictions affect the order but never the
    // bounds.
    std::rotate(low, next, next + 1);
  }
}

}  // namespace clank
