/*
 * Builds the book's entries by counting through the model enums, making a part for each and
 * checking it against the underground's unlock pool. The descriptions are not built here but
 * translated on request.
 */
#include "garage/collection/Collection.h"

#include <algorithm>

#include "core/parts/PartTables.h"
#include "core/parts/UnlockPools.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"

namespace clank {
namespace {

// Family 8 is still a base family; 9 and above are marked as underground.
constexpr int kFirstUndergroundFamily = 9;
constexpr int kFirstUndergroundWeapon = 33;
/// Where a description's value goes.
constexpr std::string_view kPlaceholder = "555";

template <class Model>
CollectionEntry EntryFor(EPartSlot kind, int model, std::vector<Model> (*poolOf)(EGameMode), int firstUnderground) {
  // Only membership matters, so a model listed twice in the pool makes no difference.
  const std::vector<Model> pool = poolOf(EGameMode::UG);
  return {MakePart(kind, model), std::ranges::count(pool, static_cast<Model>(model)) > 0, model >= firstUnderground};
}

}  // namespace

std::string CollectionEntry::Description() const {
  // A row of "KEY_12" gives the text key "KEY" and the value "12", so a translation "Win 555
  // times" becomes "Win 12 times". Without an underscore the translation is returned unchanged.
  const std::vector<std::string_view> pieces = Split(PartTables::RowOf(*part)->m_UnlockDescription, '_');
  std::string text = Localization::Translate(pieces.front());
  if (pieces.size() < 2) return text;
  // The search goes on behind the inserted value, so a value that itself contains the placeholder
  // cannot loop forever.
  for (auto at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + pieces[1].size())) {
    text.replace(at, kPlaceholder.size(), pieces[1]);
  }
  return text;
}

std::vector<CollectionEntry> RobotPartCollection() {
  std::vector<CollectionEntry> entries;
  // Value 0 is skipped. The head enum sets the count for all four kinds, so their enums have to
  // run in step.
  for (int family = 1; family < static_cast<int>(kEnumCount<EHead>); ++family) {
    entries.push_back(EntryFor(EPartSlot::Head, family, UnlockPools::EvaluateUnlockedHead, kFirstUndergroundFamily));
    entries.push_back(EntryFor(EPartSlot::Core, family, UnlockPools::EvaluateUnlockedCore, kFirstUndergroundFamily));
    entries.push_back(EntryFor(EPartSlot::Arm, family, UnlockPools::EvaluateUnlockedArm, kFirstUndergroundFamily));
    entries.push_back(EntryFor(EPartSlot::Leg, family, UnlockPools::EvaluateUnlockedLeg, kFirstUndergroundFamily));
  }
  return entries;
}

std::vector<CollectionEntry> WeaponCollection() {
  std::vector<CollectionEntry> entries;
  for (int model = 1; model < static_cast<int>(kEnumCount<EWeapon>); ++model) {
    entries.push_back(EntryFor(EPartSlot::Weapon, model, UnlockPools::EvaluateUnlockedWeapon, kFirstUndergroundWeapon));
  }
  return entries;
}

}  // namespace clank
